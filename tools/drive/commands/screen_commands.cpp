// Waiting for what the screen shows, checking it and picturing it.
#include "drive/command_table.h"
#include "engine/render/renderer.h"
#include "engine/ui/automation/inspection.h"

namespace zubo::drive {
namespace {

// Says what is not as the step wants it, or nothing.
using Complaint = std::optional<std::string>;
using Inspection = Complaint (*)(const Step&);

// The base of most checks here. An empty result means that all is as wanted, so the callers read a
// value as a failure.
Complaint UnlessShown(const Step& step) {
  if (!ui::FindVisible(step.Arguments[0]).empty()) return std::nullopt;
  return fmt::format("nothing visible matches \"{}\"", step.Arguments[0]);
}

Complaint UnlessHidden(const Step& step) {
  const std::vector<Object*> matches = ui::FindVisible(step.Arguments[0]);
  if (matches.empty()) return std::nullopt;
  // Names only the first of the matches; others may be visible too.
  return fmt::format("{} is visible", matches.front()->Path());
}

Complaint UnlessItReads(const Step& step) {
  // Absence is reported first, so that a missing target gives its own message and not one about a
  // wrong text. The text must then equal the rest of the line exactly.
  if (Complaint absence = UnlessShown(step)) return absence;
  const Object& target = ui::Robot::Locate(step.Arguments[0]);
  const std::string text = ui::VisibleText(target);
  if (text == step.Rest(1)) return std::nullopt;
  return fmt::format("{} reads \"{}\"", target.Path(), text);
}

// `*` stands for any run of characters, so that a countdown can be read by its minutes.
bool IsLike(std::string_view text, std::string_view pattern) {
  // Works from the first star on. Without one the texts must be equal; otherwise the part before
  // it must open the text, and the part after it is tried at every later place. "04:59" against
  // "04:*" has the head "04:" and an empty rest, which fails on "59" and "9" and matches once
  // nothing is left.
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return text == pattern;
  const std::string_view head = pattern.substr(0, star);
  if (!text.starts_with(head)) return false;
  const std::string_view rest = pattern.substr(star + 1);
  // The end of the text is included, so that a star can also stand for nothing or take up all that
  // remains. Calling itself for the rest allows several stars.
  for (size_t from = head.size(); from <= text.size(); ++from) {
    if (IsLike(text.substr(from), rest)) return true;
  }
  return false;
}

Complaint UnlessItReadsLike(const Step& step) {
  if (Complaint absence = UnlessShown(step)) return absence;
  const Object& target = ui::Robot::Locate(step.Arguments[0]);
  const std::string text = ui::VisibleText(target);
  if (IsLike(text, step.Rest(1))) return std::nullopt;
  return fmt::format("{} reads \"{}\"", target.Path(), text);
}

Complaint UnlessBlocked(const Step& step) {
  if (Complaint absence = UnlessShown(step)) return absence;
  // Here an obstacle is what the step wants, so finding one gives no complaint. A hidden target
  // has already failed above, as "blocked" requires that it shows.
  return ui::Robot::Obstacle(step.Arguments[0]) ? Complaint() : "it can be tapped";
}

// The inspection runs again after the time is up, to fetch the reason for the message. It
// therefore has to be free of side effects and must give the same answer while the screen stays
// the same.
void Await(Driver& driver, const Step& step, Inspection inspect, float seconds) {
  if (!driver.RunUntil([&] { return !inspect(step); }, seconds)) throw JourneyError(*inspect(step));
}

// The same inspections serve both kinds of command; this one has no patience, so it fails if the
// screen is not already as wanted.
CommandTable::Handler Expecting(Inspection inspect) {
  return [inspect](Driver& driver, const Step& step) { Await(driver, step, inspect, 0); };
}

CommandTable::Handler WaitingFor(Inspection inspect) {
  return [inspect](Driver& driver, const Step& step) {
    // "wait-for TARGET 5" waits up to 5 seconds, and without the number up to PatienceSeconds.
    Await(driver, step, inspect, step.NumberOr(1, PatienceSeconds));
  };
}

// Has no SECONDS of its own, since the text takes up the rest of the line and a number there would
// be part of it.
void WaitForText(Driver& driver, const Step& step) {
  Await(driver, step, UnlessItReads, PatienceSeconds);
}

void Wait(Driver& driver, const Step& step) { driver.RunSeconds(step.Number(0)); }

void RememberText(Driver& driver, const Step& step) {
  if (Complaint absence = UnlessShown(step)) throw JourneyError(*absence);
  // Kept in the driver, so that a later step can compare with it. The key is the target as
  // written, and remembering it again replaces the earlier text.
  driver.RememberedTexts[step.Arguments[0]] = ui::VisibleText(ui::Robot::Locate(step.Arguments[0]));
}

// For what a screen that goes by itself ends with, whenever that is.
void RememberLastText(Driver& driver, const Step& step) {
  std::map<std::string, std::string, std::less<>> last;
  // The first target that does not show, if any.
  const auto noteAll = [&]() -> const std::string* {
    // Each pass overwrites the texts of the targets that still show. For targets A and B, when B
    // goes, A has its text from this pass and B keeps the one from the pass before.
    for (const std::string& target : step.Arguments) {
      if (ui::FindVisible(target).empty()) return &target;
      last[target] = ui::VisibleText(ui::Robot::Locate(target));
    }
    return nullptr;
  };
  // The first pass must find every target, which ensures that each has a text before the wait for
  // one to go begins.
  if (const std::string* missing = noteAll()) {
    throw JourneyError(fmt::format("nothing visible matches \"{}\"", *missing));
  }
  if (!driver.RunUntil([&] { return noteAll() != nullptr; }, PatienceSeconds)) {
    throw JourneyError(fmt::format("{} still shows", step.Rest(0)));
  }
  // The driver's notes change only after one of the targets has gone, so a step that fails leaves
  // the earlier ones untouched.
  for (auto& [target, text] : last) driver.RememberedTexts[target] = std::move(text);
}

void ExpectRememberedText(Driver& driver, const Step& step) {
  // The target must be spelled as it was when it was noted. The note is not used up, so it can be
  // compared with more than once.
  const auto noted = driver.RememberedTexts.find(step.Arguments[0]);
  if (noted == driver.RememberedTexts.end()) throw JourneyError("it was never remembered");
  if (Complaint absence = UnlessShown(step)) throw JourneyError(*absence);
  const std::string text = ui::VisibleText(ui::Robot::Locate(step.Arguments[0]));
  if (text != noted->second) {
    throw JourneyError(fmt::format("it reads \"{}\", not \"{}\" as before", text, noted->second));
  }
}

void SaveScreenshot(Driver& /*driver*/, const Step& step) {
  if (!Renderer::SaveScreenshot(step.Arguments[0])) throw JourneyError("cannot write the picture");
}

void PrintTree(Driver& /*driver*/, const Step& step) {
  // Without an argument the whole visible tree is printed, otherwise only what lies at the target.
  fmt::print("{}", step.Arguments.empty()
                       ? ui::DescribeVisibleTree()
                       : ui::DescribeVisibleTree(ui::Robot::Locate(step.Arguments[0])));
}

void Resize(Driver& driver, const Step& step) {
  const std::optional<PixelSize> size = ParsePixelSize(step.Arguments[0]);
  if (!size) throw JourneyError("expected a size such as 1280x720");
  driver.Resize(*size);
  // A frame is run at once, so that the next step does not begin before the game has run at the
  // new size.
  driver.RunFrame();
}

}  // namespace

// Commands made with WaitingFor read their seconds from argument 1, so their usages must have
// exactly one argument before [SECONDS]. Those made with Expecting take no time. The checks of a
// text read it with Rest(1), which is why their last argument ends in "..." and may contain
// spaces.
void AddScreenCommands(CommandTable& table) {
  table.Add("wait SECONDS", "plays on", Wait);
  table.Add("wait-for TARGET [SECONDS]", "until it shows; fails after 30 s",
            WaitingFor(UnlessShown));
  table.Add("wait-gone TARGET [SECONDS]", "until it no longer shows", WaitingFor(UnlessHidden));
  table.Add("wait-for-text TARGET TEXT...", "until its labels read so", WaitForText);
  table.Add("expect TARGET", "it shows now", Expecting(UnlessShown));
  table.Add("expect-hidden TARGET", "it does not show", Expecting(UnlessHidden));
  table.Add("expect-blocked TARGET", "it shows, but is locked or covered",
            Expecting(UnlessBlocked));
  table.Add("expect-text TARGET TEXT...", "its labels read so", Expecting(UnlessItReads));
  table.Add("expect-text-like TARGET PATTERN...", "so, with * for any run of characters",
            Expecting(UnlessItReadsLike));
  table.Add("remember-text TARGET", "notes what its labels read", RememberText);
  table.Add("remember-last-text TARGET...",
            "plays until one of them goes, and notes what their labels last read",
            RememberLastText);
  table.Add("expect-remembered TARGET", "its labels read as when they were noted",
            ExpectRememberedText);
  table.Add("screenshot FILE", "saves a picture of the screen", SaveScreenshot);
  table.Add("tree [TARGET]", "prints the visible objects with their texts", PrintTree);
  table.Add("resize WxH", "gives the window another size", Resize);
}

}  // namespace zubo::drive
