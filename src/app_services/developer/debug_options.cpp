/*
 * Builds the list of options for the developer console and carries them out. Each option is either
 * an action or a value with a reader and perhaps a writer, and the console deals in text, so
 * writers parse what they get. Values of the account are read from the client's local copy but
 * changed by a request to the server, so a new value does not show until that copy is updated.
 * Most methods do nothing when the client, popups or controller they need is absent.
 */
#include "app_services/developer/debug_options.h"

#include "app_services/push/one_signal_controller.h"
#include "app_services/social/facebook_controller.h"
#include "app_services/social/game_services_controller.h"
#include "engine/core/parse_number.h"
#include "engine/device/device.h"
#include "engine/net/download_cache.h"
#include "engine/storage/preferences.h"
#include "foundation/coroutine_controller.h"
#include "progression/account_conversion_controller.h"
#include "race/campaign/campaign_character_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using Kind = platform::DeveloperOption::Kind;
// Upper bound for the campaign level that can be requested from here.
constexpr int HighestLevel = 60;

// The writers of truth values compare with "True" exactly, so the two have to stay in step.
std::string TextOf(bool value) { return value ? "True" : "False"; }

// The writers pass the present value as the fallback, so text that is not a number leaves the
// setting as it was.
int NumberOf(const std::string& text, int fallback) {
  const std::optional<int> number = ParseNumber<int>(text);
  return number.value_or(fallback);
}

// Looked up at each use, and null when there is no root object or it has no such component.
OneSignalController* Push() {
  ZuBo* root = ZuBo::Instance();
  return root ? root->Host().Find<OneSignalController>() : nullptr;
}

}  // namespace

void DebugOptions::OnStart() { _console.Register(Options()); }

std::vector<platform::DeveloperOption> DebugOptions::Options() {
  // Takes a pointer to a member function, so an entry in the list below needs just a category, a
  // label and the method.
  const auto action = [this](std::string category, std::string name, void (DebugOptions::*run)()) {
    return platform::DeveloperOption{.Category = std::move(category),
                                     .DisplayName = std::move(name),
                                     .Type = Kind::Action,
                                     .Run = Bind(this, [this, run] { (this->*run)(); })};
  };
  // The console outlives the scene, so each option checks that the options are still there.
  const Handle<DebugOptions> self(this);
  // Without a writer, Write stays empty and the option can only be read. Once the options are
  // gone, reading gives an empty text and writing does nothing.
  const auto shown = [self](std::string category, std::string name, Kind kind,
                            std::function<std::string()> read,
                            std::function<void(const std::string&)> write = {}) {
    platform::DeveloperOption option{
        .Category = std::move(category),
        .DisplayName = std::move(name),
        .Type = kind,
        .Read = [self, read = std::move(read)] { return self ? read() : std::string(); }};
    if (write) {
      option.Write = [self, write = std::move(write)](const std::string& text) {
        if (self) write(text);
      };
    }
    return option;
  };
  return {
      action("PushNotification", "RegisterPush", &DebugOptions::RegisterPush),
      action("PushNotification", "SendTestNotification", &DebugOptions::SendTestNotification),
      shown(
          "Account", "PvP Badges", Kind::Number, [this] { return std::to_string(PvpBadges()); },
          [this](const std::string& text) { SetPvpBadges(NumberOf(text, PvpBadges())); }),
      shown(
          "Account", "MaxAchivedLevel", Kind::Number, [this] { return std::to_string(Level()); },
          [this](const std::string& text) { SetLevel(NumberOf(text, Level())); }),
      shown(
          "Account", "Player Level", Kind::Number, [this] { return std::to_string(PlayerLevel()); },
          [this](const std::string& text) { SetPlayerLevel(NumberOf(text, PlayerLevel())); }),
      shown("Account", "AccountType", Kind::Text, [this] { return AccountTypeName(); }),
      action("Account", "ResetDaily", &DebugOptions::ResetDaily),
      action("Account", "Delete Account", &DebugOptions::DeleteAccount),
      shown(
          "Device", "Set Ip", Kind::Text, [this] { return Ip(); },
          [this](const std::string& text) { SetIp(text); }),
      shown(
          "Device", "Set Port", Kind::Number, [this] { return std::to_string(Port()); },
          [this](const std::string& text) { SetPort(NumberOf(text, Port())); }),
      action("Device", "Clear Stored Settings", &DebugOptions::ClearStoredSettings),
      action("Device", "Clear Bundle Cache", &DebugOptions::ClearABCache),
      shown("Game Services", "GameServiceId", Kind::Text,
            [] { return Client::PlayerProfile.GameServiceUserId; }),
      shown("Game Services", "LoggedIn", Kind::Truth,
            [] {
              // A missing controller is shown as "False", the same as not being signed in.
              const auto gameServices = ZuBo::Instance()->GameServicesController;
              return TextOf(gameServices && gameServices->IsSignedIn());
            }),
      shown("Facebook", "IsLoggedIn", Kind::Truth,
            [] {
              const auto facebook = ZuBo::Instance()->FacebookController;
              return TextOf(facebook && facebook->IsCorrectUser());
            }),
      shown("Facebook", "PlatformUserId", Kind::Text,
            [] { return Client::PlayerProfile.PlatformUserId; }),
      action("Misc", "Open Rename Popup", &DebugOptions::OpenRenamePopup),
      action("Misc", "ForceUpdateTest", &DebugOptions::ForceUpdateTest),
      action("Misc", "MaintenancePopup", &DebugOptions::MaintenanceTest),
      shown(
          "Misc", "IsDebugModeOn", Kind::Truth, [this] { return TextOf(IsDebugModeOn()); },
          [this](const std::string& text) { SetIsDebugModeOn(text == "True"); }),
      shown(
          "Cheat", "GodMode", Kind::Truth, [this] { return TextOf(GodMode()); },
          [this](const std::string& text) { SetGodMode(text == "True"); }),
  };
}

void DebugOptions::RegisterPush() {
  if (OneSignalController* push = Push()) push->RegisterForPushNotifications();
}

void DebugOptions::SendTestNotification() {
  if (OneSignalController* push = Push()) {
    push->SchedulePushNotification(OneSignalController::PushTemplate::Test, 1min);
  }
}

// Subscribes before sending the request, so that the answer finds its listener. The popup is
// opened from there, not from here.
void DebugOptions::ResetDaily() {
  Log::Info("Resetting Daily!");
  GameClient::DailyRewardResetted.Subscribe(this, &DebugOptions::OnDailyRewardResetted);
  if (const auto client = Client::Game()) client->ResetDailyReward();
}

void DebugOptions::OnDailyRewardResetted() {
  // Dropped at the first answer, so that later resets do not open the popup from here again.
  GameClient::DailyRewardResetted.Unsubscribe(this, &DebugOptions::OnDailyRewardResetted);
  if (const auto popups = Nav::Popup()) {
    popups->Register(ContentType::DailyRewardPopup, NavigationType::Stack);
  }
}

// The game restarts a second later, on whatever account the server then gives.
void DebugOptions::DeleteAccount() {
  Log::Info("Deleting the account from the developer options.");
  _console.Close();
  if (const auto facebook = ZuBo::Instance()->FacebookController) facebook->Logout(false);
  if (const auto client = Client::Game()) client->DeleteAccount();
  // Runs on the shared coroutine controller and captures nothing, so it does not depend on this
  // component. The root is looked up again when the second is over, as it may have gone by then.
  CoroutineController::DoAfterGivenTime(1, Forever, [] {
    ZuBo* root = ZuBo::Instance();
    if (root && root->AccountConversionController) root->AccountConversionController->RestartGame();
  });
}

// This takes the stored address and port with it, after which Ip and Port fall back on their
// defaults.
void DebugOptions::ClearStoredSettings() { Preferences::DeleteAll(); }

void DebugOptions::ClearABCache() {
  DownloadCache::Clear();
  // The game closes so that its next start begins with an empty cache.
  Device::Quit();
}

void DebugOptions::OpenRenamePopup() {
  if (const auto popups = Nav::Popup()) {
    popups->Register(ContentType::RenameCharacterPopup, NavigationType::Stack);
  }
}

void DebugOptions::ForceUpdateTest() {
  if (const auto popups = Nav::Popup()) popups->Open(UpdateRequiredPopupParams(0));
}

// Works as a switch: it closes the maintenance popup if that is the active one, and opens it
// otherwise.
void DebugOptions::MaintenanceTest() {
  const auto popups = Nav::Popup();
  if (!popups) return;
  const Handle<PopupView> active = popups->ActivePopupView();
  if (active && active->ContentType == ContentType::MaintenancePopup) {
    return popups->Close(ContentType::MaintenancePopup);
  }
  popups->Open(ContentType::MaintenancePopup, NavigationType::Stack);
}

int DebugOptions::PvpBadges() const { return Client::AccountInfo.Resource.Currency.Pvp; }

// The request carries all the resources at once, so the others are sent back as they are held now
// and only the badges differ.
void DebugOptions::SetPvpBadges(int value) {
  Log::Info("Setting player pvp badges to {}", value);
  const Resource& held = Client::AccountInfo.Resource;
  if (const auto client = Client::Game()) {
    client->DebugUpdateResource(held.Currency.Soft, held.Currency.Hard, value, held.Energy,
                                held.EnergyRefillCount);
  }
}

// As a uint8_t it still shows as a number in the list, since std::to_string widens it to int.
uint8_t DebugOptions::Level() const { return Client::AccountInfo.MaxAchievedLevel(); }

void DebugOptions::SetLevel(int value) {
  Log::Info("Setting player max achived level to {}", value);
  if (const auto client = Client::Game()) {
    // Kept within 1 and HighestLevel: 0 is sent as 1, and 75 as 60.
    client->UpdateCampaignProgresses(std::clamp(value, 1, HighestLevel));
  }
}

uint8_t DebugOptions::PlayerLevel() const { return Client::PlayerProfile.Level; }

void DebugOptions::SetPlayerLevel(int value) {
  Log::Info("Setting player level to {}", value);
  if (const auto client = Client::Game()) {
    // Clamped before the cast, which would otherwise wrap: 300 is sent as 255, where the cast
    // alone would make it 44.
    client->UpdatePlayerLevel(static_cast<uint8_t>(std::clamp(value, 0, 255)));
  }
}

std::string DebugOptions::AccountTypeName() const {
  return NameOf(Client::AccountInfo.AccountType);
}

// Reading stores nothing, so that discovery stays as it was.
std::string DebugOptions::Ip() const {
  return Preferences::HasKey("Ip") ? Preferences::GetString("Ip") : std::string(TesterServerIp);
}

void DebugOptions::SetIp(const std::string& value) { Preferences::SetString("Ip", value); }

// The default is only returned, not stored, as with the address above.
int DebugOptions::Port() const { return Preferences::GetInt("Port", DefaultPort); }

void DebugOptions::SetPort(int value) { Preferences::SetInt("Port", value); }

bool DebugOptions::IsDebugModeOn() const { return QenLog::IsDebugModeOn; }

// A static flag of the log class, so it is not tied to this component or to one logger.
void DebugOptions::SetIsDebugModeOn(bool value) { QenLog::IsDebugModeOn = value; }

// Asks the character instead of looking at _godMode, so it shows the state that the race really
// has. Outside a campaign, without a character, it is "False".
bool DebugOptions::GodMode() const {
  const ZuBo* root = ZuBo::Instance();
  const CampaignCharacterController* character =
      root && root->CampaignController ? root->CampaignController->CharacterController() : nullptr;
  return character && character->IsInGodMode();
}

void DebugOptions::SetGodMode(bool value) {
  // Lets go of the earlier hold first. That is all it takes to switch the mode off, and it keeps a
  // repeated switching on from holding the status twice.
  _godMode = {};
  if (!value) return;
  ZuBo* root = ZuBo::Instance();
  CampaignCharacterController* character =
      root && root->CampaignController ? root->CampaignController->CharacterController() : nullptr;
  // The hold is taken on the character of this moment; without one, nothing is kept for later.
  if (character) _godMode = character->Statuses().Hold(RacerStatus::GodMode);
}

}  // namespace zubo
