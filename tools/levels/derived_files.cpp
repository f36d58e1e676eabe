/*
 * Turns the parsed levels and their stored runs into the contents of three content files, and
 * returns them without writing anything. A stage's run is played in Practice, its duration gives
 * the best time, and the best time gives the limit, so a changed run moves both figures. Race maps
 * give only their counts of boxes, and one stage's track is resampled into a recording. A run that
 * does not finish throws, which abandons the whole set.
 */
#include "levels/derived_files.h"

#include "levels/level_source.h"
#include "levels/practice.h"
#include "models/wire/codec.h"

namespace zubo::levels {
namespace {

// The recording's path in DeriveFiles is a literal, so it does not follow a change made here.
constexpr LevelId RecordedStage{EpisodeType::River, LevelKind::Stage, 3};

// The best time is a little slower than the stored run, which no hand matches.
constexpr float BestTimeFactor = 1.1f;
// The limit, in best times, tightens from the first stage to the last.
constexpr float FirstLimitFactor = 3.5f;
constexpr float LastLimitFactor = 2.2f;
constexpr int LimitRounding = 5;

constexpr float ScorePerUnit = 6;
constexpr int ScorePerBanana = 20;
constexpr int ScorePerStage = 30;
constexpr int ScoreRounding = 50;

// A value that is already a multiple stays as it is: to fives, 70 stays 70 and 71 becomes 75.
int RoundUp(float value, int multiple) {
  return CeilToInt(value / static_cast<float>(multiple)) * multiple;
}

Practice::Outcome PlayStoredRun(const LevelDefinition& level) {
  // The temporary Practice ends with this statement and resets the engine, so the next level
  // starts afresh. The outcome is returned by value and outlives it.
  Practice::Outcome outcome = Practice(level).Play(drive::Run::Load(level.Id));
  if (!outcome.IsFinished) throw std::runtime_error(level.Id.Name() + ": its run does not finish");
  return outcome;
}

float BestTimeOf(const LevelDefinition& level) {
  // Whole seconds, rounded up: a run of 20.3 s gives 22.33 and so 23.
  return std::ceil(PlayStoredRun(level).Seconds * BestTimeFactor);
}

int TimeLimitFor(const LevelDefinition& level, float bestTime) {
  // The cast makes this a division of floats. Halfway through the campaign the factor is 2.85, so
  // a best time of 20 s gives 57 s, which is rounded up to 60.
  const float lateness =
      static_cast<float>(level.Id.CampaignNumber()) / CampaignHelpers::LevelCount;
  return RoundUp(bestTime * Lerp(FirstLimitFactor, LastLimitFactor, lateness), LimitRounding);
}

std::string FiguresOf(const LevelDefinition& level) {
  const int number = level.Id.CampaignNumber();
  const float bestTime = BestTimeOf(level);
  const int limit = TimeLimitFor(level, bestTime);
  const auto bananas = static_cast<int>(level.Bananas.size());
  // With 100 units to run, 12 bananas and campaign number 4 this is 600 + 240 + 120 = 960, which
  // is stored as 1000.
  const float score = (level.Finish.Min.x - LevelSpace::RacerStart.x) * ScorePerUnit +
                      static_cast<float>(bananas * ScorePerBanana + number * ScorePerStage);
  return fmt::format(
      R"({{"LevelId": {}, "TimeLimit": {}, "BestTime": {}, "MaxScore": {}, "BananaCount": {}}})",
      number, limit, bestTime, RoundUp(score, ScoreRounding), bananas);
}

std::string StagesFile() {
  std::vector<std::string> rows;
  for (const LevelId id : LevelId::All()) {
    if (id.IsStage()) rows.push_back(FiguresOf(ReadLevel(id)));
  }
  return fmt::format("{{\n  \"Stages\": [\n    {}\n  ]\n}}\n", fmt::join(rows, ",\n    "));
}

std::string RaceMapsFile() {
  // The ordered map fixes the order of the episodes. Within one, the counts keep the order of
  // LevelId::All(), and only their position tells the maps apart.
  std::map<EpisodeType, std::vector<size_t>> counts;
  for (const LevelId id : LevelId::All()) {
    if (!id.IsStage()) counts[id.Episode].push_back(ReadLevel(id).BoxPositions.size());
  }
  std::vector<std::string> rows;
  rows.reserve(counts.size());
  for (const auto& [episode, ofMaps] : counts) {
    rows.push_back(fmt::format(R"("{}": [{}])", episode, fmt::join(ofMaps, ", ")));
  }
  return fmt::format("{{\n  \"BoxPositions\": {{\n    {}\n  }}\n}}\n", fmt::join(rows, ",\n    "));
}

// The ghost is fed one sample in each frame, so the track is sampled again at the frame rate.
std::string RecordingFile() {
  const std::vector<PlayerSnapshot> track = PlayStoredRun(ReadLevel(RecordedStage)).Track;
  SnapshotRecording recording;
  for (TimeSpan time;; time += Time::Frame) {
    // With steps of 0.02 s, a time of 0.05 s is 2.5 steps: halfway between track[2] and track[3].
    const double steps = time.TotalSeconds() / Time::Step.TotalSeconds();
    const auto before = static_cast<size_t>(steps);
    // The only way out of the loop. Blending needs a following sample, and adding 1 rather than
    // subtracting it from size() keeps an empty track from wrapping round.
    if (before + 1 >= track.size()) break;
    // Only the position is blended. The other fields, such as the character's state, stay those of
    // the earlier step.
    PlayerSnapshot& sample = recording.Frames.emplace_back(track[before]);
    sample.CharacterPosition = Lerp(sample.CharacterPosition, track[before + 1].CharacterPosition,
                                    static_cast<float>(steps - std::floor(steps)));
    sample.OwnerTimestamp = RoundToInt(time.TotalSeconds() * 1000);
  }
  const std::vector<uint8_t> bytes = Encode(recording);
  return {bytes.begin(), bytes.end()};
}

}  // namespace

// Plays the stored run on each call and resets the engine afterwards, so call it before building
// another Practice and not while one is alive.
int StageTimeLimit(const LevelDefinition& level) { return TimeLimitFor(level, BestTimeOf(level)); }

std::vector<DerivedFile> DeriveFiles() {
  return {{"config/stages.json", StagesFile()},
          {"config/race_maps.json", RaceMapsFile()},
          {"Data/Snapshots/stage_1_3", RecordingFile()}};
}

}  // namespace zubo::levels
