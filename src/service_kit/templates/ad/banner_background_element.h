// The backdrop of the banner ad: it hangs from the bottom of the screen's safe area, and grows by
// the margins that lie outside it.
#pragma once

#include "engine/ui/box.h"
#include "service_kit/navigation/navigation_prelude.h"

namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Elements {

class BannerBackgroundElement : public engine::Component {
 public:
  void Initialize();
  void Adjust();
  // Moves the pivot without moving the rectangle on the screen.
  void ChangePivot(engine::Vec2 pivot);

  // In screen pixels from the bottom left. Unset, it is the whole screen, as on every device that
  // this runs on now.
  std::optional<engine::Rect> SafeArea;

 private:
  void OnStart() override { Initialize(); }

  engine::Handle<engine::ui::Box> _rectTransform;
};

}  // namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Elements
