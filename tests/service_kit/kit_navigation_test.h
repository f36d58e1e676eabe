// A stage for the kit's navigation: its three managers on one canvas, each with views that are
// plain frames of the game's look, and the dimming between them.
#pragma once

#include "service_kit/navigation/blacken_manager.h"
#include "service_kit/navigation/overlay_manager.h"
#include "service_kit/navigation/panel_manager.h"
#include "service_kit/navigation/popup_manager.h"
#include "support/ui_test.h"
#include "ui/kit/kit.h"

namespace TollikNavigation {

// A panel that has opened as soon as it is shown.
struct Page : PanelView {
  void Open(const std::shared_ptr<PanelParams>& params) override {
    PanelView::Open(params);
    OnOpened();
  }
};

template <class Fixture = engine::EngineTest>
class WithKitNavigation : public engine::WithUi<Fixture> {
 protected:
  // A view with a frame, a title and, unless told otherwise, a close button.
  template <class View>
  View& Define(ContentManagerBase& manager, const std::string& key, bool hasCloseButton = true) {
    View& view = zubo::kit::AddScreen<View>(manager.Host(), key);
    const zubo::kit::PopupFrame frame = zubo::kit::AddFrame(view.Host(), "", {900, 500});
    frame.Ribbon.Title.SetText(key);
    if constexpr (requires { view.CloseButton; }) {
      if (hasCloseButton) AddCloseButton(view, frame);
    }
    manager.AddDefinition(key, view);
    return view;
  }

  template <class View>
  static void AddCloseButton(View& view, const zubo::kit::PopupFrame& frame) {
    {
      auto& button = zubo::kit::AddRoundButton(frame.Frame, "CloseButton", "ui/symbol_close",
                                               zubo::kit::Hue::Red, 112);
      button.Bounds().Pin(zubo::kit::Anchor::TopRight, {-42, -44});
      view.CloseButton.Button = button;
    }
  }

  Object& Layer(const char* name) { return this->Root().AddChild(name); }

  // Records the events of a manager as "Opened Key" and the like.
  void Listen(ContentManagerBase& manager, std::vector<std::string>& events) {
    const auto add = [&](Event<const std::string&>& source, const char* name) {
      source.Subscribe(Forever, [&events, name](const std::string& key) {
        events.push_back(fmt::format("{} {}", name, key));
      });
    };
    add(manager.Opening, "Opening");
    add(manager.Opened, "Opened");
    add(manager.Closed, "Closed");
  }

  // The dimming is dark, and stops the pointer. It starts when its object is switched on.
  BlackenManager& AddDimming() {
    Object& host = Layer("Dimming");
    host.SetActive(false);
    auto& dimming = host.template Add<BlackenManager>();
    dimming._popupRoot = _popups.Host();
    dimming._overlayRoot = _overlays.Host();
    engine::ui::Image& shade =
        engine::ui::AddFill(_popups.Host(), "Dimming", Color(0.02f, 0.08f, 0.06f, 0.7f));
    shade.Host().template Add<engine::ui::Blocker>();
    shade.Host().SetActive(false);
    dimming._backgroundObject = shade.Host();
    dimming._backgroundObjectImage = shade;
    return dimming;
  }

  PanelManager& _panels = Layer("Panels").template Add<PanelManager>();
  PopupManager& _popups = Layer("Popups").template Add<PopupManager>();
  OverlayManager& _overlays = Layer("Overlays").template Add<OverlayManager>();
};

}  // namespace TollikNavigation
