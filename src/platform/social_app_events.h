// What the game needs of the social network's app events: start its kit, mark the app as active,
// and log named events and purchases. Callbacks come on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics.h"

namespace platform {

class SocialAppEvents {
 public:
  SocialAppEvents() = default;
  SocialAppEvents(const SocialAppEvents&) = delete;
  SocialAppEvents& operator=(const SocialAppEvents&) = delete;
  virtual ~SocialAppEvents() = default;

  virtual bool IsInitialized() const = 0;
  // `onHideGame` is told whether the game shows while the kit's own screens come and go.
  virtual void Init(std::function<void()> onInitialized,
                    std::function<void(bool /*isGameShown*/)> onHideGame) = 0;
  virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void LogPurchase(float amount, const std::string& currency) = 0;
};

}  // namespace platform
