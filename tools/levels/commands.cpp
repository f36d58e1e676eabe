/*
 * Carries out the tool's commands on levels, their runs and the derived files. Work on levels is
 * spread over child processes, one for each level, and a command succeeds only if every child
 * does. Checking and finding meet in ReportRun, which plays the run and prints one line with its
 * figures or the reason it fails.
 */
#include "levels/commands.h"

#include "levels/child_process.h"
#include "levels/derived_files.h"
#include "levels/level_source.h"
#include "levels/practice.h"
#include "levels/run_search.h"
#include "race/hazards/golden_mouth.h"
#include "race/hazards/golden_spear.h"

namespace zubo::levels {
namespace {

// Gives the first reason against the run, or an empty string if there is none. The later tests
// build on the earlier ones: only a run that finishes in plain practice is tried with other
// entries.
std::string Verdict(const LevelDefinition& level, const drive::Run& run) {
  const Practice::Outcome outcome = Practice(level).Play(run);
  if (outcome.IsRopeCut) return "a blade cuts the rope";
  if (!outcome.IsFinished) {
    return fmt::format("the run ends at x = {:.0f}", outcome.Track.back().CharacterPosition.x);
  }
  if (!BananasAfterAnyEntry(level, run)) {
    return "the run fails when the menus bring the level on otherwise";
  }
  return {};
}

bool ReportRun(const LevelDefinition& level, const drive::Run& run) {
  std::string result = Verdict(level, run);
  const bool isSound = result.empty();
  if (isSound) {
    // Verdict keeps its outcome to itself, so the run is played again, in a new Practice, for the
    // figures.
    const Practice::Outcome outcome = Practice(level).Play(run);
    result = fmt::format("{:5.2f} s, {:2} swings, {} of {} bananas", outcome.Seconds,
                         run.Moves.size() / 2, outcome.Bananas, level.Bananas.size());
  }
  fmt::print("{:<17} {:<22} {}\n", level.Id.Name(), level.Title, result);
  return isSound;
}

void RequireInCycle(std::string_view hazard, float period) {
  constexpr double Tolerance = 0.01;
  const double cycle = drive::Run::HazardCycle.TotalSeconds();
  // std::remainder measures to the nearest multiple, on either side. In a cycle of 12 s a period
  // of 4.001 s leaves -0.003 and passes, where a plain modulo would leave 3.998; a period of 5 s
  // leaves 2 and throws. A period of zero gives NaN, which fails the comparison and throws as
  // well.
  if (std::abs(std::remainder(cycle, period)) < Tolerance) return;
  throw std::runtime_error(fmt::format("a {} repeats every {:.2f} s, which does not divide {} s",
                                       hazard, period, cycle));
}

void RequireHazardsInCycle(const LevelDefinition& level) {
  constexpr float Bite = GoldenMouth::CloseMouthDuration + GoldenMouth::WaitAsClosedDuration +
                         GoldenMouth::OpenMouthDuration;
  constexpr float Thrust = GoldenSpear::SinkDuration + GoldenSpear::RiseDuration;
  // The stored seconds are half a period: 1.5 means 3 s for the whole motion, which fits four
  // times into 12 s.
  for (const auto& pendulum : level.Pendulums) RequireInCycle("Pendulum", 2 * pendulum.Seconds);
  for (const auto& jet : level.FireJets) RequireInCycle("FireJet", jet.Seconds);
  // The fixed phases come from the hazard's own constants, so a change there is checked against
  // the levels here. The level adds only the time the jaw stays open.
  for (const auto& jaw : level.Jaws) RequireInCycle("Jaw", Bite + jaw.OpenSeconds);
  for (const auto& spear : level.Spears) {
    RequireInCycle("Spear", Thrust + spear.OutSeconds + spear.InSeconds);
  }
}

// The try covers the whole function, so a level that cannot be read or has no stored run still
// gets a line with its name.
bool CheckLevel(LevelId id) try {
  const LevelDefinition level = ReadLevel(id);
  if (id.IsStage()) RequireHazardsInCycle(level);
  return ReportRun(level, drive::Run::Load(id));
} catch (const std::exception& error) {
  fmt::print("{:<17} {}\n", id.Name(), error.what());
  return false;
}

bool FindAndStoreRun(LevelId id) {
  const LevelDefinition level = ReadLevel(id);
  const std::optional<drive::Run> run = FindRun(level);
  if (!run) {
    fmt::print("{:<17} {:<22} no run found\n", id.Name(), level.Title);
    return false;
  }
  // Stored before it is judged: a run that ReportRun then finds unsound stays on disk, and the
  // command fails.
  WriteSource(drive::Run::FileOf(id), run->ToText());
  return ReportRun(level, *run);
}

}  // namespace

bool CheckLevels(std::span<const LevelId> ids, int jobs) {
  const auto count = static_cast<int>(ids.size());
  // The count comes from the children's exit statuses, so a child that crashes counts as an
  // unsound level.
  const int sound = RunInChildren(count, jobs, [&](int index) { return CheckLevel(ids[index]); });
  fmt::print("{} of {} levels are sound\n", sound, ids.size());
  return sound == count;
}

bool CheckDerivedFiles() {
  // Counting goes through every file, so all stale ones are named at once. A file that cannot be
  // read gives an empty optional, which equals no bytes and so counts as stale.
  const auto stale = std::ranges::count_if(DeriveFiles(), [](const DerivedFile& file) {
    const bool isStale = ReadFile(drive::ContentFolder() / file.Path) != file.Bytes;
    if (isStale) fmt::print("content/{} is out of date: run --derive\n", file.Path.string());
    return isStale;
  });
  return stale == 0;
}

bool WriteDerivedFiles() {
  for (const DerivedFile& file : DeriveFiles()) {
    WriteSource(file.Path, file.Bytes);
    fmt::print("wrote content/{}\n", file.Path.string());
  }
  return true;
}

bool FindRuns(std::span<const LevelId> ids, int jobs) {
  const auto count = static_cast<int>(ids.size());
  // Fails if even one level is left without a sound run, though the runs found for the others are
  // stored all the same.
  return RunInChildren(count, jobs, [&](int index) { return FindAndStoreRun(ids[index]); }) ==
         count;
}

}  // namespace zubo::levels
