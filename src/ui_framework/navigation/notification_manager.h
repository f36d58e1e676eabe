// Shows one notification at a time, and holds them back while certain screens are in front.
#pragma once

#include <set>

#include "foundation/collections/stack_queue.h"
#include "ui_framework/navigation/content_manager_base.h"
#include "ui_framework/navigation/notification_view.h"

namespace zubo {

class NotificationManager : public ContentManagerBase {
 public:
  void Register(ContentType contentType, LocationType locationType, float openingTime,
                float closingTime, float duration, NavigationType navigationType);
  void Register(Request<NotificationParams> params);

  // These open at once. Null for an unknown key.
  NotificationView* Open(ContentType contentType, LocationType locationType, float openingTime,
                         float closingTime, float duration, NavigationType navigationType);
  NotificationView* Open(Request<NotificationParams> params);

  // Closes the active notification only if it has this key.
  void Close(ContentType contentType);
  void Close() override;
  void CloseButtonClicked();
  void EmptyQueue() { _waitStackQueue.Clear(); }

  Handle<NotificationView> ActiveNotificationView() const;

  // The panels and popups during which notifications wait.
  std::set<ContentType> BlacklistDefinitions;

  Event<> IncomingNotificationScreen;
  Event<> AllNotificationsClosed;

 protected:
  void ContentClosed(bool isSuccess) override;

 private:
  void StartOpenRoutine();
  Routine OpenWhenAllowed();
  void StopWatchingScreen();
  void OnActiveViewClosed();
  void OnPopupOpened();

  const QenLog _log{"NotificationManager", DebugLevels::Debug};
  StackQueue<Request<NotificationParams>> _waitStackQueue;
  // The screen that was in front at the last check.
  Handle<ContentBase> _frontScreen;
};

}  // namespace zubo
