// What the game needs of a developer console: it lists an options object for testers, each option
// under its category and display name, and may be closed from an option.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// One line of the console: an action, or a property that the console reads and may write. A
// property without a setter is shown but cannot be changed.
struct DeveloperOption {
  enum class Kind { Action, Truth, Number, Text };

  std::string Category;
  std::string DisplayName;
  Kind Type = Kind::Action;
  std::function<void()> Run{};
  std::function<std::string()> Read{};
  std::function<void(const std::string&)> Write{};
};

class DeveloperConsole {
 public:
  DeveloperConsole() = default;
  DeveloperConsole(const DeveloperConsole&) = delete;
  DeveloperConsole& operator=(const DeveloperConsole&) = delete;
  virtual ~DeveloperConsole() = default;

  // Replaces what was registered before.
  virtual void Register(std::vector<DeveloperOption> options) = 0;
  virtual bool IsOpen() const = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
};

}  // namespace platform
