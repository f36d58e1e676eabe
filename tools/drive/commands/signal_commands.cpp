// What drives that play together on one backend tell each other, through files in a shared folder.
#include "drive/command_table.h"
#include "engine/storage/files.h"
#include "engine/ui/automation/inspection.h"

namespace zubo::drive {
namespace {

std::filesystem::path SignalFile(const Driver& driver, const Step& step) {
  if (driver.SignalFolder().empty()) throw JourneyError("no folder for signals: see --signals");
  const std::string& name = step.Arguments[0];
  // Keeps the file directly inside the shared folder: "../x" and ".x" are refused, while a dot
  // further on, as in "round.2", is fine.
  if (name.find('/') != std::string::npos || name.starts_with('.')) {
    throw JourneyError("a signal is named by one plain word");
  }
  return driver.SignalFolder() / name;
}

std::string TextOf(const std::string& target) {
  // Checked before the robot is asked, so that the error names the target that isn't on the
  // screen.
  if (ui::FindVisible(target).empty()) {
    throw JourneyError(fmt::format("nothing visible matches \"{}\"", target));
  }
  return ui::VisibleText(ui::Robot::Locate(target));
}

void Signal(Driver& driver, const Step& step) {
  const std::string text = step.Arguments.size() > 1 ? TextOf(step.Arguments[1]) : "";
  // Other drives take the existence of the file as the signal and may read it at once, so it must
  // appear with its text complete. Without a target the text is empty and only the existence tells
  // something.
  if (!WriteFileAtomically(SignalFile(driver, step), text)) {
    throw JourneyError("cannot write into the folder for signals");
  }
}

// The file isn't removed afterwards, so a signal stays given: a later wait for the same name
// succeeds without running a frame.
void AwaitSignal(Driver& driver, const std::filesystem::path& file, float seconds) {
  const auto isGiven = [&] { return std::filesystem::exists(file); };
  if (!driver.RunUntil(isGiven, seconds)) {
    throw JourneyError("no other drive has given that signal");
  }
}

void WaitForSignal(Driver& driver, const Step& step) {
  AwaitSignal(driver, SignalFile(driver, step), step.NumberOr(1, PatienceSeconds));
}

void ExpectSignalledText(Driver& driver, const Step& step) {
  const std::filesystem::path file = SignalFile(driver, step);
  AwaitSignal(driver, file, PatienceSeconds);
  // A file that can't be read counts as empty text.
  const std::string signalled = ReadFile(file).value_or("");
  // Read after the wait, because the frames run meanwhile may have changed the labels.
  const std::string text = TextOf(step.Arguments[1]);
  if (text != signalled) {
    throw JourneyError(fmt::format("it reads \"{}\", the other \"{}\"", text, signalled));
  }
}

}  // namespace

void AddSignalCommands(CommandTable& table) {
  table.Add("signal NAME [TARGET]", "tells the other drives, with what its labels read", Signal);
  table.Add("wait-for-signal NAME [SECONDS]", "until another drive gives it; fails after 30 s",
            WaitForSignal);
  table.Add("expect-signalled-text NAME TARGET", "its labels read as the other drive's did",
            ExpectSignalledText);
}

}  // namespace zubo::drive
