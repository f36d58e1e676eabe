// The popup that frames a web page: it carries the page's open and close callbacks through the
// popup queue, and closes with the page.
#pragma once

#include "ui_framework/navigation/popup_view.h"

namespace zubo {

class HtmlScreenPopupView : public PopupView {
 public:
  static HtmlScreenPopupView& Build(Object& parent);

  void Open(const zubo::PopupParams& params) override;

 private:
  void OnCreate() override;
};

}  // namespace zubo
