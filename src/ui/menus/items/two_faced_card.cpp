#include "ui/menus/items/two_faced_card.h"

#include <cmath>
#include <numbers>

#include "app_services/assets_container.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "foundation/display/color_templates.h"
#include "match_ui/online/spell_choice/spell_card.h"
#include "server_client/client.h"
#include "ui/kit/kit.h"
#include "ui/overlays/pack_opening/two_faced_cards_manager.h"

namespace zubo {
namespace {

using namespace kit;

constexpr float FaceDown = 180;
constexpr float EdgeOn = 90;
constexpr float FaceUp = 0;
constexpr float EpicShakeSpeed = 15;
constexpr float EpicShakeSeconds = 2;
constexpr float DragonBlastSeconds = 1.5f;
constexpr float EpicFlameSeconds = 1;
constexpr float RareFlameSeconds = 0.5f;
constexpr float ShingSeconds = 0.6f;
constexpr float SprinkleSeconds = 0.8f;

Object& AddEffect(Object& parent, std::string_view name, std::string_view sprite, Vec2 size) {
  ui::Image& effect = ui::AddImage(parent, name, sprite);
  effect.KeepsAspect = true;
  effect.Bounds().Pin(Anchor::Center, {0, 0}, size);
  effect.Bounds().SetIgnoresLayout();
  effect.Host().SetActive(false);
  return effect.Host();
}

}  // namespace

TwoFacedCard& TwoFacedCard::Build(ui::Parent parent, std::string_view name) {
  ui::Box& box = ui::AddBox(parent, name).SetSize(SpellCard::Size);
  auto& card = box.Host().Add<TwoFacedCard>();
  card._selectGlow = ui::AddImage(box, "Glow", "ui/glow");
  card._selectGlow->Bounds().Stretch({-60, -60, -60, -60});
  card._selectGlow->Host().SetActive(false);
  card._dragonBlastEffect = AddEffect(box.Host(), "DragonBlast", "ui/rays", {620, 620});
  card._magicFlameEffect = AddEffect(box.Host(), "MagicFlame", "ui/glow", {460, 560});

  ui::Box& container = ui::AddBox(box, "FrontBack").Stretch();
  card._frontBackContainer = container.Host();
  ui::Image& back = AddPlate(container, "Back", Plate::White);
  back.Bounds().Stretch();
  back.SetTint(Color::Hex(0x7a4bd6));
  ui::Image& inner = AddPlate(back, "Pattern", Plate::Outline);
  inner.Bounds().Stretch(18);
  inner.SetTint(Palette::Gold);
  AddIcon(back, "Star", "ui/icon_star", 130).Bounds().Pin(Anchor::Center);
  card._spellCardBack = back.Host();
  SpellCard& front = SpellCard::Build(container);
  card._spellCardFront = front;

  card._sprinkleEffect = AddEffect(box.Host(), "Sprinkle", "ui/rays", {380, 380});
  card._revealShingEffect = AddEffect(box.Host(), "RevealShing", "ui/glow", {340, 440});
  return card;
}

Object& TwoFacedCard::FrontFace() const { return _spellCardFront->Host(); }

bool TwoFacedCard::IsFaceUp() const { return _spellCardFront->Host().IsActiveSelf(); }

void TwoFacedCard::OnEnable() {
  // Behind the card again, where an earlier turn may have brought it forward from.
  _magicFlameEffect->SetSiblingIndex(_frontBackContainer->SiblingIndex());
  SetTurn(FaceDown);
  _spellCardFront->Host().SetActive(false);
  _spellCardBack->SetActive(true);
}

void TwoFacedCard::OnDisable() {
  _turnTween.Cancel();
  for (const Handle<Object>& effect :
       {_sprinkleEffect, _magicFlameEffect, _dragonBlastEffect, _revealShingEffect}) {
    if (effect) effect->SetActive(false);
  }
  if (_selectGlow) _selectGlow->Host().SetActive(false);
}

// The card turns about its upright axis, which on a flat screen narrows it to an edge and back.
void TwoFacedCard::SetTurn(float degrees) {
  const float width = std::abs(std::cos(degrees * std::numbers::pi_v<float> / 180));
  _frontBackContainer->SetLocalScale({width, 1});
}

void TwoFacedCard::AssignCardSpell(SpellId spell) {
  const Spell* record = Client::GameConfig.Spells.Find(spell);
  if (!record) return _log.Error(fmt::format("No such spell: {}", spell));
  const Color accent =
      ColorTemplates::Spells::SpellColors.ValueOr(record->EffectType, Color::White());
  _spellCardFront->SetInfo(SpellCardInfo(*record, accent, 1));
  _spellRarity = record->Rarity;
}

void TwoFacedCard::MakeCardGlow() {
  _selectGlow->SetTint(AssetsContainer::GetRarityColor(_spellRarity));
  _selectGlow->Host().SetActive(true);
}

void TwoFacedCard::UnGlowCard() { _selectGlow->Host().SetActive(false); }

void TwoFacedCard::RevealCard() {
  UnGlowCard();
  switch (_spellRarity) {
    case Rarity::Epic:
      Audio::Play("Deck_DragonFlip");
      ActivateEffect(*_dragonBlastEffect, DragonBlastSeconds);
      CoroutineController::DoAfterGivenTime(EpicStepSeconds, this, [this] {
        ActivateEffect(*_magicFlameEffect, EpicFlameSeconds);
        CoroutineController::DoAfterGivenTime(EpicStepSeconds, this, [this] {
          TurnCard(
              [this] {
                EpicCardSelected.Raise(Random::Shared().Range(0.005f, 0.01f), EpicShakeSpeed,
                                       EpicShakeSeconds);
                ActivateEffect(*_revealShingEffect, ShingSeconds);
              },
              // The flame comes in front of the card once it shows its face.
              [this] { _magicFlameEffect->SetAsLastSibling(); }, {});
        });
      });
      return;
    case Rarity::Rare:
      Audio::Play("Deck_GorillaFlip");
      TurnCard([this] { ActivateEffect(*_magicFlameEffect, RareFlameSeconds); },
               [this] { _magicFlameEffect->SetAsLastSibling(); }, {});
      return;
    default:
      Audio::Play("Deck_FrogFlip");
      TurnCard({},
               [this] {
                 if (_sprinkleEffect) ActivateEffect(*_sprinkleEffect, SprinkleSeconds);
               },
               {});
      return;
  }
}

void TwoFacedCard::TurnCard(Action startAction, Action degree90Action, Action finishedAction) {
  if (startAction) startAction();
  SetTurn(FaceDown);
  _turnTween.Cancel();
  _turnTween = Tween::Value(Host(), FaceDown, EdgeOn, QuarterTurnSeconds,
                            [this](float degrees) { SetTurn(degrees); })
                   .Ease(Ease::InCirc)
                   .OnComplete(this, [this, degree90Action, finishedAction] {
                     _spellCardFront->Host().SetActive(true);
                     _spellCardBack->SetActive(false);
                     if (degree90Action) degree90Action();
                     SetTurn(EdgeOn);
                     _turnTween = Tween::Value(Host(), EdgeOn, FaceUp, QuarterTurnSeconds,
                                               [this](float degrees) { SetTurn(degrees); })
                                      .Ease(Ease::OutCirc)
                                      .OnComplete(this, [this, finishedAction] {
                                        if (finishedAction) finishedAction();
                                        Revealed.Raise();
                                      });
                   });
}

void TwoFacedCard::ActivateEffect(Object& effect, float duration) {
  auto& image = *effect.Find<ui::Image>();
  const Color tint = TwoFacedCardsManager::GradientOf(_spellRarity);
  image.SetTint(tint);
  effect.SetLocalScale(0.6f);
  effect.SetActive(true);
  Tween::Scale(effect, 1.1f, duration).Ease(Ease::OutCubic);
  Tween::Alpha(image, 0, duration).Ease(Ease::InQuad).OnComplete(&effect, [&effect] {
    effect.SetActive(false);
  });
}

void TwoFacedCard::OnClick(const ui::PointerEvent& /*event*/) { Clicked.Raise(*this); }
void TwoFacedCard::OnPointerDown(const ui::PointerEvent& /*event*/) {
  Mouse1ButtonDowned.Raise(*this);
}
void TwoFacedCard::OnPointerUp(const ui::PointerEvent& /*event*/) {
  Mouse1ButtonUpped.Raise(*this);
}
void TwoFacedCard::OnPointerEnter(const ui::PointerEvent& /*event*/) { MouseEntered.Raise(*this); }
void TwoFacedCard::OnPointerExit(const ui::PointerEvent& /*event*/) { MouseExited.Raise(*this); }

}  // namespace zubo
