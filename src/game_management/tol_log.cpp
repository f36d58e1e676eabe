/*
 * Filters the kit's messages by level and then by the kit's own switch, sending debug lines to the
 * engine's log and the others to the wrapped printer.
 */
#include "game_management/tol_log.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace TollikLog {
namespace {

const engine::StaticReset reset(TolLog::IsDebugModeOn);

}  // namespace

void TolLog::Debug(std::string_view log, std::string_view prefix) const {
  ShowIfDue(log, DebugLevels::Debug, prefix);
}

void TolLog::Info(std::string_view log, std::string_view prefix) const {
  ShowIfDue(log, DebugLevels::Info, prefix);
}

void TolLog::Warning(std::string_view log, std::string_view prefix) const {
  ShowIfDue(log, DebugLevels::Warning, prefix);
}

void TolLog::Error(std::string_view log, std::string_view prefix) const {
  ShowIfDue(log, DebugLevels::Error, prefix);
}

void TolLog::ShowIfDue(std::string_view log, DebugLevels level, std::string_view prefix) const {
  // The logger's own level passes too, so one set to Debug shows debug lines.
  if (DebugLevel() <= level) ShowLog(log, level, prefix);
}

void TolLog::ShowLog(std::string_view log, DebugLevels debugLevel, std::string_view prefix) const {
  // Checked here so that direct calls obey the switch as well.
  if (!IsDebugModeOn) return;
  if (debugLevel == DebugLevels::Debug) {
    // Component TolGm with prefix Send prints "[DEBUG] TolGm[Send]: " before the text.
    const std::string tag = prefix.empty() ? "" : fmt::format("[{}]", prefix);
    engine::Log::Warning("[DEBUG] {}{}: {}", ComponentName(), tag, log);
  } else {
    _printer.ShowLog(log, debugLevel, prefix);
  }
}

}  // namespace TollikLog
