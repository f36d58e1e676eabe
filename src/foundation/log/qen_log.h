// The logger that each component owns, with the component's name and the least level it prints.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace zubo {

enum class DebugLevels : int32_t {
  None = 0,
  Debug = 5,
  Info = 10,
  Warning = 20,
  Exception = 30,
  Error = 40,
  Special = 50,
};

// By convention `prefix` is the name of the calling method, or nothing.
class QenLog {
 public:
  // While this is off, no logger prints anything.
  static inline std::atomic<bool> IsDebugModeOn = false;

  QenLog(std::string componentName, DebugLevels debugLevel)
      : _componentName(std::move(componentName)), _debugLevel(debugLevel) {}

  DebugLevels DebugLevel() const { return _debugLevel; }
  // In square brackets and followed by a blank; empty if there is no name.
  std::string ComponentName() const;
  void SetComponentName(std::string name) { _componentName = std::move(name); }

  void Debug(std::string_view log, std::string_view prefix = {}) const;
  void Info(std::string_view log, std::string_view prefix = {}) const;
  void Warning(std::string_view log, std::string_view prefix = {}) const;
  void Exception(std::string_view log, std::string_view prefix = {}) const;
  void Error(std::string_view log, std::string_view prefix = {}) const;
  // Printed only by a logger whose level is exactly `Special`.
  void Special(std::string_view log, std::string_view prefix = {}) const;
  // An error tagged with the number of a crash report.
  void Crashlytics(int id, std::string_view log, std::string_view prefix = {}) const;
  // Prints whatever the switch and the logger's level are.
  void ShowLog(std::string_view log, DebugLevels debugLevel, std::string_view prefix = {}) const;
  // So that a line that would not be printed need not be built.
  bool Prints(DebugLevels level) const { return IsDebugModeOn && _debugLevel <= level; }

 private:
  void ShowIfDue(std::string_view log, DebugLevels level, std::string_view prefix) const;

  std::string _componentName;
  DebugLevels _debugLevel;
};

}  // namespace zubo
