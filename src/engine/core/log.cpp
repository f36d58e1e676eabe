/*
 * Sends each line to standard error and to the registered listeners, under one lock. Listeners
 * register by address for as long as they exist. Faults and caught exceptions take the same path
 * through `Log::Write`.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/statics.h"

namespace engine {
namespace {

struct Sinks {
  // Recursive because the lock is held while listeners run, and one that logs takes it again on
  // the same thread.
  std::recursive_mutex Mutex;
  std::vector<const LogListener::Callback*> Listeners;
  LogChannel LeastPrinted = LogChannel::Plain;
};

}  // namespace

void Log::Write(LogChannel channel, std::string_view line) {
  // Indexed by the channel's value, so the order must match `LogChannel`.
  static constexpr std::array Labels{"", "warning: ", "exception: ", "error: ", "fault: "};
  auto& sinks = Immortal<Sinks>();
  const std::scoped_lock lock(sinks.Mutex);
  if (channel >= sinks.LeastPrinted) {
    std::fputs(fmt::format("{}{}\n", Labels[ToUnderlying(channel)], line).c_str(), stderr);
  }
  for (const auto* listener : sinks.Listeners) (*listener)(channel, line);
}

void Log::SetLeastPrinted(LogChannel channel) {
  auto& sinks = Immortal<Sinks>();
  const std::scoped_lock lock(sinks.Mutex);
  sinks.LeastPrinted = channel;
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
  auto& sinks = Immortal<Sinks>();
  const std::scoped_lock lock(sinks.Mutex);
  sinks.Listeners.push_back(&_callback);
}

LogListener::~LogListener() {
  auto& sinks = Immortal<Sinks>();
  const std::scoped_lock lock(sinks.Mutex);
  std::erase(sinks.Listeners, &_callback);
}

void ReportCurrentException() {
  try {
    // Rethrows the exception being handled to learn its type; with none in flight, this would
    // terminate the program.
    throw;
  } catch (const std::exception& error) {
    ReportFault("{}", error.what());
  } catch (...) {
    ReportFault("Unknown exception");
  }
}

}  // namespace engine
