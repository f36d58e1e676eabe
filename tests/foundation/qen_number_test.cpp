/*
 * Follows a label that counts towards its target, sampling it at set times. The expected values
 * come from linear motion, with tolerances for the length of a frame.
 */
#include "foundation/numbers/qen_number.h"

#include "foundation/numbers/qen_number_updater.h"
#include "support/ui_test.h"

namespace zubo {
namespace {

class QenNumberTest : public UiTest {
 protected:
  ui::Label& _label = ui::AddLabel(Root(), "Number");
  // A rise takes 2 seconds and a fall 0.5. The label is declared first because this member is
  // built on it.
  QenNumber _number{_label, 2, 0.5f};
};

TEST_F(QenNumberTest, PlaysQueuedChangesInTurnAndThenRests) {
  std::vector<std::string> heard;
  _number.Started.Subscribe(Forever, [&] { heard.emplace_back("started"); });
  _number.ReachedTarget.Subscribe(Forever, [&] { heard.push_back(_label.Text()); });
  _number.ChangeTo(2000);
  _number.Add(-500);
  RunSeconds(1);
  // Current already includes the queued change while the label is still halfway to 2,000.
  EXPECT_EQ(_number.Current(), 1500);
  EXPECT_NEAR(_number.CurrentAnimationValue(), 1000, 40);
  RunSeconds(1.25);
  // At 2.25 seconds the rise is over and the fall is half done: 2000 - 250.
  EXPECT_NEAR(_number.CurrentAnimationValue(), 1750, 60);
  RunSeconds(0.35);
  EXPECT_THAT(heard, testing::ElementsAre("started", "2,000", "1,500"));
  EXPECT_FALSE(Object::FindInScene<QenNumberUpdater>()->IsEnabled());
}

TEST_F(QenNumberTest, ANewDurationAlsoPacesTheRunningChange) {
  _number.ChangeTo(100);
  RunSeconds(1);
  EXPECT_NEAR(_number.CurrentAnimationValue(), 50, 2);
  _number.IncreaseTime = 0.5f;
  RunSeconds(0.2);
  // The new pace applies from the current value: 50 + 100 * 0.2 / 0.5 = 90.
  EXPECT_NEAR(_number.CurrentAnimationValue(), 90, 4);
  RunSeconds(0.1);
  EXPECT_EQ(_label.Text(), "100");
}

TEST_F(QenNumberTest, PausesResumesAtItsOwnPaceAndCanBeCutShort) {
  _number.ReachedTarget.Subscribe([] { FAIL(); });
  _number.Pause();
  _number.ChangeTo(100);
  _number.Resume();
  RunSeconds(0.5);
  _number.Pause();
  RunSeconds(1);
  _number.Resume();
  RunSeconds(0.5);
  // Only the two running halves count, 1 of 2 seconds, not the second spent paused.
  EXPECT_NEAR(_number.CurrentAnimationValue(), 50, 3);
  _number.KillAnimationsAndSet(500);
  _number.Resume();
  RunSeconds(2);
  EXPECT_EQ(_label.Text(), "500");
}

}  // namespace
}  // namespace zubo
