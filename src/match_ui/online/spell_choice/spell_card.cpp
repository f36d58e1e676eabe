/*
 * Fills a spell card with its spell's data and carries a card by pointer from the fan into a slot.
 * A press makes the card the manager's SelectedCard and sets Selected; slots read both through
 * HeldCard to know whether a card is being dragged over them. Entering a slot snaps the card to
 * it, leaving frees it, and a drop raises SelectSpell or ReplaceSpell with a callback that fills
 * the slot. Releasing the card sends it back to its saved place unless ToBeRemoved says that an
 * empty slot is taking it.
 */
#include "match_ui/online/spell_choice/spell_card.h"

#include "app_services/assets_container.h"
#include "engine/audio/audio.h"
#include "engine/ui/ui.h"
#include "foundation/display/color_templates.h"
#include "match_ui/online/spell_choice/choose_spells_manager.h"

namespace zubo {
namespace {

constexpr float PickUpSeconds = 0.2f;
constexpr float SnapSeconds = 0.1f;
constexpr float SnapScale = 0.8f;
constexpr float SnapTurn = 0.85f;
constexpr Color White{1, 1, 1, 1};

std::string TermOf(SpellId id) { return "SpellCards/" + NameOf(id); }

}  // namespace

void SpellCard::SetInfo(const SpellCardInfo& info) {
  _info = info;
  if (!info.Spell) {
    IconImage->SetSprite(Sprite());
  } else {
    // IsFanned decides which copy is loaded here, so it has to be set before SetInfo is called.
    IconImage->SetSprite(IsFanned ? AssetsContainer::GetFannedSpellIcon(info.Spell->Id)
                                  : AssetsContainer::GetSpellIconById(info.Spell->Id));
  }
  for (const Handle<ui::Image>& border : Borders) border->SetTint(info.AccentColor);
  const int level = info.Level();
  for (const Handle<Object>& background : EpicBackground) background->SetActive(level == 2);
  for (const Handle<Object>& background : RareBackground) background->SetActive(level == 1);
  for (int i = 0; i < static_cast<int>(Stars.size()); ++i) {
    // Levels count from zero: level 1 fills two stars and shows the rare glow, level 2 fills all
    // three and shows the epic one, and the -1 that a slot treats as empty fills none.
    const bool isFilled = i <= level;
    if (IsFanned) {
      Stars[i]->SetSprite(AssetsContainer::FannedStar(isFilled));
    } else {
      Stars[i]->SetSprite(isFilled ? AssetsContainer::FilledStar() : AssetsContainer::EmptyStar());
    }
    Stars[i]->SetTint(isFilled ? ColorTemplates::Spells::SpellCardRarityStarColor
                               : ColorTemplates::Spells::SpellCardRarityStarColorPassive);
  }
  // Without a spell the texts and Id keep what an earlier call gave them.
  if (!info.Spell) return;

  const Spell& spell = *info.Spell;
  TitleText->SetTerm(TermOf(spell.Id));
  DescText->SetTerm(TermOf(spell.Id) + "_Desc");
  Id = spell.Id;
  QuantityText->SetMarkup(fmt::format("<size=50>x</size>{}", info.Quantity));
  // A spell with no duration shows its effect instead: Duration 0 and Effect 3 give 3.
  AffectedPlayersText->SetText(std::to_string(spell.Duration != 0 ? spell.Duration : spell.Effect));
  CooldownText->SetText(std::to_string(spell.Cooldown));
}

void SpellCard::SetAccentColor(Color color) {
  for (const Handle<ui::Image>& border : Borders) border->SetTint(color);
}

void SpellCard::ShowInDeckField(bool isShown) { InDeckCheckContainer->SetActive(isShown); }

void SpellCard::OnClick(const ui::PointerEvent& /*event*/) {
  if (Clicked.SubscriberCount() != 0) Clicked.Raise(*this);
}

void SpellCardInputControl::OnCreate() { SpellCard = Host().Find<zubo::SpellCard>(); }

bool SpellCardInputControl::HasFanPlace() const {
  return ChooseSpellsManager && ChooseSpellsManager->SpellCardInitialProperties.contains(Host());
}

void SpellCardInputControl::OnPointerDown(const ui::PointerEvent& event) {
  if (!CanDrag) return;
  const DateTime now = Clock::LocalNow();
  // The time is shared by all cards. A refused press does not renew it: after a pick-up at 0, a
  // press at 0.2 seconds is ignored and one at 0.35 is let through.
  if ((now - _lastPickUpTime).TotalSeconds() < PickUpInterval) return;
  _lastPickUpTime = now;
  PickUp(event);
}

void SpellCardInputControl::PickUp(const ui::PointerEvent& event) {
  if (!HasFanPlace()) return;
  const SpellCardInitialProperty& place =
      ChooseSpellsManager->SpellCardInitialProperties.at(Host());
  ChooseSpellsManager->SelectedCard = *this;
  Selected = true;
  Audio::Play("PvP_SpellCardDrag");
  Host().SetAsLastSibling();
  Tween::Rotate(this, 0, PickUpSeconds).Ease(Ease::OutCirc);
  // Worked from the saved scale, not the current one, so grabbing a card still in motion does not
  // enlarge it further.
  Tween::Scale(this, place.Scale * ScaleMultiplier, PickUpSeconds).Ease(Ease::OutCirc);
  ChooseSpellsManager->ToggleOtherCards(false, *this);
  FollowPointer(event);
}

void SpellCardInputControl::OnDrag(const ui::PointerEvent& event) {
  // A snapped card stays on its slot while the pointer moves within it; OnPointerExit clears
  // Snapped and lets it follow again.
  if (!CanDrag || !Selected || Snapped || !ChooseSpellsManager) return;
  if (ChooseSpellsManager->SelectedCard != this || event.Dragged != &Host()) return;
  FollowPointer(event);
}

// The canvas is the world of the UI.
void SpellCardInputControl::FollowPointer(const ui::PointerEvent& event) {
  Host().SetPosition(event.Position);
}

void SpellCardInputControl::OnPointerUp(const ui::PointerEvent& /*event*/) {
  if (HasFanPlace()) OnReleaseCard();
}

void SpellCardInputControl::OnReleaseCard() {
  Snapped = false;
  CanDrag = false;
  if (!ToBeRemoved) ReturnToDeck();
}

void SpellCardInputControl::ReturnToDeck() {
  if (!ChooseSpellsManager) return _log.Error("Choose Spells Manager is null", "Return To Deck");
  if (!HasFanPlace()) return;
  const SpellCardInitialProperty place = ChooseSpellsManager->SpellCardInitialProperties.at(Host());
  Host().SetSiblingIndex(place.SiblingIndex);
  // The turn and the move start with the scale and last the same 0.2 seconds, so the completion
  // below runs as the card arrives at its place.
  Tween::Scale(this, place.Scale, PickUpSeconds)
      .Ease(Ease::OutCirc)
      .OnStart(this,
               [this, place] {
                 Tween::Rotate(this, place.Rotation, PickUpSeconds).Ease(Ease::OutCirc);
                 Tween::MoveLocal(this, place.Position, PickUpSeconds).Ease(Ease::OutCirc);
               })
      .OnComplete(this, [this] {
        if (!ChooseSpellsManager) return;
        Selected = false;
        ChooseSpellsManager->ToggleAllCards(true);
        ToBeRemoved = false;
      });
}

void SpellCardSlot::OnEnable() { SelectedSpellInfo = {}; }

void SpellCardSlot::OnDisable() {
  _textContainer->SetActive(true);
  _iconImage->SetSprite(Sprite());
  _iconImage->SetTint({1, 1, 1, 0});
  _initalColor = White;
  _backgroundImage->SetTint(White);
  SelectedSpellInfo = {};
}

// A finished drop clears Selected, and filling the slot clears SelectedCard; either one makes
// later pointer events ignore the card.
SpellCardInputControl* SpellCardSlot::HeldCard() const {
  if (WaitDeck || !ChooseSpellsManager || !ChooseSpellsManager->SelectedCard) return nullptr;
  SpellCardInputControl& card = *ChooseSpellsManager->SelectedCard;
  return card.Selected ? &card : nullptr;
}

void SpellCardSlot::OnPointerEnter(const ui::PointerEvent& /*event*/) {
  if (SpellCardInputControl* card = HeldCard()) SnapCard(*card);
}

void SpellCardSlot::OnPointerExit(const ui::PointerEvent& /*event*/) {
  SpellCardInputControl* card = HeldCard();
  if (!card) return;
  card->Snapped = false;
  // At the default multiplier this is 0.8 times 1.25, or 1, against 0.8 while snapped.
  Tween::Scale(card, SnapScale * card->ScaleMultiplier, SnapSeconds).Ease(Ease::OutCirc);
  _snapTurn.Cancel();
  card->Host().SetLocalRotation(0);
  card->ToBeRemoved = false;
  _backgroundImage->SetTint(_initalColor);
}

void SpellCardSlot::SnapCard(SpellCardInputControl& card) {
  card.Snapped = true;
  card.Host().SetPosition(Host().Position());
  Tween::Scale(card, SnapScale, SnapSeconds).Ease(Ease::OutCirc);
  _snapTurn = Tween::RotateBy(card, SnapTurn, SnapSeconds).Ease(Ease::OutCirc);
  // Level -1 marks the slot as empty. Over a filled slot the flag stays false, so OnReleaseCard
  // sends the dragged card back to the fan.
  card.ToBeRemoved = SelectedSpellInfo.Level() == -1;
}

void SpellCardSlot::OnDrop(const ui::PointerEvent& /*event*/) {
  SpellCardInputControl* card = HeldCard();
  if (!card) return;
  SnapCard(*card);
  // A handle rather than the pointer, as the card may be gone by the time the callback or the last
  // line looks at it.
  const Handle<SpellCardInputControl> dropped = *card;
  const Callback callback = Bind(this, [this, dropped](const SpellCardInfo& info) {
    OnSlotOccupied(info);
    if (dropped) dropped->Snapped = false;
  });
  if (SelectedSpellInfo.Level() == -1) {
    SelectSpell.Raise(*this, *card, callback);
  } else {
    ReplaceSpell.Raise(*this, *card, callback);
  }
  if (dropped) dropped->Selected = false;
}

void SpellCardSlot::OnSlotOccupied(const SpellCardInfo& info) {
  SelectedSpellInfo = info;
  _iconImage->SetSprite(info.Spell ? AssetsContainer::GetSpellIconById(info.Spell->Id) : Sprite());
  _iconImage->SetTint(White);
  _backgroundImage->SetTint(info.AccentColor);
  _initalColor = info.AccentColor;
  _textContainer->SetActive(false);
  if (ChooseSpellsManager) ChooseSpellsManager->SelectedCard = nullptr;
}

}  // namespace zubo
