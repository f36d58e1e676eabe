#include "engine/device/frame_pace.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = FramePace::Clock;

constexpr int Rate = 60;

struct Counts {
  int Ticks = 0;
  int Draws = 0;
};

// Runs the loop's rule for `seconds`, with a picture that changes whenever it is drawn if
// `isAnimated`, and counts the ticks and draws of the last second.
Counts Loop(FramePace& pace, Clock::time_point& now, FramePace::Sight sight, bool isAnimated,
            bool hasInput, double seconds) {
  const Clock::time_point end =
      now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  Counts last;
  for (; now < end; now += pace.Period(sight, Rate, now)) {
    const bool draws = isAnimated && pace.MayDraw(sight, Rate, now);
    pace.EndFrame(now, draws, hasInput);
    if (end - now > 1s) continue;
    ++last.Ticks;
    last.Draws += draws ? 1 : 0;
  }
  return last;
}

TEST(FramePaceTest, TicksAndDrawsOnlyAsOftenAsWhatIsShownNeeds) {
  struct Case {
    const char* What;
    FramePace::Sight Sight;
    bool IsAnimated;
    bool HasInput;
    int Ticks;
    int Draws;
    double Seconds = 5;
  };
  const Case cases[] = {
      {"played", {}, true, true, 60, 60},
      {"a still picture", {}, false, true, 60, 0},
      {"a still picture, waiting", {}, false, false, 20, 0},
      {"an idle animation", {}, true, false, 60, 30},
      {"an idle animation, long unwatched", {}, true, false, 60, 10, 12},
      {"without focus", {.IsShown = true, .HasFocus = false}, true, true, 20, 5},
      {"minimised", {.IsShown = false, .HasFocus = false}, true, true, 10, 0},
  };
  for (const Case& test : cases) {
    auto now = Clock::time_point() + 1h;
    FramePace pace(now);
    const Counts counts = Loop(pace, now, test.Sight, test.IsAnimated, test.HasInput, test.Seconds);
    EXPECT_NEAR(counts.Ticks, test.Ticks, 1) << test.What;
    EXPECT_NEAR(counts.Draws, test.Draws, 1) << test.What;
  }
}

TEST(FramePaceTest, TheFirstTouchOrChangeEndsTheSlowTick) {
  auto now = Clock::time_point() + 1h;
  FramePace pace(now);
  Loop(pace, now, {}, false, false, 2);
  EXPECT_TRUE(pace.WakesForInput({}, Rate, now));
  pace.EndFrame(now, false, true);
  EXPECT_FALSE(pace.WakesForInput({}, Rate, now));
  EXPECT_EQ(pace.Period({}, Rate, now), Clock::duration(1s) / Rate);

  // A timer that starts a tween changes the picture: drawing is at full pace again at once.
  Loop(pace, now, {}, false, false, 2);
  pace.EndFrame(now, true, false);
  EXPECT_EQ(pace.Period({}, Rate, now), Clock::duration(1s) / Rate);
}

TEST(FramePaceTest, ATouchAfterALongWaitBringsBackEveryPicture) {
  auto now = Clock::time_point() + 1h;
  FramePace pace(now);
  Loop(pace, now, {}, true, false, 12);
  const Clock::duration frame = Clock::duration(1s) / Rate;
  pace.EndFrame(now, true, false);
  EXPECT_FALSE(pace.MayDraw({}, Rate, now + frame));
  pace.EndFrame(now, true, true);
  EXPECT_TRUE(pace.MayDraw({}, Rate, now + frame));
}

}  // namespace
}  // namespace engine
