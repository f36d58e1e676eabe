// A stage for the kit's navigation: its three managers on one canvas, each with views that are
// plain frames of the game's look, and the dimming between them.
#pragma once

#include "service_kit/navigation/overlay_manager.h"
#include "support/ui_test.h"
#include "ui/kit/kit.h"

namespace TollikNavigation {

template <class Fixture = engine::EngineTest>
class WithKitNavigation : public engine::WithUi<Fixture> {
 protected:
  // A view with a frame, a title and, unless told otherwise, a close button.
  template <class View>
  View& Define(ContentManagerBase& manager, const std::string& key, bool hasCloseButton = true) {
    View& view = zubo::kit::AddScreen<View>(manager.Host(), key);
    const zubo::kit::PopupFrame frame = zubo::kit::AddFrame(view.Host(), "", {900, 500});
    frame.Ribbon.Title.SetText(key);
    if (hasCloseButton) {
      auto& button = zubo::kit::AddRoundButton(frame.Frame, "CloseButton", "ui/symbol_close",
                                               zubo::kit::Hue::Red, 112);
      button.Bounds().Pin(zubo::kit::Anchor::TopRight, {-42, -44});
      view.CloseButton.Button = button;
    }
    manager.AddDefinition(key, view);
    return view;
  }

  Object& Layer(const char* name) { return this->Root().AddChild(name); }

  OverlayManager& _overlays = Layer("Overlays").template Add<OverlayManager>();
};

}  // namespace TollikNavigation
