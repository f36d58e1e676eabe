// The service kit's per-component logger. It has a switch of its own, apart from the game's.
#pragma once

#include <string>
#include <string_view>

#include "foundation/log/qen_log.h"

namespace TollikLog {

using zubo::DebugLevels;

class TolLog {
 public:
  // While this is off, the kit prints nothing. The game never turns it on.
  static inline bool IsDebugModeOn = false;

  TolLog(std::string componentName, DebugLevels debugLevel)
      : _printer(std::move(componentName), debugLevel) {}

  DebugLevels DebugLevel() const { return _printer.DebugLevel(); }
  std::string ComponentName() const { return _printer.ComponentName(); }
  void SetComponentName(std::string name) { _printer.SetComponentName(std::move(name)); }

  // Unlike the game's, these debug lines go to the warning channel.
  void Debug(std::string_view log, std::string_view prefix = {}) const;
  void Info(std::string_view log, std::string_view prefix = {}) const;
  void Warning(std::string_view log, std::string_view prefix = {}) const;
  void Error(std::string_view log, std::string_view prefix = {}) const;

  // Prints whatever the logger's level is, as long as the switch is on.
  void ShowLog(std::string_view log, DebugLevels debugLevel, std::string_view prefix = {}) const;

 private:
  void ShowIfDue(std::string_view log, DebugLevels level, std::string_view prefix) const;

  zubo::QenLog _printer;
};

}  // namespace TollikLog
