// The commands that a journey can give, and the playing of a journey with them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "drive/journey.h"

namespace zubo::drive {

// How long the commands that wait for something do so, unless the journey says otherwise.
inline constexpr float PatienceSeconds = 30;

class CommandTable {
 public:
  // It fails the journey by throwing.
  using Handler = std::function<void(Driver&, const Step&)>;

  // Every command there is: a new file in commands/ is added here.
  static CommandTable Standard();

  // `usage` is the name and then the arguments, which it also counts: "wait-for TARGET [SECONDS]".
  // One in brackets may be left out, and one that ends in "..." takes the rest of the line.
  void Add(std::string_view usage, std::string_view help, Handler handler);
  std::string Help() const;

  // Throws for the first step that is no command or has the wrong number of arguments.
  void Check(const Journey& journey) const;
  // Throws for the first step that fails, with its line and the reason.
  void Play(const Journey& journey, Driver& driver) const;

 private:
  struct Command {
    std::string Name;
    std::string Usage;
    std::string Help;
    size_t LeastArguments = 0;
    size_t MostArguments = 0;
    Handler Run;
  };

  const Command& CommandFor(const Step& step) const;

  std::vector<Command> _commands;
};

void AddInputCommands(CommandTable& table);
void AddRaceCommands(CommandTable& table);
void AddScreenCommands(CommandTable& table);
void AddSessionCommands(CommandTable& table);
void AddBackendCommands(CommandTable& table);
void AddSignalCommands(CommandTable& table);
void AddServiceCommands(CommandTable& table);
void AddTutorialCommands(CommandTable& table);

}  // namespace zubo::drive
