/*
 * Guards the promise that a recorded input track leads to the same race, step for step, whatever
 * the frame rate. The first tests cover the parts this rests on: a hash that notices the smallest
 * change, and a parser that refuses malformed tracks. The replays then compare hashes per physics
 * step between rates, and finally the last hash of each scenario with a kept file, so a deliberate
 * change to the simulation needs that file updated.
 */
#include "drive/runs/replay.h"

#include <gmock/gmock.h>

#include <cmath>

#include "bench/replays.h"
#include "bench/scenario.h"
#include "drive/journey.h"
#include "drive/runs/state_hash.h"
#include "engine/storage/files.h"
#include "engine/text/text_file.h"

namespace zubo::bench {
namespace {

using drive::StateHasher;

uint64_t HashOf(std::initializer_list<float> values) {
  StateHasher hash;
  for (const float value : values) hash.Add(value);
  return hash.Value();
}

TEST(StateHashTest, TellsApartWhatDiffersByOneUlpOrInOrder) {
  const float x = 12.345f;
  // The neighbouring float towards 13, which is the smallest change that x can undergo.
  const float next = std::nextafter(x, 13.f);
  const uint64_t base = HashOf({x, 1.f});
  for (const uint64_t other : {HashOf({next, 1.f}), HashOf({1.f, x}), HashOf({x, 1.f, 0.f})}) {
    EXPECT_NE(other, base);
  }
  EXPECT_EQ(HashOf({x, 1.f}), base);
  // The two zeros compare equal as floats, so a hash that went by equality would miss this
  // difference.
  EXPECT_NE(HashOf({-0.f}), HashOf({0.f}));
}

TEST(InputTrackTest, RefusesWhatNoFingerCouldMean) {
  const drive::InputTrack track =
      drive::InputTrack::Parse("press 0 0.5 0.5\ndrag 5 0.5 0.6\nrelease 10\n");
  ASSERT_EQ(track.Events.size(), 3U);
  EXPECT_EQ(track.Events[1].Kind, drive::InputTrack::Move::Drag);
  EXPECT_EQ(track.Events[1].Place, Vec2(0.5f, 0.6f));
  EXPECT_EQ(track.Events[2].Step, 10);
  // In turn: an unknown verb, a press without a place, a release with one, a fractional step,
  // steps that run backwards, and a step that is no number.
  for (const std::string_view text :
       {"tap 0 0.5 0.5", "press 0", "release 5 0.5 0.5", "press 1.5 0.5 0.5",
        "press 10 0.5 0.5\nrelease 5", "press x 0.5 0.5"}) {
    EXPECT_THROW(drive::InputTrack::Parse(text), std::runtime_error) << text;
  }
}

TEST(ReplayTest, RefusesAStepThatEndsInsideAFrame) {
  drive::Driver driver(BenchOptions());
  driver.Launch();
  CampaignScenario scenario(StillStage);
  scenario.Prepare(driver);
  scenario.Enter(driver);
  // At 30 frames a second, the second step ends a third of the way into a frame.
  EXPECT_THROW(drive::Replay(driver, drive::InputTrack::Parse("press 2 0.5 0.55"), 30, 10),
               drive::JourneyError);
}

void ExpectTheSameAtEveryRate(const ReplayScenario& scenario) {
  const std::vector<uint64_t> usual = scenario.Play(60);
  ASSERT_EQ(usual.size(), static_cast<size_t>(ReplaySteps));
  for (const int rate : ReplayFrameRates) {
    if (rate == 60) continue;
    // The index counts from zero, hence the one added in the message. The message is evaluated
    // only when the check fails, so the empty optional of a matching run is not dereferenced.
    const std::optional<size_t> step = FirstDifference(usual, scenario.Play(rate));
    EXPECT_FALSE(step) << scenario.Name << " at " << rate << " frames a second differs after step "
                       << *step + 1;
  }
}

TEST(ReplayTest, AStageComesOutTheSameAtAnyFrameRate) {
  // The indices here and in the next two tests rest on the order of ReplayScenarios; reordering it
  // would make the test names wrong.
  ExpectTheSameAtEveryRate(ReplayScenarios()[0]);
}

TEST(ReplayTest, AStageWithPendulumsComesOutTheSameAtAnyFrameRate) {
  ExpectTheSameAtEveryRate(ReplayScenarios()[1]);
}

// Bots decide, and the backend answers, on the physics steps.
TEST(ReplayTest, AnOnlineRaceComesOutTheSameAtAnyFrameRate) {
  ExpectTheSameAtEveryRate(ReplayScenarios()[2]);
}

// So that the sanitized build, in which CI runs, checks the number that a release build gives.
TEST(ReplayTest, EveryBuildReachesTheKeptHashes) {
  const std::optional<std::string> kept = ReadFile(ZUBO_REPLAY_HASHES);
  ASSERT_TRUE(kept);
  std::map<std::string, std::string, std::less<>> hashes;
  for (const std::string_view line : text_file::Lines(*kept)) {
    const std::vector<std::string_view> fields = text_file::Fields(line, ' ');
    // Comments and lines without exactly two fields are passed over, and of two lines with the
    // same name the first counts.
    if (fields.size() == 2 && !line.starts_with('#')) hashes.emplace(fields[0], fields[1]);
  }
  for (const ReplayScenario& scenario : ReplayScenarios()) {
    ASSERT_TRUE(hashes.contains(scenario.Name)) << scenario.Name;
    // Only the hash after the last step is kept on file, as 16 hex digits with leading zeros: 255
    // would read 00000000000000ff.
    EXPECT_EQ(fmt::format("{:016x}", scenario.Play(60).back()), hashes.find(scenario.Name)->second)
        << scenario.Name;
  }
}

}  // namespace
}  // namespace zubo::bench
