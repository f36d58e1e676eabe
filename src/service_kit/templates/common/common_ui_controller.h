// Opens the kit's update-required popup and tracking pre-prompt when the game-management client
// asks for them. Nothing happens until a host calls `Initialize`.
#pragma once

#include "service_kit/navigation/navigation_prelude.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Controllers {

class CommonUiController : public engine::Component {
 public:
  static void Initialize();
  static void OnIDFACustomUiAuthorizationInitiated(bool openedAtStart, bool isInitial);
  static void OverlayOnClosed(const std::string& contentType);
  static void OnUpdateRequired();

 private:
  static void OpenPrePrompt();

  static inline bool _openedAtStart = false;
  static inline bool _isInitial = false;
};

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Controllers
