/*
 * Divides the screen's aspect by 4:3 and applies the result to the pages and the page step, so
 * 16:9 gives about 1.33. The step is set before the layout is updated.
 */
#include "foundation/display/aspect_scroll_snap_helper.h"

#include "engine/render/screen.h"
#include "engine/ui/page_snap.h"

namespace zubo {

void AspectScrollSnapHelper::OnStart() {
  constexpr float DrawnAspect = 4.0f / 3;
  _scaleCoefficient = Screen::Aspect() / DrawnAspect;
  for (const auto& scaler : LevelRatioScalers) scaler->ScaleLevel(_scaleCoefficient);
  SetPageStep();
  Host().Get<ui::PageSnap>().UpdateLayout();
}

void AspectScrollSnapHelper::SetPageStep() {
  Host().Get<ui::PageSnap>().PageStep = _scaleCoefficient;
}

}  // namespace zubo
