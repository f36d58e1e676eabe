#include "engine/device/frame_pace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

using Ms = std::chrono::duration<double, std::milli>;
constexpr Clock::duration Period = Clock::duration(1s) / Rate;

Clock::duration Of(double milliseconds) {
  return std::chrono::round<Clock::duration>(Ms(milliseconds));
}

// When each picture goes out after its frame's due time: at the hold's point, or once it is ready
// if it is later. Without a hold, each goes out as soon as it is ready.
std::vector<Clock::duration> Shown(PictureHold* hold, const std::vector<Clock::duration>& ready) {
  std::vector<Clock::duration> shown;
  for (const Clock::duration picture : ready) {
    const Clock::duration point = hold != nullptr ? hold->Offset() : Clock::duration();
    if (hold != nullptr) hold->NoteReady(picture, Period);
    shown.push_back(std::max(point, picture));
  }
  return shown;
}

// The intervals between the pictures after the first `skipped`, sorted.
std::vector<double> Intervals(const std::vector<Clock::duration>& shown, std::size_t skipped) {
  std::vector<double> intervals;
  for (std::size_t i = skipped + 1; i < shown.size(); ++i) {
    intervals.push_back(Ms(Period + shown[i] - shown[i - 1]).count());
  }
  std::ranges::sort(intervals);
  return intervals;
}

TEST(PictureHoldTest, PicturesThatTakeVaryingTimesComeAtEvenIntervals) {
  // Pictures ready 8 to 12 ms after their due time, and now and then one that is late.
  std::vector<Clock::duration> ready;
  unsigned seed = 7;
  for (int frame = 0; frame < 1200; ++frame) {
    seed = seed * 1664525 + 1013904223;
    ready.push_back(Of(frame % 300 == 299 ? 15.5 : 8 + 4.0 * (seed >> 8) / (1 << 24)));
  }
  const std::size_t settled = PictureHold::Kept;
  const std::vector<double> asReady = Intervals(Shown(nullptr, ready), settled);
  PictureHold hold;
  const std::vector<double> held = Intervals(Shown(&hold, ready), settled);

  const auto p99 = [](const std::vector<double>& sorted) {
    return sorted[sorted.size() * 99 / 100];
  };
  EXPECT_GT(p99(asReady), 19);
  EXPECT_LT(p99(held), Ms(Period + PictureHold::Step).count() + 0.01);
  // Each late picture lengthens one interval and shortens the next, and moves no other.
  EXPECT_EQ(std::ranges::count_if(held, [](double ms) { return ms > 17.0; }), 4);
  EXPECT_GT(Ms(hold.Offset()).count(), 11.9);
  EXPECT_LT(Ms(hold.Offset()).count(), 12.4);
}

TEST(PictureHoldTest, ThePointFollowsTheDrawingInSmallSteps) {
  PictureHold hold;
  const auto run = [&hold](double readyMs, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      const Clock::duration before = hold.Offset();
      hold.NoteReady(Of(readyMs), Period);
      EXPECT_LE(std::chrono::abs(hold.Offset() - before), PictureHold::Step);
    }
    return Ms(hold.Offset() - PictureHold::Margin).count();
  };
  EXPECT_NEAR(run(6, 40), 6, 1e-3) << "from nothing, in steps";
  EXPECT_NEAR(run(9, 14), 9, 1e-3);
  // One slow picture among the kept ones moves nothing; a few do.
  EXPECT_NEAR(run(12, 1), 9, 1e-3);
  EXPECT_NEAR(run(9, 30), 9, 1e-3);
  EXPECT_NEAR(run(12, 2), 9.5, 1e-3);
  EXPECT_NEAR(run(12, 20), 12, 1e-3);
  // A picture that comes too late for any point, as a frame that brings in a scene does, is left
  // out; the point leaves room for the copy and the rest of the frame.
  EXPECT_NEAR(run(140, 3), 12, 1e-3);
  const double latest = Ms(Period - PictureHold::Reserve - PictureHold::Margin).count();
  EXPECT_NEAR(run(13.5, 20), latest, 1e-3);
  // Slow pictures are remembered while they are kept.
  EXPECT_NEAR(run(6, PictureHold::Kept - 10), latest, 1e-3);
  EXPECT_NEAR(run(6, 60), 6, 1e-3);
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
