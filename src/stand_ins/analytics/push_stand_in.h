// Stands in for the push service: it registers the device, tells its push ids after a frame, keeps
// the switch, and takes pushes to be sent later, each recorded. The token is never written down.
#pragma once

#include "foundation/prelude.h"
#include "platform/push.h"
#include "stand_ins/stand_in_recorder.h"

namespace zubo {

class PushStandIn final : public Component, public platform::Push {
 public:
  void Init(const std::string& appId, const platform::PushSettings& settings) override;
  void RegisterForPushNotifications() override;
  void RequestIds() override;
  void SetSubscription(bool isSubscribed) override;
  void PostNotification(const platform::PushPost& post, std::function<void()> onSuccess,
                        std::function<void()> onFailure) override;

  bool IsSubscribed() const { return _isSubscribed; }
  const StandInRecorder& Recorder() const { return _recorder; }

 private:
  StandInRecorder _recorder{"push"};
  bool _isSubscribed = true;
};

}  // namespace zubo
