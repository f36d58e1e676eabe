/*
 * Opens a popup in two stages, with a timer and a preparation running side by side. When the
 * preparation ends first, it stops the timer, has the loading overlay closed and opens the view
 * once that overlay reports closed. When the timer ends first, the popup is closed without having
 * been opened. One flag records that the content is ready, and another keeps the close button
 * without effect until the view has opened.
 */
#include "service_kit/navigation/models/async_popup_view.h"

#include "engine/core/type_name.h"
#include "service_kit/navigation/nav.h"

namespace TollikNavigation::Models {
namespace {

// In seconds. The clock is read at this interval, so a popup may close slightly after its limit.
constexpr float TimerPeriod = 0.1f;

}  // namespace

// Keys are the routine's class and name, so that one kind of popup prepares once at a time.
std::string AsyncPopupView::WaitTimerKey() const { return "AsyncPopupViewWaitTimer"; }
std::string AsyncPopupView::PreparationKey() const {
  return TypeName(typeid(*this)) + "InitializeContent";
}

bool AsyncPopupView::OpenPopup(const std::shared_ptr<Models::PopupParams>& params) {
  // The same view object is used for each opening, so the flags of the last one are cleared first.
  _contentInitialized = false;
  _popupOpened = false;
  auto asyncParams = std::dynamic_pointer_cast<AsyncPopupParams>(params);
  // Plain params, which must not be null, are copied into async ones without a time limit; the
  // default loading overlay then applies to them too.
  PopupParams = asyncParams
                    ? asyncParams
                    : std::make_shared<AsyncPopupParams>(*params, AsyncPopupParams::NoTimeLimit);
  Initialize(PopupParams);
  // Checked before the overlay and the coroutines start, so a refusal has only the view itself to
  // close.
  if (!CheckRequiredConditions(asyncParams)) {
    Close();
    return false;
  }
  if (PopupParams->ShowLoadingOverlay) {
    if (OverlayManager* overlays = Nav::Overlay()) {
      overlays->Open(std::make_shared<OverlayParams>(PopupParams->LoadingOverlayContentType, false,
                                                     false, false));
    }
  }
  // A limit of 10 puts the deadline ten seconds from now. Without a limit the deadline is the
  // largest date, and the timer runs until it is stopped.
  _toBeClosedAt = PopupParams->WaitTimeInSeconds == AsyncPopupParams::NoTimeLimit
                      ? DateTime::MaxValue()
                      : Clock::UtcNow() + TimeSpan::FromSeconds(PopupParams->WaitTimeInSeconds);
  CoroutineController::StartCoroutine(WaitTimer(), WaitTimerKey());
  CoroutineController::StartCoroutine(
      InitializeContent(), PreparationKey(), false,
      Bind(this, [this](bool isStopped) { OnPreparationFinished(isStopped); }));
  return true;
}

Routine AsyncPopupView::WaitTimer() {
  while (_toBeClosedAt >= Clock::UtcNow()) co_await RealSeconds(TimerPeriod);
  _log.Info("Waiting timer has finished. Closing popup!");
  ClosePopup();
}

bool AsyncPopupView::CheckRequiredConditions(const std::shared_ptr<AsyncPopupParams>& /*params*/) {
  return true;
}

Routine AsyncPopupView::InitializeContent() { co_await NextFrame(); }

void AsyncPopupView::OnPreparationFinished(bool isStopped) {
  // A stopped preparation means the popup was given up, so it must not go on to open the view.
  if (isStopped) return;
  CoroutineController::StopCoroutine(WaitTimerKey());
  _contentInitialized = true;
  OverlayManager* overlays = Nav::Overlay();
  if (PopupParams->ShowLoadingOverlay && overlays && overlays->ActiveView()) {
    // Subscribed before the close, so that an overlay that closes at once is not missed.
    overlays->Closed.Subscribe(this, &AsyncPopupView::OnLoadingClosed);
    overlays->Close();
    return;
  }
  // With no overlay to wait for, the popup's own loading key is passed so that the check on the
  // key lets it through.
  OnLoadingClosed(PopupParams->LoadingOverlayContentType);
}

void AsyncPopupView::OnLoadingClosed(const std::string& contentType) {
  // Another overlay's closing is ignored and the subscription stays.
  if (contentType != PopupParams->LoadingOverlayContentType) return;
  DetachFromOverlays();
  // The popup may have been closed while the loading overlay was going away; the cleared flag then
  // keeps it shut.
  if (!_contentInitialized) return;
  Open(std::static_pointer_cast<Models::PopupParams>(PopupParams));
  SetCloseButtonVisibility(false);
  OpeningAnimation();
}

void AsyncPopupView::DetachFromOverlays() {
  if (OverlayManager* overlays = Nav::Overlay()) {
    overlays->Closed.Unsubscribe(this, &AsyncPopupView::OnLoadingClosed);
  }
}

void AsyncPopupView::ClosePopup() {
  // Until the content is ready, the running coroutines and the loading overlay have to be ended
  // along with the view.
  if (!_contentInitialized) {
    for (const std::string& key : {PreparationKey(), WaitTimerKey()}) {
      if (CoroutineController::IsCoroutineRunning(key)) CoroutineController::StopCoroutine(key);
    }
    if (OverlayManager* overlays = Nav::Overlay()) overlays->Close();
  }
  Close();
  _contentInitialized = false;
}

void AsyncPopupView::CloseButtonClicked() {
  if (_popupOpened) PopupView::CloseButtonClicked();
}

void AsyncPopupView::OnOpened() {
  PopupView::OnOpened();
  _popupOpened = true;
}

}  // namespace TollikNavigation::Models
