// Publishes the entrance scene's popups to the code that runs before there is any navigation.
#pragma once

#include "foundation/prelude.h"

namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays {
class ConsentOverlay;
}

namespace zubo {

enum class ServerTrouble : uint8_t;
class DisconnectPopupView;
class MaintenancePopupView;
class UpdateRequiredPopupView;

class EntranceCanvasManager : public Component {
 public:
  static constexpr std::string_view Tag = "EntranceCanvas";

  // Unset once the canvas is gone.
  static inline Handle<zubo::MaintenancePopupView> MaintenancePopupView;
  static inline Handle<zubo::UpdateRequiredPopupView> UpdateRequiredPopupView;
  static inline Handle<zubo::DisconnectPopupView> DisconnectPopupView;
  static inline Handle<Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays::ConsentOverlay>
      ConsentOverlay;

  // Whether the player is being asked for consent, which holds the main scene back.
  static bool IsConsentActive();

  // The canvas with the splash, the popups and the loading controller, and a camera to show it.
  static EntranceCanvasManager& Build();

 private:
  void OnCreate() override;
  void OnAuthenticated(bool isSuccess);
  void OnConsentTriggered();
  void OnServerTroubleChanged(ServerTrouble trouble);
  void OnMaintenancePopupShown(bool isShown);

  Handle<zubo::MaintenancePopupView> _maintenancePopupView;
  Handle<zubo::UpdateRequiredPopupView> _updateRequiredPopupView;
  Handle<zubo::DisconnectPopupView> _disconnectPopupView;
  Handle<Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays::ConsentOverlay> _consentOverlay;
};

}  // namespace zubo
