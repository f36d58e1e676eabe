// The program's log. Any thread may write to it.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

// A fault is a mistake in the program or its content. The game goes on, and tests fail on it.
enum class LogChannel : uint8_t { Plain, Warning, Exception, Error, Fault };

class Log {
 public:
  static void Write(LogChannel channel, std::string_view line);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogChannel::Plain, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogChannel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogChannel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  // Lines below this channel are not printed to standard error; listeners still hear them.
  static void SetLeastPrinted(LogChannel channel);
};

// Hears every line for as long as it exists. Calls never overlap.
class LogListener {
 public:
  using Callback = std::function<void(LogChannel, std::string_view)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Callback _callback;
};

template <class... Args>
void ReportFault(fmt::format_string<Args...> format, Args&&... args) {
  Log::Write(LogChannel::Fault, fmt::format(format, std::forward<Args>(args)...));
}

// Call inside a catch block.
void ReportCurrentException();

// Runs a callback so that an exception ends it alone. False if it threw.
template <class Callback>
bool Guarded(Callback&& callback) {
  try {
    callback();
    return true;
  } catch (...) {
    ReportCurrentException();
    return false;
  }
}

}  // namespace engine
