/*
 * Queues requests for banners and opens them one after another, at the end of a frame. `Register`
 * and `ContentClosed` both start `OpenWhenAllowed`, which is how the queue drains: every banner
 * that closes triggers the check for the next. If the screen in front is blacklisted, the routine
 * ends and leaves subscriptions behind that start it again once that screen changes. `Open`
 * bypasses both the queue and the blacklist.
 */
#include "ui_framework/navigation/notification_manager.h"

#include "foundation/coroutine_controller.h"
#include "ui_framework/nav.h"

namespace zubo {

void NotificationManager::Register(ContentType contentType, LocationType locationType,
                                   float openingTime, float closingTime, float duration,
                                   NavigationType navigationType) {
  Register(NotificationParams(contentType, locationType, openingTime, closingTime, duration,
                              navigationType));
}

void NotificationManager::Register(Request<NotificationParams> params) {
  // Raised before the request is queued, so a listener does not find it there yet.
  IncomingNotificationScreen.Raise();
  if (params->NavigationType == NavigationType::Stack) {
    _waitStackQueue.Push(std::move(params));
  } else {
    _waitStackQueue.Enqueue(std::move(params));
  }
  StartOpenRoutine();
}

NotificationView* NotificationManager::Open(ContentType contentType, LocationType locationType,
                                            float openingTime, float closingTime, float duration,
                                            NavigationType navigationType) {
  return Open(NotificationParams(contentType, locationType, openingTime, closingTime, duration,
                                 navigationType));
}

NotificationView* NotificationManager::Open(Request<NotificationParams> params) {
  auto* view = dynamic_cast<NotificationView*>(Initialize(params));
  if (view) view->OpenNotification(std::move(params));
  return view;
}

void NotificationManager::Close(ContentType contentType) {
  // With nothing active the key is not compared, and the call goes through to the base class all
  // the same.
  if (!ActiveView() || ActiveType() == contentType) return Close();
  _log.Warning("Notification is NOT active: " + NameOf(contentType));
}

void NotificationManager::Close() {
  ContentManagerBase::Close();
  if (const auto view = ActiveNotificationView()) view->CloseNotification();
}

void NotificationManager::CloseButtonClicked() {
  if (const auto view = ActiveNotificationView()) view->CloseButtonClicked();
}

Handle<NotificationView> NotificationManager::ActiveNotificationView() const {
  return dynamic_cast<NotificationView*>(ActiveView().Get());
}

void NotificationManager::ContentClosed(bool isSuccess) {
  ContentManagerBase::ContentClosed(isSuccess);
  StartOpenRoutine();
}

// Several routines may be pending in one frame. After two calls of `Register`, the first routine
// opens a banner and the second stops at the `ActiveView` test; the other request then waits for
// `ContentClosed`.
void NotificationManager::StartOpenRoutine() {
  CoroutineController::Instance().StartChildCoroutine(OpenWhenAllowed());
}

Routine NotificationManager::OpenWhenAllowed() {
  co_await EndOfFrame();
  if (ActiveView()) co_return;
  if (_waitStackQueue.Count() == 0) co_return AllNotificationsClosed.Raise();

  // Must come before `_frontScreen` is overwritten, as that handle is needed to find the old
  // subscription.
  StopWatchingScreen();
  const bool isPopupInFront = static_cast<bool>(Nav::Popup()->ActiveView());
  const ContentManagerBase& front =
      isPopupInFront ? static_cast<ContentManagerBase&>(*Nav::Popup()) : *Nav::Panel();
  _frontScreen = front.ActiveView();
  if (_frontScreen && BlacklistDefinitions.contains(front.ActiveType())) {
    _frontScreen->Closed.Subscribe(this, &NotificationManager::OnActiveViewClosed);
    // A popup can come up over a blacklisted panel without the panel closing, and that too changes
    // which screen is in front.
    if (!isPopupInFront) Nav::Popup()->Opened.Subscribe(this, &NotificationManager::OnPopupOpened);
  } else if (!Open(_waitStackQueue.Pop())) {
    // The refused request is already out of the queue. No banner opened, so no `ContentClosed`
    // will follow, and the next request needs a start of its own.
    StartOpenRoutine();
  }
}

void NotificationManager::StopWatchingScreen() {
  Nav::Popup()->Opened.Unsubscribe(this, &NotificationManager::OnPopupOpened);
  if (_frontScreen)
    _frontScreen->Closed.Unsubscribe(this, &NotificationManager::OnActiveViewClosed);
}

void NotificationManager::OnActiveViewClosed() {
  StopWatchingScreen();
  StartOpenRoutine();
}

void NotificationManager::OnPopupOpened() { OnActiveViewClosed(); }

}  // namespace zubo
