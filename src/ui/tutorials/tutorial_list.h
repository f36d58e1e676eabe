// The tutorials that the overlay shows, in the order of their ids, with every frame's target.
#pragma once

#include <vector>

#include "app_services/tutorials/tutorial_overlay_base.h"

namespace zubo {

class TutorialOverlay;

std::vector<Guidemark::TutorialRecord> TutorialList();
// Builds the overlay's two canvases, the darkening, outline, arrow, Zuvu and the speech bubble.
void BuildTutorialOverlayLayout(TutorialOverlay& overlay);

}  // namespace zubo
