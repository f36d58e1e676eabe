#include "app_services/push/one_signal_controller.h"

#include <nlohmann/json.hpp>

#include "engine/storage/assets.h"
#include "engine/storage/preferences.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo {
namespace {

using PushTemplate = OneSignalController::PushTemplate;

constexpr std::pair<PushTemplate, std::string_view> TemplateNames[] = {
    {PushTemplate::DailyRewardReady, "DailyRewardReady"},
    {PushTemplate::HourlyRewardReady, "HourlyRewardReady"},
    {PushTemplate::NewEnergyReady, "NewEnergyReady"},
    {PushTemplate::EnergyFull, "EnergyFull"},
    {PushTemplate::Test, "Test"},
};

constexpr std::string_view Weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
constexpr std::string_view Months[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};

}  // namespace

std::string OneSignalController::FormatSendAfter(DateTime utc) {
  const TimeSpan time = utc.TimeOfDay();
  const int64_t seconds = time.Ticks() / TimeSpan::TicksPerSecond;
  return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02}",
                     Weekdays[static_cast<size_t>(utc.Weekday())], utc.Day(),
                     Months[utc.Month() - 1], utc.Year(), seconds / 3600, seconds / 60 % 60,
                     seconds % 60);
}

void OneSignalController::LoadConfiguration() {
  const auto config = nlohmann::json::parse(Assets::Read(ConfigFile).value_or(""), nullptr, false);
  if (!config.is_object()) return _log.Error("The push service's configuration is missing.");
  _appId = config.value("appId", "");
  const nlohmann::json templates = config.value("templates", nlohmann::json::object());
  for (const auto& [kind, name] : TemplateNames) {
    if (templates.contains(name) && templates[name].is_string()) {
      _pushTemplates[kind] = templates[name].get<std::string>();
    }
  }
}

void OneSignalController::Initialize() {
  _log.Debug("Initialize One Signal");
  LoadConfiguration();
  _push.Init(_appId,
             {.PromptsAutomatically = false, .OpensLinksInApp = true, .ShowsInFocus = false});
  _push.NotificationReceived.Subscribe(this, &OneSignalController::HandleNotificationReceived);
  _push.NotificationOpened.Subscribe(this, &OneSignalController::HandleNotificationOpened);
  _push.IdsAvailable.Subscribe(this, &OneSignalController::IdsAvailable);
  GameClient::DailyRewardClaimed.Subscribe(this, &OneSignalController::OnDailyRewardClaimed);
  GameClient::HourlyRewardClaimed.Subscribe(this, &OneSignalController::OnHourlyRewardClaimed);
  GameClient::EnergyDecreased.Subscribe(this, &OneSignalController::OnEnergyDecreased);
  // While the account has no push ids, the switch goes back on, as the device registers anew.
  if (!RegisteredToPushNotification()) {
    RegisterForPushNotifications();
    SetSubscription(true);
  }
  if (RegisteredToPushNotification() && !Preferences::HasKey(PushRegisteredKey)) {
    RegisterForPushNotifications();
    SetSubscription(true);
  }
  _log.Debug("Initialize End One Signal");
}

bool OneSignalController::RegisteredToPushNotification() {
  return !Client::AccountInfo.PushUserId.empty() && !Client::AccountInfo.PushToken.empty();
}

bool OneSignalController::IsSubscribed() { return Preferences::GetInt(NotificationsKey, 1) == 1; }

void OneSignalController::SetIsSubscribed(bool isSubscribed) {
  Preferences::SetInt(NotificationsKey, isSubscribed ? 1 : 0);
}

void OneSignalController::SetSubscription(bool isSubscribed) {
  _log.Debug(std::string("Set subscription: ") + (isSubscribed ? "True" : "False"));
  SetIsSubscribed(isSubscribed);
  _push.SetSubscription(isSubscribed);
}

void OneSignalController::RegisterForPushNotifications() {
  if (!Preferences::GetFlag(PushRegisteredKey)) {
    _log.Debug("Register for push");
    _push.RegisterForPushNotifications();
    Preferences::SetFlag(PushRegisteredKey, true);
  }
  _push.RequestIds();
}

// The token stays out of the log.
void OneSignalController::IdsAvailable(const std::string& pushUserId,
                                       const std::string& pushToken) {
  _log.Debug("IdsAvailable: userId:" + pushUserId);
  if (pushUserId.empty() || pushToken.empty()) {
    return _log.Warning("Push info is INCOMPLETE! Do Not send to server");
  }
  if (const Handle<GameClient> client = Client::Game()) {
    client->SetPushInformation(pushUserId, pushToken);
  }
}

void OneSignalController::OnDailyRewardClaimed(OpResult result, const Reward* /*reward*/) {
  if (result == OpResult::Success) SchedulePushNotification(PushTemplate::DailyRewardReady, 24h);
}

void OneSignalController::OnHourlyRewardClaimed(OpResult result, const Reward* /*reward*/) {
  if (result != OpResult::Success) return;
  const auto minutes = std::chrono::minutes(Client::GameConfig.HourlyRewardInterval);
  SchedulePushNotification(PushTemplate::HourlyRewardReady, TimeSpan(minutes));
}

void OneSignalController::OnEnergyDecreased(OpResult /*result*/) {}

void OneSignalController::SchedulePushNotification(PushTemplate pushTemplate, TimeSpan delay) {
  const auto found = _pushTemplates.find(pushTemplate);
  if (!RegisteredToPushNotification() || found == _pushTemplates.end()) return;
  _log.Debug("Schedule notification");
  const platform::PushPost post{.TemplateId = found->second,
                                .IncludePlayerIds = {Client::AccountInfo.PushUserId},
                                .SendAfter = FormatSendAfter(Clock::UtcNow() + delay)};
  _push.PostNotification(post, Bind(this, [this] { _log.Debug("Push is scheduled"); }),
                         Bind(this, [this] { _log.Debug("Push CAN NOT be scheduled"); }));
}

void OneSignalController::HandleNotificationReceived(
    const platform::PushNotification& notification) {
  _log.Debug("NotificationReceived");
  _log.Debug("HandleNotificationReceived: " + notification.Body);
  _log.Debug("displayType: " + notification.DisplayType);
}

void OneSignalController::HandleNotificationOpened(
    const platform::PushNotification& /*notification*/) {}

}  // namespace zubo
