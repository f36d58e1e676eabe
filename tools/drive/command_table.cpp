/*
 * Keeps the commands that a journey may use and runs its steps against a driver. Add derives a
 * command's name and argument limits from its usage text, and CommandFor applies them for both
 * Check and Play. Check needs no driver, so it can reject a bad step before any has run.
 */
#include "drive/command_table.h"

#include <algorithm>
#include <limits>

namespace zubo::drive {
namespace {

[[noreturn]] void Fail(const Step& step, std::string_view reason) {
  throw JourneyError(fmt::format("{}\n  {}", step.Origin, reason));
}

}  // namespace

CommandTable CommandTable::Standard() {
  CommandTable table;
  AddInputCommands(table);
  AddRaceCommands(table);
  AddScreenCommands(table);
  AddSessionCommands(table);
  AddBackendCommands(table);
  AddSignalCommands(table);
  AddServiceCommands(table);
  AddTutorialCommands(table);
  return table;
}

// The usage text is parsed by its blanks and brackets: "name A [B]" has two blanks and one
// bracket, so it takes one or two arguments. Arguments must therefore be parted by single blanks
// and hold none themselves. "..." lifts only the upper limit.
void CommandTable::Add(std::string_view usage, std::string_view help, Handler handler) {
  const auto count = [&](char sign) {
    return static_cast<size_t>(std::ranges::count(usage, sign));
  };
  const bool takesRest = usage.find("...") != std::string_view::npos;
  _commands.push_back({
      .Name = std::string(usage.substr(0, usage.find(' '))),
      .Usage = std::string(usage),
      .Help = std::string(help),
      .LeastArguments = count(' ') - count('['),
      .MostArguments = takesRest ? std::numeric_limits<size_t>::max() : count(' '),
      .Run = std::move(handler),
  });
}

std::string CommandTable::Help() const {
  std::string text;
  for (const Command& it : _commands) text += fmt::format("  {:<31} {}\n", it.Usage, it.Help);
  return text;
}

void CommandTable::Check(const Journey& journey) const {
  for (const Step& step : journey) CommandFor(step);
}

void CommandTable::Play(const Journey& journey, Driver& driver) const {
  for (const Step& step : journey) {
    // Looked up outside the try, since its error already carries the step's origin and would
    // otherwise be wrapped twice.
    const Command& command = CommandFor(step);
    try {
      command.Run(driver, step);
    } catch (const std::exception& error) {
      Fail(step, error.what());
    }
  }
}

const CommandTable::Command& CommandTable::CommandFor(const Step& step) const {
  // The first match wins, so a second command added under the same name is never reached.
  const auto command = std::ranges::find(_commands, step.Command, &Command::Name);
  if (command == _commands.end()) Fail(step, "no such command; --help lists them");
  const size_t count = step.Arguments.size();
  if (count < command->LeastArguments || count > command->MostArguments) {
    Fail(step, "usage: " + command->Usage);
  }
  return *command;
}

}  // namespace zubo::drive
