#include "drive/runs/racer_track.h"

#include <gmock/gmock.h>

namespace zubo::drive {
namespace {

using testing::HasSubstr;
using Sample = RacerTrack::Sample;

constexpr Vec2 Start{-28, -2};

// A racer under way, 0.3 m a frame to the right.
std::vector<std::optional<Sample>> Swing(int frames, Vec2 from = Start) {
  std::vector<std::optional<Sample>> samples;
  for (int frame = 0; frame < frames; ++frame) {
    samples.push_back(Sample{from + Vec2(0.3f * static_cast<float>(frame), 0), Start, true});
  }
  return samples;
}

std::vector<std::optional<Sample>> Standing(int frames, Vec2 at, bool isUnderWay) {
  return std::vector<std::optional<Sample>>(frames, Sample{at, Start, isUnderWay});
}

RacerTrack Follow(std::initializer_list<std::vector<std::optional<Sample>>> parts) {
  RacerTrack track;
  for (const auto& part : parts) {
    for (const auto& sample : part) track.Add(sample);
  }
  return track;
}

TEST(RacerTrackTest, ASmoothPathHasNoFaultWhateverBreaksIt) {
  const Vec2 far{10, 3};
  const RacerTrack tracks[] = {
      Follow({Swing(60)}),
      // Dead, it is put back at the start.
      Follow({Swing(30), Swing(30)}),
      // Out of sight for a while, it comes back elsewhere.
      Follow({Swing(30), {std::nullopt}, Swing(30, far)}),
      // At rest before the start, and a short stop on the way.
      Follow({Standing(60, Start, false), Swing(20), Standing(7, Start + Vec2(6, 0), true)}),
  };
  for (const RacerTrack& track : tracks) EXPECT_EQ(track.Fault(), std::nullopt) << track.Summary();
  EXPECT_NEAR(tracks[0].Reach(), 0.3f * 59, 1e-3f);
  EXPECT_EQ(tracks[2].FrameCount(), 60);
}

TEST(RacerTrackTest, AJumpOrALongStopUnderWayIsAFault) {
  const Vec2 onTheWay = Start + Vec2(9, 0);
  EXPECT_THAT(Follow({Swing(30), Swing(30, Start + Vec2(10.2f, 0))}).Fault().value_or(""),
              HasSubstr("jumped 1.50 m in frame 31"));
  EXPECT_THAT(
      Follow({Swing(30), Standing(9, onTheWay, true), Swing(5, onTheWay)}).Fault().value_or(""),
      HasSubstr("stood still for 7 frames"));
}

}  // namespace
}  // namespace zubo::drive
