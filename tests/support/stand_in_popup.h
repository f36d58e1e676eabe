// A popup with nothing on it, put in place of a screen that a test opens only to see what happens
// around it. It keeps the params of each opening.
#pragma once

#include <memory>
#include <vector>

#include "ui/kit/kit.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/popup_view.h"

namespace zubo {

class StandInPopup : public PopupView {
 public:
  // Takes the place of the popup of `contentType` in the main scene.
  static StandInPopup& Define(zubo::ContentType contentType) {
    PopupManager& popups = *Nav::Popup();
    auto& view = kit::AddScreen<StandInPopup>(popups.Host(), NameOf(contentType));
    popups.Definitions[contentType] = view;
    return view;
  }

  void OpenPopup(const std::shared_ptr<PopupParams>& params) override {
    Opened.push_back(params);
    PopupView::OpenPopup(params);
  }

  std::vector<std::shared_ptr<PopupParams>> Opened;
};

}  // namespace zubo
