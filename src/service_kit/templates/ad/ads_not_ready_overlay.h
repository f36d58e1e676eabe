// Tells the player that no ad is ready to be watched.
#pragma once

#include "service_kit/navigation/models/overlay_view.h"

namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays {

class AdsNotReadyOverlay : public TollikNavigation::Models::OverlayView {
 public:
  // Inactive, in the game's look, with its close button.
  static AdsNotReadyOverlay& Build(engine::Object& parent);
};

}  // namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays
