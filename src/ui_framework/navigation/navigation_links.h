// What the navigation managers need of the rest of the scene. Whoever assembles the scene hands it
// in.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Canvas;
}

namespace zubo {

class LoadingOverlay;

// What stands behind the popups, and so is blurred and then hidden when one opens.
inline constexpr Layer PanelLayer{10};

class NavigationLinks : public Component {
 public:
  // Those of the scene.
  static Handle<NavigationLinks> Current();

  Handle<Camera> MainCamera;
  Handle<Camera> UiCamera;
  Handle<ui::Canvas> MainCanvas;
  Handle<LoadingOverlay> InGameLoadingOverlay;

  // Relayed from the resolution controller.
  Event<> ResolutionFinished;
  // Relayed from the ads hub.
  Event<> InterstitialVideoStarted;
  Event<> InterstitialVideoEnded;
};

}  // namespace zubo
