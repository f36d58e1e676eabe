// The kit's notice that something is on its way.
#pragma once

#include "service_kit/navigation/models/overlay_view.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Views {

class LoadingOverlay : public TollikNavigation::Models::OverlayView {
 public:
  static constexpr const char* ContentType = "LoadingOverlay";

  static LoadingOverlay& Build(engine::Object& parent);
};

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Views
