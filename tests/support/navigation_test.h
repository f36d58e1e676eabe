// Adds the navigation managers to a fixture, for testing screens without the whole main scene.
#pragma once

#include "engine/render/camera.h"
#include "support/ui_test.h"
#include "ui/overlays/in_game_loading_overlay_manager.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {

template <class Fixture>
class WithNavigation : public WithUi<Fixture> {
 protected:
  WithNavigation() {
    _nav.Links.MainCamera->Background = Color::Hex(0x2f6f5a);
    _nav.Links.InGameLoadingOverlay = InGameLoadingOverlayManager::Build(_sceneRoot);
  }

  // Builds a screen below its manager, and makes it the view of the key.
  template <class View>
  View& Define(ContentManagerBase& manager, ContentType key) {
    View& view = View::Build(manager.Host());
    manager.Definitions.Add(key, view);
    return view;
  }

  Object& _sceneRoot = Object::Create("Main");
  NavigationParts _nav =
      BuildNavigation(_sceneRoot, _sceneRoot.AddChild("MainCamera").template Add<Camera>());
};

using NavigationTest = WithNavigation<EngineTest>;

}  // namespace zubo
