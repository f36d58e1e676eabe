// A spell card that lies face down on the card-pack opening, glows while pressed, and when revealed
// turns over in two quarter turns, with sounds and effects that grow with its rarity.
#pragma once

#include "engine/ui/build.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/log/qen_log.h"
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
  static constexpr float QuarterTurnSeconds = 0.4f;
  static constexpr float EpicStepSeconds = 0.25f;

  static TwoFacedCard& Build(ui::Parent parent, std::string_view name);

  // With a magnitude, a speed and a duration, for a shake of the screen.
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
  void TurnCard(Action startAction, Action degree90Action, Action finishedAction);
  // Shows an effect for a while, in the colour of the card's rarity.
  void ActivateEffect(Object& effect, float duration);

  Object& Container() const { return *_frontBackContainer; }
  Object& BackFace() const { return *_spellCardBack; }
  Object& FrontFace() const;
  zubo::Rarity Rarity() const { return _spellRarity; }
  bool IsFaceUp() const;

  void OnClick(const ui::PointerEvent& event) override;
  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;
  void OnPointerEnter(const ui::PointerEvent& event) override;
  void OnPointerExit(const ui::PointerEvent& event) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  // About the upright axis: 180 shows the back, 90 is edge on, 0 the front.
  void SetTurn(float degrees);

  Handle<Object> _frontBackContainer;
  Handle<Object> _spellCardBack;
  Handle<SpellCard> _spellCardFront;
  Handle<Object> _magicFlameEffect;
  Handle<Object> _sprinkleEffect;
  Handle<Object> _dragonBlastEffect;
  Handle<Object> _revealShingEffect;
  Handle<ui::Image> _selectGlow;
  Tween _turnTween;
  zubo::Rarity _spellRarity = Rarity::Common;
  QenLog _log{"TwoFacedCard", DebugLevels::Debug};
};

}  // namespace zubo
