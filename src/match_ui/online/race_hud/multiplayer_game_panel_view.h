// The HUD of an online race: the timer, the spell buttons and boxes, the position bar with the
// spectator's camera selector, and the combat log.
#pragma once

#include "ui_framework/navigation/panel_view.h"

namespace zubo {

class CameraSelectorManager;
class SpellOverlayManager;

class MultiplayerGamePanelView final : public PanelView {
 public:
  static inline Event<> CloseCalled;

  static MultiplayerGamePanelView& Build(Object& parent);

  void Open(const PanelParams& params) override;
  void OnOpened() override;
  void Close() override;
  zubo::CameraSelectorManager& CameraSelectorManager() const;
  // Carries the chosen spells' buttons into the HUD.
  zubo::SpellOverlayManager& SpellOverlayManager() const;

 private:
  friend class RaceHudBuilder;

  Handle<zubo::CameraSelectorManager> _cameraSelectorManager;
  Handle<zubo::SpellOverlayManager> _spellOverlayManager;
  Handle<Object> _spellEffectTimeContainer;
  Trackable _showing;
};

}  // namespace zubo
