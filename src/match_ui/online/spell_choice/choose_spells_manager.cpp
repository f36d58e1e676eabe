/*
 * Deals the sorted spell cards onto an arc one by one and turns drops on the slots into a choice
 * of spells. Enabling builds the cards and keeps the slots waiting until the deal has run through,
 * each card's start laying out the next. A drop on a slot's first event takes the card out of the
 * fan and deals the rest again; later drops swap infos and leave the fan as it stands. Disabling
 * reads the slots into spell buttons and saved ids before it destroys the cards.
 */
#include "match_ui/online/spell_choice/choose_spells_manager.h"

#include <cmath>
#include <numbers>

#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "match_ui/online/race_hud/spell_button.h"
#include "match_ui/online/spell_choice/choose_spells_popup_view.h"
#include "match_ui/online/spell_choice/spell_card.h"
#include "server_client/client.h"
#include "spells/multiplayer_spell_controller.h"
#include "ui/overlays/spell_overlay_manager.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr float FlightSeconds = 0.4f;
// Counted from the start of the card before, so flights overlap: five cards set off at about 0,
// 0.08, 0.16, 0.24 and 0.32 seconds.
constexpr float FlightGap = 0.08f;
constexpr float TurnSeconds = 0.1f;
constexpr float SlotGrowSeconds = 0.7f;

// Cards away from the middle tilt more, and ever faster.
float FanRotation(int h) {
  // Distances 1, 2 and 3 give 2.5, 5 and 10 degrees; from 4 on it grows by 5 a step, 15 then 20.
  // Cards right of the middle get the negative angle.
  const int distance = std::abs(h);
  float degrees = 0;
  if (distance >= 4) {
    degrees = 5.f * static_cast<float>(distance) - 5;
  } else if (distance > 0) {
    degrees = 10 * std::exp2(static_cast<float>(distance - 3));
  }
  return h > 0 ? -degrees : degrees;
}

// Sideways shift on top of the arc. Two cards get no arc angle, so this alone parts them. Even
// fans skip offset 0, which leaves a double gap in the middle, and both halves are moved inwards
// to narrow it.
float FanCorrection(int h, size_t count, float width) {
  if (h == 0) return 0;
  if (count < 3) return h > 0 ? width / 3 : -width / 3;
  if (count % 2 == 0) return h > 0 ? -width / 3 : width / 4;
  return 0;
}

}  // namespace

std::string ChooseSpellsManager::SpellKey(size_t index) { return fmt::format("Spell{}", index); }

std::vector<SpellCardInfo> ChooseSpellsManager::SortCards(const std::vector<SpellCardInfo>& cards) {
  std::vector<SpellCardInfo> sorted;
  for (const SpellEffectType type : ValuesOf<SpellEffectType>()) {
    std::vector<SpellCardInfo> group;
    for (const SpellCardInfo& card : cards) {
      // A card without a spell joins no group and is left out of the result.
      if (card.Spell && card.Spell->EffectType == type) group.push_back(card);
    }
    // A deck holds each spell once, so no two cards compare equal.
    std::ranges::sort(group, &SpellCardInfo::SpellDropRateCompare);
    // The group is appended backwards, which turns the comparer's order into commonest first.
    sorted.insert(sorted.end(), group.rbegin(), group.rend());
  }
  return sorted;
}

SpellCardInitialProperty ChooseSpellsManager::FanPlace(int h, size_t count, float radius,
                                                       float sliceAngle, float cardWidth) {
  // The middle card is the origin and the others sink below it: with radius 1300 and slices of 7
  // degrees, offset 1 lies about 158 right and 10 down before the correction. Scale and sibling
  // index are fillers that LayOutCard overwrites.
  const float degrees = (count >= 3 ? sliceAngle : 0) * static_cast<float>(h);
  const float theta = degrees * std::numbers::pi_v<float> / 180;
  const float x = radius * std::sin(theta) + FanCorrection(h, count, cardWidth);
  const float y = radius * std::cos(theta) - radius;
  return SetCardInitialProperties({x, y}, FanRotation(h), {1, 1}, 0);
}

SpellCardInitialProperty ChooseSpellsManager::SetCardInitialProperties(Vec2 position,
                                                                       float rotation, Vec2 scale,
                                                                       int32_t siblingIndex) {
  return {position, scale, rotation, siblingIndex};
}

void ChooseSpellsManager::OnEnable() {
  // With an empty deck no cards are made, and the slots are neither subscribed to nor shown.
  if (Client::AccountInfo.SpellDeck.empty()) return;
  _cardInfos = SortCards(MultiplayerSpellController::SpellCardInventory());
  CreateCards();
  SetUpSlots();
}

void ChooseSpellsManager::CreateCards() {
  // The arc's centre is a child of the container, so the two heights add up: -205 and -1095 give a
  // radius of 1300.
  _radius = std::abs(_cardsContainer->AnchoredPosition().y + _deckArcCenter->AnchoredPosition().y);
  for (const SpellCardInfo& info : _cardInfos) {
    SpellCard& view = SpellCard::Build(*_startPoint);
    view.IsFanned = true;
    auto& card = view.Host().GetOrAdd<SpellCardInputControl>();
    card.SpellCard = view;
    // Keeping the world placement lets the card fly from the start point and hold on to the scale
    // it got there.
    card.Host().SetParent(&_cardsContainer->Host(), Keep::World);
    card.Host().SetActive(false);
    _unselectedSpells.emplace_back(card);
    SetCard(card, info);
  }
  ArrangeAllCardsOnDeck();
}

void ChooseSpellsManager::ArrangeAllCardsOnDeck() {
  // Offsets run from right to left: five cards take 2, 1, 0, -1, -2 and four take 2, 1, -1, -2.
  LayOutCard(0, FirstFanOffset(_unselectedSpells.size()));
}

void ChooseSpellsManager::LayOutCard(size_t k, int h) {
  const size_t count = _unselectedSpells.size();
  // Past the last card the deal is over, and slots and cards are released together. An empty fan
  // comes straight here, so the slots are released even when no card is left.
  if (k >= count) {
    return CoroutineController::DoAfterFixedUpdate(this, [this] {
      MakeSlotsWaitDeck(false);
      ToggleAllCards(true);
    });
  }
  const Handle<SpellCardInputControl> card = _unselectedSpells[k];
  card->Host().SetActive(true);
  SpellCardInitialProperty place = FanPlace(h, count, _radius, _sliceAngle, SpellCard::Size.x);
  place.Scale = card->Host().LocalScale();
  place.SiblingIndex = static_cast<int32_t>(k);
  SpellCardInitialProperties[card->Host()] = place;

  Tween::MoveLocal(card, place.Position, FlightSeconds)
      .Ease(Ease::OutCirc)
      .Delay(k == 0 ? 0 : FlightGap)
      .OnStart(this, [this, card, k, h, count, rotation = place.Rotation] {
        // If the card was destroyed before its tween started, the chain stops here.
        if (!card) return;
        Tween::Rotate(card, rotation, TurnSeconds).Ease(Ease::OutCirc);
        card->CanDrag = false;
        LayOutCard(k + 1, NextFanOffset(h, count));
      });
}

void ChooseSpellsManager::SetUpSlots() {
  MakeSlotsWaitDeck(true);
  for (const Handle<SpellCardSlot>& slot : _spellSlots) {
    slot->SelectSpell.Subscribe(WhileEnabled(this), &ChooseSpellsManager::SelectSpell);
    slot->ChooseSpellsManager = *this;
    const Handle<Object> container = slot->Container;
    // Shrunk to nothing first and switched on only then, so that the container grows from zero.
    Tween::Scale(container, 0, 0.01f).OnComplete(this, [container] {
      if (!container) return;
      container->SetActive(true);
      Tween::Scale(container, 1, SlotGrowSeconds).Ease(Ease::OutBack);
    });
  }
}

void ChooseSpellsManager::SetCard(SpellCardInputControl& card, const SpellCardInfo& info) {
  card.ChooseSpellsManager = *this;
  card.SpellCard->SetInfo(info);
}

const SpellCardInfo* ChooseSpellsManager::FindInfo(SpellId id) const {
  const auto found = std::ranges::find_if(
      _cardInfos, [id](const SpellCardInfo& info) { return info.Spell && info.Spell->Id == id; });
  return found == _cardInfos.end() ? nullptr : &*found;
}

// First drop on a slot. The slots wait and the remaining cards are locked until the new deal ends.
void ChooseSpellsManager::SelectSpell(SpellCardSlot& slot, SpellCardInputControl& card,
                                      const std::function<void(const SpellCardInfo&)>& callback) {
  Audio::Play("PvP_SpellCardDrop");
  MakeSlotsWaitDeck(true);
  // From here on the slot answers drops through ReplaceSpell, subscribed below, so a filled slot
  // does not take a second card out of the fan.
  slot.SelectSpell.Unsubscribe(WhileEnabled(this), &ChooseSpellsManager::SelectSpell);
  const SpellCardInfo* found = FindInfo(card.SpellCard->Id);
  const SpellCardInfo info = found ? *found : SpellCardInfo();

  // Must come before the check for an empty fan and before the locking, which both look at the
  // cards that remain.
  std::erase(_unselectedSpells, Handle<SpellCardInputControl>(card));
  if (const Handle<PopupManager> popups = Nav::Popup(); popups && _unselectedSpells.empty()) {
    dynamic_cast<ChooseSpellsPopupView&>(popups->GetPopupView(ContentType::ChooseSpellsPopup))
        .ArrowFadeOut();
  }
  ToggleAllCards(false);
  SpellCardInitialProperties.erase(card.Host());
  // The card is detached from the popup below, so this list is what lets OnDisable find and
  // destroy it.
  _selectedSpells.emplace_back(card);
  card.Host().SetParent(nullptr);
  card.Host().SetActive(false);

  slot.ReplaceSpell.Subscribe(WhileEnabled(this), &ChooseSpellsManager::ReplaceSpell);
  CoroutineController::DoAfterFixedUpdate(this, &ChooseSpellsManager::ArrangeAllCardsOnDeck);
  callback(info);
}

void ChooseSpellsManager::ReplaceSpell(SpellCardSlot& slot, SpellCardInputControl& card,
                                       const std::function<void(const SpellCardInfo&)>& callback) {
  Audio::Play("PvP_SpellCardDrop");
  // Both infos are copied before anything changes, since SetCard gives the card a new info and the
  // callback passes the slot its own. If the slot holds A and B is dropped, the card becomes A in
  // its old place in the fan and the callback receives B.
  const SpellCardInfo* held =
      slot.SelectedSpellInfo.Spell ? FindInfo(slot.SelectedSpellInfo.Spell->Id) : nullptr;
  const SpellCardInfo former = held ? *held : slot.SelectedSpellInfo;
  const SpellCardInfo* found = FindInfo(card.SpellCard->Id);
  const SpellCardInfo dropped = found ? *found : SpellCardInfo();

  SetCard(card, former);
  ToggleAllCards(false);
  callback(dropped);
  CoroutineController::DoAfterFixedUpdate(this, [this] { ToggleAllCards(true); });
}

void ChooseSpellsManager::ToggleAllCards(bool canDrag) {
  for (const Handle<SpellCardInputControl>& card : _unselectedSpells) card->CanDrag = canDrag;
}

void ChooseSpellsManager::ToggleOtherCards(bool canDrag, const SpellCardInputControl& except) {
  for (const Handle<SpellCardInputControl>& card : _unselectedSpells) {
    if (card != &except) card->CanDrag = canDrag;
  }
}

void ChooseSpellsManager::MakeSlotsWaitDeck(bool isWaiting) {
  for (const Handle<SpellCardSlot>& slot : _spellSlots) slot->WaitDeck = isWaiting;
}

// Runs before the slots' own disabling, which forgets their spells.
void ChooseSpellsManager::OnDisable() {
  // The buttons take their spells and positions from the slots, so they are made before anything
  // is taken down, and arranged once they exist.
  MakeSpellButtons();
  for (const Handle<SpellCardSlot>& slot : _spellSlots) {
    slot->Container->SetActive(false);
  }
  if (_spellOverlayManager) _spellOverlayManager->ArrangeButtons();
  for (const auto* cards : {&_unselectedSpells, &_selectedSpells}) {
    for (const Handle<SpellCardInputControl>& card : *cards) {
      if (card) card->Host().Destroy();
    }
  }
  _unselectedSpells.clear();
  _selectedSpells.clear();
  ResetAllCards();
  SelectedCard = nullptr;
}

void ChooseSpellsManager::MakeSpellButtons() {
  // These lists are shared beyond this object, so buttons from an earlier choice are dropped
  // first.
  SpellButtonsContainerManager::ActiveSpellButtons().clear();
  SpellButtonsContainerManager::DisabledSpellButtons().clear();
  for (size_t i = 0; i < _spellSlots.size(); ++i) {
    const Handle<SpellCardSlot>& slot = _spellSlots[i];
    // An overlay that is gone or hidden belongs to a HUD that is closing with the scene.
    if (!slot || !_spellOverlay || !_spellOverlay->IsActive()) continue;
    SpellButton& button = SpellButton::Build(*_spellOverlay);
    button.Host().SetLocalRotation(0);
    ui::BoxOf(button).Pin(ui::Anchor::Center, ui::BoxOf(*slot).AnchoredPosition());
    // Level -1 marks a slot without a spell: its button stays unusable, and 0 overwrites any id
    // saved earlier under that key.
    if (slot->SelectedSpellInfo.Level() == -1) {
      button.Button().SetInteractable(false);
      Preferences::SetInt(SpellKey(i), 0);
      SpellButtonsContainerManager::DisabledSpellButtons().emplace_back(button);
    } else {
      button.Host().SetActive(true);
      button.AssignSpellCards(slot->SelectedSpellInfo);
      // Showing it made it usable: it is not, until the overlay has carried it into the HUD.
      button.Button().SetInteractable(false);
      Preferences::SetInt(SpellKey(i), ToUnderlying(button.Id));
      SpellButtonsContainerManager::ActiveSpellButtons().emplace_back(button);
    }
  }
}

}  // namespace zubo
