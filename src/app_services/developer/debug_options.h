// The options that the developer console shows to testers: read-outs of the account, switches for
// logging and god mode, server commands that change the account (which only a backend that allows
// tester operations carries out), the stored server address, and shortcuts that open popups or
// clear local data.
#pragma once

#include "foundation/prelude.h"
#include "platform/developer_console.h"
#include "race/character/racer_statuses.h"

namespace zubo {

class DebugOptions final : public Component {
 public:
  // Shown for "Ip" while none is stored: the testers' own server.
  static constexpr std::string_view TesterServerIp = "127.0.0.1";
  static constexpr int DefaultPort = 5000;

  explicit DebugOptions(platform::DeveloperConsole& console) : _console(console) {}

  // What the console lists, in its order.
  std::vector<platform::DeveloperOption> Options();

  // Actions.
  void RegisterPush();
  void SendTestNotification();
  void ResetDaily();
  void DeleteAccount();
  void ClearStoredSettings();
  void ClearABCache();
  void OpenRenamePopup();
  void ForceUpdateTest();
  void MaintenanceTest();

  // Properties.
  int PvpBadges() const;
  void SetPvpBadges(int value);
  uint8_t Level() const;
  void SetLevel(int value);
  uint8_t PlayerLevel() const;
  void SetPlayerLevel(int value);
  std::string AccountTypeName() const;
  std::string Ip() const;
  void SetIp(const std::string& value);
  int Port() const;
  void SetPort(int value);
  bool IsDebugModeOn() const;
  void SetIsDebugModeOn(bool value);
  bool GodMode() const;
  void SetGodMode(bool value);

 private:
  void OnStart() override;
  void OnDailyRewardResetted();

  platform::DeveloperConsole& _console;
  StatusHold _godMode;
};

}  // namespace zubo
