// Asks the player to update the app, and leads to its page in the store.
#pragma once

#include "service_kit/navigation/models/popup_view.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Views {

class UpdateRequiredPopup : public TollikNavigation::Models::PopupView {
 public:
  static constexpr const char* ContentType = "UpdateRequiredPopup";

  static UpdateRequiredPopup& Build(engine::Object& parent);

  void OnOkButtonClicked();
};

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Views
