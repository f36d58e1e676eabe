// What drives that play together on one backend tell each other, through files in a shared folder.
#include "drive/command_table.h"
#include "engine/storage/files.h"

namespace zubo::drive {
namespace {

std::filesystem::path SignalFile(const Driver& driver, const Step& step) {
  if (driver.SignalFolder().empty()) throw JourneyError("no folder for signals: see --signals");
  const std::string& name = step.Arguments[0];
  if (name.find('/') != std::string::npos || name.starts_with('.')) {
    throw JourneyError("a signal is named by one plain word");
  }
  return driver.SignalFolder() / name;
}

void Signal(Driver& driver, const Step& step) {
  if (!WriteFileAtomically(SignalFile(driver, step), "")) {
    throw JourneyError("cannot write into the folder for signals");
  }
}

void WaitForSignal(Driver& driver, const Step& step) {
  const std::filesystem::path file = SignalFile(driver, step);
  const auto isGiven = [&] { return std::filesystem::exists(file); };
  if (!driver.RunUntil(isGiven, step.NumberOr(1, PatienceSeconds))) {
    throw JourneyError("no other drive has given that signal");
  }
}

}  // namespace

void AddSignalCommands(CommandTable& table) {
  table.Add("signal NAME", "tells the other drives on the backend", Signal);
  table.Add("wait-for-signal NAME [SECONDS]", "until another drive gives it; fails after 30 s",
            WaitForSignal);
}

}  // namespace zubo::drive
