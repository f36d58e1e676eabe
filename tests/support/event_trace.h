// Writes down the events that a test watches, in the order in which they are raised.
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace engine {

// A line reads `Name(Success, 3)`. A record shows as "*", and a missing one as "null".
class EventTrace : public Trackable {
 public:
  template <class... Args>
  void Watch(std::string name, Event<Args...>& event) {
    event.Subscribe(this, [this, name](const Args&... arguments) {
      const std::vector<std::string> texts{Describe(arguments)...};
      _lines.push_back(fmt::format("{}({})", name, fmt::join(texts, ", ")));
    });
  }

  // The lines since they were last taken, joined by blanks.
  std::string Take() { return fmt::to_string(fmt::join(std::exchange(_lines, {}), " ")); }

 private:
  template <class T>
  static std::string Describe(const T& argument) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
      return fmt::format("{}", argument);
    } else if constexpr (requires { argument == nullptr; }) {
      return argument == nullptr ? "null" : "*";
    } else {
      return "*";
    }
  }

  std::vector<std::string> _lines;
};

}  // namespace engine
