// A spell card that lies face down on the pack-opening canvas until it is revealed; it then turns
// over in two quarter turns, with the sound and the sparks of its rarity.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"

namespace engine::ui {
class Image;
}

namespace zubo {

class SpellCard;

class TwoFacedCard final : public Component,
                           public ui::ClickHandler,
                           public ui::PressHandler,
                           public ui::HoverHandler {
 public:
  // Of each quarter turn.
  static constexpr float QuarterTurnSeconds = 0.4f;

  // Built whole before it wakes, so that its effects' systems are found at creation.
  static TwoFacedCard& Build(Object& parent, std::string_view name = "TwoFacedCard");

  // With the shake's magnitude, speed and duration.
  static inline Event<float, float, float> EpicCardSelected;
  Event<> Revealed;
  Event<TwoFacedCard&> Clicked;
  Event<TwoFacedCard&> Mouse1ButtonDowned;
  Event<TwoFacedCard&> Mouse1ButtonUpped;
  Event<TwoFacedCard&> MouseExited;
  Event<TwoFacedCard&> MouseEntered;

  void AssignCardSpell(SpellId spell);
  void MakeCardGlow();
  void UnGlowCard();
  void RevealCard();
  // Each action may be empty.
  void TurnCard(Action startAction, Action degree90Action, Action finishedAction);
  void ActivateEffect(const std::vector<Handle<ParticleSystem>>& renderers,
                      const std::vector<int>& defaultSortingOrders, float duration);

  Object& Container() const { return *_frontBackContainer; }
  Object& BackFace() const { return *_spellCardBack; }
  Object& FrontFace() const;
  // About the vertical axis: 180 face down, 0 face up.
  float Turn() const { return _turn; }
  bool IsFaceUp() const { return _turn < 90; }
  zubo::Rarity Rarity() const { return _spellRarity; }

  Handle<Object> _frontBackContainer;
  Handle<Object> _spellCardBack;
  Handle<SpellCard> _spellCardFront;
  Handle<Object> _magicFlameEffect;
  Handle<Object> _sprinkleEffect;
  Handle<Object> _dragonBlastEffect;
  Handle<Object> _revealShingEffect;
  Handle<ui::Image> _selectGlow;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClick(const ui::PointerEvent& event) override;
  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;
  void OnPointerEnter(const ui::PointerEvent& event) override;
  void OnPointerExit(const ui::PointerEvent& event) override;
  // The engine draws in the plane, so a turn about the vertical axis narrows the card.
  void SetTurn(float degrees);
  void RaiseMagicFlame();

  std::vector<Handle<ParticleSystem>> _magicflameParticleSystemRenderers;
  std::vector<Handle<ParticleSystem>> _dragonBlastParticleSystemRenderers;
  std::vector<int> _defaultSortingOrdersMFlame;
  std::vector<int> _defaultSortingOrdersDBlast;
  Tween _turnTween;
  float _turn = 180;
  zubo::Rarity _spellRarity = zubo::Rarity::Common;
  const QenLog _log{"TwoFacedCard", DebugLevels::Debug};
};

}  // namespace zubo
