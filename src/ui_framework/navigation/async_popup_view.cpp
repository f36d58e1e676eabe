/*
 * Puts a wait for content in front of the usual opening of a popup. OpenPopup keeps the request
 * and starts Prepare, which raises the loading overlay, awaits InitializeContent and then closes
 * the overlay. The overlay's Closed event leads to the base class's OpenPopup, so the popup
 * appears after the overlay has gone.
 */
#include "ui_framework/navigation/async_popup_view.h"

#include "foundation/coroutine_controller.h"
#include "ui_framework/navigation/loading_overlay.h"
#include "ui_framework/navigation/navigation_links.h"

namespace zubo {
namespace {

LoadingOverlay& Overlay() { return *NavigationLinks::Current()->InGameLoadingOverlay; }

}  // namespace

void AsyncPopupView::OpenPopup(const std::shared_ptr<zubo::PopupParams>& params) {
  _contentInitialized = false;
  _popupOpened = false;
  PopupParams = params;
  // Taken now, so that the opener hears of a close that comes before the popup has shown.
  CloseCallback = PopupParams->CloseCallback;
  // Opening again during a wait drops the earlier preparation, so that two never run at once.
  _preparing.Stop();
  _preparing = CoroutineController::Instance().StartChildCoroutine(Prepare());
}

Routine AsyncPopupView::Prepare() {
  if (OpenLoading) Overlay().Open();
  co_await InitializeContent();
  // Reading the flag also clears it, so an abandoned opening does not spoil the next one.
  if (std::exchange(_isAbandoned, false)) {
    ClosePopup();
    co_return;
  }
  _contentInitialized = true;
  // Something else may have closed the overlay meanwhile, and then it raises nothing.
  if (OpenLoading && Overlay().IsOpen()) {
    Overlay().Closed.Subscribe(this, &AsyncPopupView::OnLoadingPopupClosed);
  } else {
    OnLoadingPopupClosed();
  }
  Overlay().Close();
}

void AsyncPopupView::OnLoadingPopupClosed() {
  // Without this, a later close of the shared overlay would open the popup again.
  Overlay().Closed.Unsubscribe(this, &AsyncPopupView::OnLoadingPopupClosed);
  if (_contentInitialized) PopupView::OpenPopup(PopupParams);
}

Routine AsyncPopupView::InitializeContent() { co_await NextFrame(); }

void AsyncPopupView::OnOpened() {
  PopupView::OnOpened();
  _popupOpened = true;
}

void AsyncPopupView::CloseButtonClicked() {
  if (_popupOpened) PopupView::CloseButtonClicked();
}

void AsyncPopupView::ClosePopup() {
  // Comes before the overlay is closed: content may be ready with the overlay still closing, and
  // its event would then open a popup that was just closed.
  Overlay().Closed.Unsubscribe(this, &AsyncPopupView::OnLoadingPopupClosed);
  if (!_contentInitialized) {
    _preparing.Stop();
    Overlay().Close();
  }
  Close();
}

}  // namespace zubo
