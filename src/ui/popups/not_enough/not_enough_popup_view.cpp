#include "ui/popups/not_enough/not_enough_popup_view.h"

#include "ui_framework/nav.h"

namespace zubo {

void NotEnoughPopupView::TakeDetour(Request<PopupParams> detour, Request<PopupParams> comeBack) {
  comeBack->CloseCallback = CloseCallback;
  comeBack->PassCallbackToOpeningPopup = CarryCallback;
  if (CarryCallback) CleanCloseCallback();
  detour->CloseCallback = [comeBack = std::move(comeBack)](bool isSuccess) {
    if (!isSuccess) return Nav::Popup()->Register(comeBack);
    if (comeBack->PassCallbackToOpeningPopup && comeBack->CloseCallback)
      comeBack->CloseCallback(true);
  };
  Nav::Popup()->Register(std::move(detour));
  Dismiss();
}

void NotEnoughPopupView::Dismiss() { Nav::Popup()->Close(ContentType); }

}  // namespace zubo
