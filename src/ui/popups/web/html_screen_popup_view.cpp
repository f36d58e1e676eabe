#include "ui/popups/web/html_screen_popup_view.h"

#include "ui/popups/web/html_screen.h"

namespace zubo {

void HtmlScreenPopupView::OnCreate() {
  // A page closed from its own bar, or by itself, takes its frame with it.
  HTMLScreen::HTMLScreenClosed.Subscribe(this, [this](HTMLScreen::HTMLScreenType) {
    if (Host().IsActiveSelf()) Close();
  });
}

void HtmlScreenPopupView::Open(const zubo::PopupParams& params) {
  CloseCallback = params.CloseCallback;
  OpenCallback = params.OpenCallback;
  PopupView::Open(params);
}

}  // namespace zubo
