// What the player's finger and keyboard do.
#include <cctype>

#include "drive/command_table.h"
#include "engine/ui/automation/inspection.h"
#include "engine/ui/canvas.h"

namespace zubo::drive {
namespace {

// A screen that is still sliding in gets this long to become usable.
constexpr float SettleSeconds = 3;

// From shares of the screen's size.
Vec2 DistanceAt(const Step& step, size_t first) {
  return Vec2{step.Number(first), step.Number(first + 1)} * ui::Canvas::Size();
}

Vec2 PointAt(const Step& step) { return DistanceAt(step, 0) - ui::Canvas::Size() / 2.0f; }

Vec2 AimAtTarget(Driver& driver, const Step& step) {
  const std::string& target = step.Arguments[0];
  if (!driver.RunUntil([&] { return !ui::Robot::Obstacle(target); }, SettleSeconds)) {
    throw JourneyError(*ui::Robot::Obstacle(target));
  }
  return ui::Robot::AimAt(target);
}

void Tap(Driver& driver, const Step& step) { driver.Robot().TapAt(AimAtTarget(driver, step)); }

// The second tap lands where the first did, whatever the first has opened over it meanwhile.
void DoubleTap(Driver& driver, const Step& step) {
  const Vec2 point = AimAtTarget(driver, step);
  driver.Robot().TapAt(point);
  driver.Robot().TapAt(point);
}

void Drag(Driver& driver, const Step& step) {
  const Vec2 from = AimAtTarget(driver, step);
  driver.Robot().Drag(from, ui::Robot::CenterOf(step.Arguments[1]));
}

void Swipe(Driver& driver, const Step& step) {
  const Vec2 from = AimAtTarget(driver, step);
  driver.Robot().Drag(from, from + DistanceAt(step, 1));
}

void Wheel(Driver& driver, const Step& step) {
  driver.Robot().TurnWheel(AimAtTarget(driver, step), step.Number(1));
}

// A recycling list builds only the rows in view: it is turned on a notch at a time, until the
// target shows or the list stands still at its end.
void WheelUntil(Driver& driver, const Step& step) {
  const std::string& target = step.Arguments[0];
  Step onList = step;
  onList.Arguments = {step.Arguments[1]};
  const Vec2 list = AimAtTarget(driver, onList);
  std::string shown;
  while (ui::FindVisible(target).empty()) {
    const std::string now = ui::VisibleText(ui::Robot::Locate(step.Arguments[1]));
    if (now == std::exchange(shown, now)) {
      throw JourneyError(fmt::format("the list ends without showing \"{}\"", target));
    }
    driver.Robot().TurnWheel(list, -1);
  }
}

void Press(Driver& driver, const Step& step) { driver.Robot().Press(PointAt(step)); }
void Release(Driver& driver, const Step& /*step*/) { driver.Robot().Release(); }

void Move(Driver& driver, const Step& step) {
  driver.Robot().Glide(PointAt(step), step.NumberOr(2, 0));
}

void PressKey(Driver& driver, const Step& step) {
  std::string name = step.Arguments[0];
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  const std::optional<Key> key = ParseEnum<Key>(name);
  if (!key) throw JourneyError("no such key");
  driver.Robot().PressKey(*key);
}

void Type(Driver& driver, const Step& step) {
  if (!Input::WantsText()) throw JourneyError("no text field is being edited");
  driver.Robot().Type(step.Rest(0));
}

}  // namespace

void AddInputCommands(CommandTable& table) {
  table.Add("tap TARGET", "fails if it stays hidden, covered or locked for 3 s", Tap);
  table.Add("double-tap TARGET", "taps twice in quick succession at the same point", DoubleTap);
  table.Add("drag TARGET DESTINATION", "drags one object onto another", Drag);
  table.Add("swipe TARGET DX DY", "drags by shares of the screen", Swipe);
  table.Add("wheel TARGET NOTCHES", "turns the wheel; negative scrolls on", Wheel);
  table.Add("wheel-until TARGET LIST", "scrolls the list on until the target shows", WheelUntil);
  table.Add("press X Y", "at shares of the screen, from its bottom left", Press);
  table.Add("move X Y [SECONDS]", "moves the finger there", Move);
  table.Add("release", "lifts the finger", Release);
  table.Add("key NAME", "escape, enter, backspace, delete, left, right, home or end", PressKey);
  table.Add("type TEXT...", "into the field that is being edited", Type);
}

}  // namespace zubo::drive
