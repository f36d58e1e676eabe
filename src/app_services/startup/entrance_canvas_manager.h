// Publishes the entrance scene's popups to the code that runs before there is any navigation.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class DisconnectPopupView;
class MaintenancePopupView;
class UpdateRequiredPopupView;

// TODO(ConsentOverlay): publish it too, with IsConsentActive, and show it on TolAd's
// ConsentTriggered.
class EntranceCanvasManager : public Component {
 public:
  static constexpr std::string_view Tag = "EntranceCanvas";

  // Unset once the canvas is gone.
  static inline Handle<zubo::MaintenancePopupView> MaintenancePopupView;
  static inline Handle<zubo::UpdateRequiredPopupView> UpdateRequiredPopupView;
  static inline Handle<zubo::DisconnectPopupView> DisconnectPopupView;

  // The canvas with the splash, the popups and the loading controller, and a camera to show it.
  static EntranceCanvasManager& Build();

 private:
  void OnCreate() override;
  void OnAuthenticated(bool isSuccess);

  Handle<zubo::MaintenancePopupView> _maintenancePopupView;
  Handle<zubo::UpdateRequiredPopupView> _updateRequiredPopupView;
  Handle<zubo::DisconnectPopupView> _disconnectPopupView;
};

}  // namespace zubo
