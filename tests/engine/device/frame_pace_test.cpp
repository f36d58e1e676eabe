#include "engine/device/frame_pace.h"

#include <gtest/gtest.h>

#include "engine/device/input.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = FramePace::Clock;

constexpr int Rate = 60;

using Attention = FramePace::Attention;
constexpr Attention Touching{.HasInput = true};
constexpr Attention Away{};

struct Counts {
  int Ticks = 0;
  int Draws = 0;
};

// Runs the loop's rule for `seconds`, with a picture that changes whenever it is drawn if
// `isAnimated`, and counts the ticks and draws of the last second.
Counts Loop(FramePace& pace, Clock::time_point& now, FramePace::Sight sight, bool isAnimated,
            Attention attention, double seconds) {
  const Clock::time_point end =
      now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  Counts last;
  for (; now < end; now += pace.Period(sight, Rate, now)) {
    const bool draws = isAnimated && pace.MayDraw(sight, Rate, now);
    pace.EndFrame(now, draws, attention);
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
    Attention Attention;
    int Ticks;
    int Draws;
    double Seconds = 5;
  };
  const Case cases[] = {
      {"played", {}, true, Touching, 60, 60},
      {"a still picture", {}, false, Touching, 60, 0},
      {"a still picture, waiting", {}, false, Away, 20, 0},
      {"an idle animation", {}, true, Away, 60, 30},
      {"an idle animation, long unwatched", {}, true, Away, 60, 10, 12},
      {"a button held still", {}, true, {.IsHeld = true}, 60, 60, 15},
      {"live play, untouched", {}, true, {.IsLive = true}, 60, 60, 15},
      {"live play, still", {}, false, {.IsLive = true}, 60, 0, 15},
      {"without focus", {.IsShown = true, .HasFocus = false}, true, Touching, 20, 5},
      {"live play without focus", {.HasFocus = false}, true, {.IsLive = true}, 20, 5},
      {"minimised", {.IsShown = false, .HasFocus = false}, true, Touching, 10, 0},
      {"live play, minimised", {.IsShown = false}, true, {.IsLive = true}, 10, 0},
  };
  for (const Case& test : cases) {
    auto now = Clock::time_point() + 1h;
    FramePace pace(now);
    const Counts counts =
        Loop(pace, now, test.Sight, test.IsAnimated, test.Attention, test.Seconds);
    EXPECT_NEAR(counts.Ticks, test.Ticks, 1) << test.What;
    EXPECT_NEAR(counts.Draws, test.Draws, 1) << test.What;
  }
}

TEST(FramePaceTest, TheFirstTouchOrChangeEndsTheSlowTick) {
  auto now = Clock::time_point() + 1h;
  FramePace pace(now);
  Loop(pace, now, {}, false, Away, 2);
  EXPECT_TRUE(pace.WakesForInput({}, Rate, now));
  pace.EndFrame(now, false, Touching);
  EXPECT_FALSE(pace.WakesForInput({}, Rate, now));
  EXPECT_EQ(pace.Period({}, Rate, now), Clock::duration(1s) / Rate);

  // A timer that starts a tween changes the picture: drawing is at full pace again at once.
  Loop(pace, now, {}, false, Away, 2);
  pace.EndFrame(now, true, Away);
  EXPECT_EQ(pace.Period({}, Rate, now), Clock::duration(1s) / Rate);
}

TEST(FramePaceTest, ATouchAfterALongWaitBringsBackEveryPicture) {
  auto now = Clock::time_point() + 1h;
  FramePace pace(now);
  Loop(pace, now, {}, true, Away, 12);
  const Clock::duration frame = Clock::duration(1s) / Rate;
  pace.EndFrame(now, true, Away);
  EXPECT_FALSE(pace.MayDraw({}, Rate, now + frame));
  pace.EndFrame(now, true, Touching);
  EXPECT_TRUE(pace.MayDraw({}, Rate, now + frame));
}

using FramePaceObserveTest = EngineTest;

TEST_F(FramePaceObserveTest, AHeldFingerAndLivePlayCountAsPresence) {
  const auto observed = [] {
    const Attention attention = FramePace::Observe(false);
    return std::pair(attention.IsHeld, attention.IsLive);
  };
  EXPECT_EQ(observed(), std::pair(false, false));
  Input::Press({100, 100});
  RunSeconds(1);
  EXPECT_EQ(observed(), std::pair(true, false));
  Input::Release();
  RunFrames();
  EXPECT_EQ(observed(), std::pair(false, false)) << "a lifted finger is listed one more frame";
  Screen::SetShowsLivePlay(true);
  EXPECT_EQ(observed(), std::pair(false, true));
  EXPECT_TRUE(FramePace::Observe(true).HasInput);
}

}  // namespace
}  // namespace engine
