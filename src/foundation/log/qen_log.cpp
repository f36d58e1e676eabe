/*
 * Filters messages by a switch shared by all loggers and by each logger's own level, then writes
 * them to an engine channel. The named methods pass through the filter, while `ShowLog` does the
 * formatting and skips it.
 */
#include "foundation/log/qen_log.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace zubo {
namespace {

const engine::StaticReset reset([] { QenLog::IsDebugModeOn = false; });

}  // namespace

std::string QenLog::ComponentName() const {
  return _componentName.empty() ? "" : fmt::format("[{0}] ", _componentName);
}

void QenLog::Debug(std::string_view log, std::string_view prefix) const {
  ShowIfDue(log, DebugLevels::Debug, prefix);
}

void QenLog::Info(std::string_view log, std::string_view prefix) const {
  ShowIfDue(log, DebugLevels::Info, prefix);
}

void QenLog::Warning(std::string_view log, std::string_view prefix) const {
  ShowIfDue(log, DebugLevels::Warning, prefix);
}

void QenLog::Exception(std::string_view log, std::string_view prefix) const {
  ShowIfDue(log, DebugLevels::Exception, prefix);
}

void QenLog::Error(std::string_view log, std::string_view prefix) const {
  ShowIfDue(log, DebugLevels::Error, prefix);
}

void QenLog::Special(std::string_view log, std::string_view prefix) const {
  // The extra test is needed because `Special` is the highest level, so the ordinary filter would
  // let it through for lower loggers too.
  if (_debugLevel == DebugLevels::Special) ShowIfDue(log, DebugLevels::Special, prefix);
}

void QenLog::Crashlytics(int id, std::string_view log, std::string_view prefix) const {
  // Tested here, before the text is built, because `ShowLog` does not filter.
  if (!Prints(DebugLevels::Error)) return;
  ShowLog(fmt::format("[CrashlyticsIssue: #{}] : {}", id, log), DebugLevels::Error, prefix);
}

void QenLog::ShowIfDue(std::string_view log, DebugLevels level, std::string_view prefix) const {
  // A logger at `Warning` (20) passes `Error` (40) but not `Info` (10).
  if (Prints(level)) ShowLog(log, level, prefix);
}

void QenLog::ShowLog(std::string_view log, DebugLevels debugLevel, std::string_view prefix) const {
  using engine::Log;
  using engine::LogChannel;

  const std::string tag = prefix.empty() ? "" : fmt::format("[{0}]", prefix);
  // Component "Shop" and prefix "Open" give `[Shop] [Open]: text`.
  const std::string line = fmt::format("{0}{1}: {2}", ComponentName(), tag, log);
  switch (debugLevel) {
    // Shares its channel with `Info`, so the mark tells them apart.
    case DebugLevels::Debug: return Log::Write(LogChannel::Plain, "[DEBUG] " + line);
    case DebugLevels::Info: return Log::Write(LogChannel::Plain, line);
    case DebugLevels::Warning: return Log::Write(LogChannel::Warning, line);
    case DebugLevels::Exception: return Log::Write(LogChannel::Exception, line);
    case DebugLevels::Error:
    case DebugLevels::Special: return Log::Write(LogChannel::Error, line);
    case DebugLevels::None: return;
  }
}

}  // namespace zubo
