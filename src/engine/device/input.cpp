/*
 * Gathers reports of fingers, keys and the wheel and turns them into a picture of the input that
 * holds until the next `Phase::Input`. The reporting calls, from `Press` to `Type`, only fill
 * stores; `InputSystem::Run` then ages the last frame's touches and applies the finger reports in
 * order. When one has to wait, those behind it wait too.
 */
#include "engine/device/input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/system.h"

namespace engine {
namespace {

struct FingerReport {
  int FingerId = 0;
  TouchPhase Phase = TouchPhase::Moved;
  Vec2 Position{0, 0};
};

class InputSystem : public System {
 public:
  void Run(Phase phase) override {
    if (phase != Phase::Input) return;
    // Takes the reports and empties their store in one go, so that a wheel turn or key counts in
    // one frame only.
    Wheel = std::exchange(ReportedWheel, {0, 0});
    Keystrokes = std::exchange(ReportedKeystrokes, {});
    // Has to come before the reports: it removes the touches that are over and settles those that
    // began, which lets waiting reports go ahead.
    AgeTouches();
    while (!Reports.empty() && TryApply(Reports.front())) Reports.pop_front();
  }

  std::deque<FingerReport> Reports;
  std::vector<Keystroke> ReportedKeystrokes;
  Vec2 ReportedWheel{0, 0};

  std::vector<Touch> Touches;
  std::vector<Keystroke> Keystrokes;
  Vec2 Wheel{0, 0};
  Vec2 PointerPosition{0, 0};
  bool WantsText = false;
  bool IsMultiTouch = true;

 private:
  void AgeTouches() {
    std::erase_if(Touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : Touches) {
      touch.Phase = TouchPhase::Stationary;
      touch.Movement = {0, 0};
    }
  }

  // False when the report has to wait, since it would hide this frame's press or lift.
  bool TryApply(const FingerReport& report) {
    if (report.Phase == TouchPhase::Cancelled) return TryCancelAll();
    const auto touch = std::ranges::find(Touches, report.FingerId, &Touch::FingerId);
    const bool isKnown = touch != Touches.end();
    // Holds a lift that came in with its press until the next frame, and a finger's new press
    // until its ended touch has been removed.
    if (isKnown && (touch->Phase == TouchPhase::Began || touch->IsOver())) return false;

    if (report.Phase == TouchPhase::Ended) {
      if (isKnown) touch->Phase = TouchPhase::Ended;
      return true;
    }
    // With multi-touch off, a further finger is dropped here while another is down, before it can
    // move the pointer.
    if (!isKnown && !IsMultiTouch && !std::ranges::all_of(Touches, &Touch::IsOver)) return true;
    PointerPosition = report.Position;
    if (isKnown && touch->Position != report.Position) {
      touch->Phase = TouchPhase::Moved;
      // Sums the moves of one frame: from x 0 to 3 and on to 5 gives 5.
      touch->Movement += report.Position - touch->Position;
      touch->Position = report.Position;
    } else if (!isKnown && report.Phase == TouchPhase::Began) {
      Touches.push_back({.FingerId = report.FingerId, .Position = report.Position});
    }
    return true;
  }

  bool TryCancelAll() {
    // A cancel applies to every finger, so one new press anywhere holds it back for a frame.
    if (Input::AnyTouchBegan()) return false;
    for (Touch& touch : Touches) {
      if (!touch.IsOver()) touch.Phase = TouchPhase::Cancelled;
    }
    return true;
  }
};

InputSystem& State() { return GetSystem<InputSystem>(); }

}  // namespace

// The view is of the system's own vector, which the next input phase changes; copy what has to
// outlast the frame.
std::span<const Touch> Input::Touches() { return State().Touches; }

bool Input::AnyTouchBegan() {
  return std::ranges::count(Touches(), TouchPhase::Began, &Touch::Phase) > 0;
}

Vec2 Input::PointerPosition() { return State().PointerPosition; }
Vec2 Input::Wheel() { return State().Wheel; }

bool Input::WasPressed(Key key) {
  return std::ranges::any_of(Keystrokes(), [&](const Keystroke& it) { return it.Pressed == key; });
}

std::span<const Keystroke> Input::Keystrokes() { return State().Keystrokes; }
bool Input::WantsText() { return State().WantsText; }
void Input::SetWantsText(bool wantsText) { State().WantsText = wantsText; }
void Input::SetMultiTouch(bool isEnabled) { State().IsMultiTouch = isEnabled; }

void Input::Press(Vec2 position, int fingerId) {
  State().Reports.push_back({fingerId, TouchPhase::Began, position});
}

void Input::Move(Vec2 position, int fingerId) {
  State().Reports.push_back({fingerId, TouchPhase::Moved, position});
}

// Needs no position, since `TryApply` is done with a lift before it reads one.
void Input::Release(int fingerId) { State().Reports.push_back({fingerId, TouchPhase::Ended}); }
void Input::CancelTouches() { State().Reports.push_back({.Phase = TouchPhase::Cancelled}); }
void Input::TurnWheel(Vec2 notches) { State().ReportedWheel += notches; }
void Input::PressKey(Key key) { State().ReportedKeystrokes.push_back({.Pressed = key}); }

void Input::Type(std::string_view text) {
  State().ReportedKeystrokes.push_back({.Text = std::string(text)});
}

}  // namespace engine
