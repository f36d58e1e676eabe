// What the game needs of the push service: start it, register the device, learn the device's push
// ids, switch pushes on and off, and post a push to be sent later. Answers come on the main
// thread, never inside the call that asked for them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace platform {

struct PushSettings {
  bool PromptsAutomatically = false;
  // Notifications open their addresses inside the app.
  bool OpensLinksInApp = true;
  // A push that arrives while the game has the focus is not shown.
  bool ShowsInFocus = false;
};

struct PushNotification {
  std::string Body;
  std::string DisplayType;
};

// A push to be sent: its template, its receivers and when.
struct PushPost {
  std::string TemplateId;
  std::vector<std::string> IncludePlayerIds;
  std::string SendAfter;
};

class Push {
 public:
  Push() = default;
  Push(const Push&) = delete;
  Push& operator=(const Push&) = delete;
  virtual ~Push() = default;

  virtual void Init(const std::string& appId, const PushSettings& settings) = 0;
  virtual void RegisterForPushNotifications() = 0;
  // The answer comes through `IdsAvailable`.
  virtual void RequestIds() = 0;
  virtual void SetSubscription(bool isSubscribed) = 0;
  virtual void PostNotification(const PushPost& post, std::function<void()> onSuccess,
                                std::function<void()> onFailure) = 0;

  // The device's push user id and its token, either of them empty while unknown.
  engine::Event<const std::string&, const std::string&> IdsAvailable;
  engine::Event<const PushNotification&> NotificationReceived;
  engine::Event<const PushNotification&> NotificationOpened;
};

}  // namespace platform
