// Connects the game to the push service: it registers the device once, hands the device's push ids
// to the game server, keeps the player's notification switch, and asks the service to call the
// player back when a claimed daily or hourly reward is ready again.
#pragma once

#include <map>

#include "foundation/prelude.h"
#include "models/enums/op_result.h"
#include "platform/push.h"

namespace zubo {

struct Reward;

class OneSignalController final : public Component {
 public:
  enum class PushTemplate : uint8_t {
    DailyRewardReady = 0,
    HourlyRewardReady = 1,
    NewEnergyReady = 2,
    EnergyFull = 3,
    Test = 4,
  };

  static constexpr std::string_view NotificationsKey = "Notifications";
  static constexpr std::string_view PushRegisteredKey = "pushRegistered";
  // The push service's account, with one template for each kind of push.
  static constexpr std::string_view ConfigFile = "config/push.json";

  explicit OneSignalController(platform::Push& push) : _push(push) {}

  // Once, by the root object at its creation.
  void Initialize();

  static bool RegisteredToPushNotification();
  static bool IsSubscribed();
  static void SetIsSubscribed(bool isSubscribed);
  void SetSubscription(bool isSubscribed);
  void RegisterForPushNotifications();
  void SchedulePushNotification(PushTemplate pushTemplate, TimeSpan delay);

  // The push service's template ids, by kind.
  const std::map<PushTemplate, std::string>& PushTemplates() const { return _pushTemplates; }
  // "Friday, 18 December 2026 09:30:00", as the push service reads it.
  static std::string FormatSendAfter(DateTime utc);

 private:
  void LoadConfiguration();
  void OnDailyRewardClaimed(OpResult result, const Reward* reward);
  void OnHourlyRewardClaimed(OpResult result, const Reward* reward);
  void OnEnergyDecreased(OpResult result);
  void HandleNotificationReceived(const platform::PushNotification& notification);
  void HandleNotificationOpened(const platform::PushNotification& notification);
  void IdsAvailable(const std::string& pushUserId, const std::string& pushToken);

  platform::Push& _push;
  std::string _appId;
  std::map<PushTemplate, std::string> _pushTemplates;
  const QenLog _log{"OneSignalController", DebugLevels::Debug};
};

}  // namespace zubo
