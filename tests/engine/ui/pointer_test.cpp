/*
 * Feeds touches into the input and checks who receives them, in what order, and when nobody
 * should. Handlers append to one shared list, so order across objects is checked as well as the
 * calls themselves. Raw input tests press and move directly and then run frames, while the others
 * let the robot tap and drag by object name or canvas point. Hit tests ask the pointer directly,
 * because what is in front can change without any touch.
 */
#include "support/allocation_counter.h"
#include "support/ui_test.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

class Recorder : public Component,
                 public PressHandler,
                 public ClickHandler,
                 public HoverHandler,
                 public DragHandler,
                 public DropHandler {
 public:
  explicit Recorder(std::vector<std::string>& calls) : _calls(calls) {}

  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnClick(const PointerEvent&) override { Note("click"); }
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnDragBegin(const PointerEvent&) override { Note("begin"); }
  // Moves the object along instead of noting the call, since the number of drag calls depends on
  // how many steps the robot takes.
  void OnDrag(const PointerEvent& event) override { Host().SetPosition(event.Position); }
  void OnDragEnd(const PointerEvent&) override { Note("end"); }
  void OnDrop(const PointerEvent& event) override { Note("drop " + event.Dragged->Name()); }

 private:
  void Note(const std::string& call) { _calls.push_back(Host().Name() + " " + call); }

  // Borrowed from the fixture, so that several recorders write into one sequence.
  std::vector<std::string>& _calls;
};

class PointerTest : public UiTest {
 protected:
  Button& AddButton(Parent parent, const std::string& name, Vec2 position = {0, 0}) {
    auto& button = Add<Button>(parent, name);
    button.Bounds().Pin(Anchor::Center, position, {200, 100});
    // The name is captured by value because the subscription outlives this call.
    button.Clicked.Subscribe(Forever, [this, name] { _calls.push_back(name); });
    return button;
  }

  void AddRecorder(std::string_view name, Vec2 position) {
    BoxOf(Add<Recorder>(Root(), name, _calls)).Pin(Anchor::Center, position, {100, 100});
  }

  std::vector<std::string> _calls;
};

TEST_F(PointerTest, TouchesGoThroughTheirPhasesAndAQuickTapIsNotLost) {
  // Everything before the first frame belongs to one press. The frame reports Began without
  // movement, and the next reports both moves as one of 30 - 10 = 20.
  Input::Press({10, 10});
  Input::Move({15, 10});
  Input::Move({30, 10});
  std::vector<TouchPhase> phases;
  std::vector<float> movements;
  for (int frame = 0; frame < 7; ++frame) {
    if (frame == 3) {
      // A release, a new press and a cancel all arrive between two frames. They are spread over
      // frames 3, 4 and 5 as Ended, Began and Cancelled, so the short second touch is still seen;
      // frame 6 has no touch.
      Input::Release();
      Input::Press({0, 0});
      Input::CancelTouches();
    }
    RunFrames();
    for (const Touch& touch : Input::Touches()) {
      phases.push_back(touch.Phase);
      movements.push_back(touch.Movement.x);
    }
  }
  using enum TouchPhase;
  EXPECT_THAT(phases, ElementsAre(Began, Moved, Stationary, Ended, Began, Cancelled));
  EXPECT_THAT(movements, ElementsAre(0, 20, 0, 0, 0, 0));
}

TEST_F(PointerTest, UpComesBeforeClickAndDrop) {
  // The slot comes first, so the card is drawn above it and stays under the finger during the
  // drag. The slot is entered all the same, so a dragged object does not hide its target.
  AddRecorder("Slot", {300, 0});
  AddRecorder("Card", {0, 0});
  Tap("Card");
  EXPECT_THAT(std::exchange(_calls, {}),
              ElementsAre("Card enter", "Card down", "Card up", "Card click", "Card exit"));

  DragOnto("Card", "Slot");
  EXPECT_THAT(_calls,
              ElementsAre("Card enter", "Card down", "Card begin", "Card exit", "Slot enter",
                          "Card up", "Slot drop Card", "Card end", "Slot exit"));
}

TEST_F(PointerTest, AClickNeedsDownAndUpOnTheSameUnlockedButton) {
  Button& button = AddButton(Root(), "Play");
  AddButton(Root(), "Other", {400, 0});
  // Pressed on one button and released on the other, this clicks neither; the empty list further
  // down confirms it.
  DragOnto("Play", "Other");

  _robot.Press({0, 0});
  EXPECT_TRUE(button.IsPressed());
  EXPECT_TRUE(Pointer::IsOverUi());
  Input::CancelTouches();
  RunFrames();
  EXPECT_FALSE(button.IsPressed());

  // The group sits on the root and locks the button below it, so the robot reports an obstacle and
  // the real tap does not click either.
  Root().Add<Group>().IsInteractable = false;
  EXPECT_THAT(Robot::Obstacle("Play"), Optional(HasSubstr("locked")));
  _robot.TapAt({0, 0});
  EXPECT_THAT(_calls, IsEmpty());

  Root().Get<Group>().IsInteractable = true;
  // The finger moves 60 from the centre and the button reaches 100, so it is released on the same
  // button and still clicks.
  Drag("Play", {60, 0});
  EXPECT_THAT(_calls, ElementsAre("Play"));
}

TEST_F(PointerTest, TheFrontObjectTakesThePointer) {
  Canvas& lifted = AddCanvas(Root(), "Lifted", 5);
  AddButton(lifted, "Early");
  Button& late = AddButton(Root(), "Late");
  // Drawn last, yet a plain fill takes no touches, so it must never turn up as the front object.
  AddFill(Root(), "Decoration", Color::White());
  const auto front = [] { return Pointer::Hit({0, 0}) ? Pointer::Hit({0, 0})->Name() : "none"; };
  EXPECT_EQ(front(), "Early");
  EXPECT_THAT(Robot::Obstacle("Late"), Optional(HasSubstr("covered by Canvas/Lifted/Early")));

  // Without its order the canvas falls back to its place in the tree, behind the button added
  // later.
  lifted.ClearOrder();
  EXPECT_EQ(front(), "Late");
  // Shrunk to nothing, a button has no area left to hit.
  late.Host().SetLocalScale(0);
  EXPECT_EQ(front(), "Early");
  lifted.SetEnabled(false);
  EXPECT_EQ(front(), "none");

  Box& blocker = AddBlocker(Root(), "Blocker");
  EXPECT_EQ(front(), "Blocker");
  blocker.Host().Add<Group>().TakesPointer = false;
  EXPECT_EQ(front(), "none");

  auto& mask = Add<Mask>(Root(), "Mask");
  // The button reaches from -10 to 190, but the mask only shows 40 to 140. The origin is thus on
  // the button and still hits nothing, while a tap by name finds the visible part.
  mask.Bounds().Pin(Anchor::Center, {90, 0}, {100, 100});
  AddButton(mask, "Masked");
  EXPECT_EQ(front(), "none");
  Tap("Masked");
  EXPECT_THAT(_calls, ElementsAre("Masked"));
}

// The race asks at every step whether the held finger is on the interface.
TEST_F(PointerTest, AskingWhetherAFingerIsOnTheUiAllocatesNothingOnceWarm) {
  AddCanvas(Root(), "Lifted", 5);
  AddButton(Root(), "Play", {300, 0});
  // The finger rests on bare canvas, as Play covers only 200 to 400. Both answers, no and yes, are
  // therefore asked for in the loop.
  _robot.Press({0, 0});
  const Vec2 onPlay = Canvas::ToScreen({300, 0});
  // The first asks grow the lists that the later ones reuse.
  ASSERT_FALSE(Pointer::IsOverUi());
  ASSERT_TRUE(Pointer::IsOverUi(onPlay));
  const size_t before = AllocationCount();
  for (int step = 0; step < 10; ++step) {
    EXPECT_FALSE(Pointer::IsOverUi());
    EXPECT_TRUE(Pointer::IsOverUi(onPlay));
  }
  EXPECT_EQ(AllocationCount(), before);
  Input::CancelTouches();
}

TEST_F(PointerTest, AHandlerMayDestroyItsScreen) {
  Box& screen = AddBox(Root(), "Screen").Stretch();
  Button& button = AddButton(screen, "Close");
  // The state changes as soon as the button is pressed, so the screen goes while its own button is
  // still being notified. The rest of the tap must cope with that, and no click follows.
  button.StateChanged.Subscribe(Forever, [&] { screen.Host().DestroyNow(); });
  Tap("Close");
  EXPECT_THAT(_calls, IsEmpty());
  EXPECT_FALSE(Shows("Screen"));
}

TEST_F(PointerTest, TwoFingersWorkTwoButtons) {
  AddButton(Root(), "Left", {-300, 0});
  AddButton(Root(), "Right", {300, 0});
  _robot.Press({-300, 0}, 0);
  _robot.Press({300, 0}, 1);
  // The fingers lift in the opposite order to their presses, so the clicks show that each finger
  // keeps its own button.
  _robot.Release(1);
  _robot.Release(0);
  EXPECT_THAT(_calls, ElementsAre("Right", "Left"));
}

}  // namespace
}  // namespace engine::ui
