// The HUD of an online race.
#pragma once

#include "ui_framework/navigation/panel_view.h"

namespace zubo {

class CameraSelectorManager;

class MultiplayerGamePanelView final : public PanelView {
 public:
  // With the anchor of the spell timers.
  static inline Event<Object&> GamePanelOpened;
  static inline Event<> CloseCalled;

  static MultiplayerGamePanelView& Build(Object& parent);

  void OnOpened() override;
  void Close() override;
  zubo::CameraSelectorManager& CameraSelectorManager() const;

 private:
  Handle<zubo::CameraSelectorManager> _cameraSelectorManager;
  Handle<Object> _spellEffectTimeContainer;
};

}  // namespace zubo
