// zubo-bench: plays the game's heaviest parts and prints what they cost, one "name value" a line.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "bench/figures.h"
#include "bench/frame_probe.h"
#include "bench/scenario.h"
#include "bench/startup.h"
#include "drive/journey.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"

namespace {

using namespace zubo;
using namespace zubo::bench;

// Measured by playing each: it has the most hazards and the most art in view.
constexpr int HeaviestStage = 58;
constexpr PixelSize BenchSize{1280, 720};
// A racer that has just appeared settles first, and the first steps fill caches.
constexpr size_t WarmUpFrames = 120;
constexpr double MenuSeconds = 2;

void Print(std::string_view name, double value) { fmt::print("{} {:.3f}\n", name, value); }
void Print(std::string_view name, size_t value) { fmt::print("{} {}\n", name, value); }

std::span<const FrameSample> Steady(const std::vector<FrameSample>& frames) {
  return std::span(frames).subspan(std::min(WarmUpFrames, frames.size()));
}

std::vector<double> Field(std::span<const FrameSample> frames, double FrameSample::* field) {
  std::vector<double> values;
  for (const FrameSample& frame : frames) values.push_back(frame.*field);
  return values;
}

// The last quarter of the steady frames against the first: above 1 where the cost grows with the
// time played or the way come.
double LateRatio(std::span<const FrameSample> frames, double FrameSample::* field) {
  const size_t quarter = frames.size() / 4;
  if (quarter == 0) return 1;
  const double early = Mean(Field(frames.first(quarter), field));
  const double late = Mean(Field(frames.last(quarter), field));
  return early > 0 ? late / early : 1;
}

void PrintLogic(const std::vector<FrameSample>& frames) {
  const std::vector<double> wall = Field(frames, &FrameSample::WallMs);
  Print("logic_ms", Mean(wall));
  Print("logic_p99_ms", Percentile(wall, 0.99));
  Print("logic_late_ratio", LateRatio(Steady(frames), &FrameSample::WallMs));
  // A step in which nothing new happens is the common one; a banana gathered or a rope thrown
  // starts routines and tweens, which the most shows.
  std::vector<double> allocations;
  for (const FrameSample& frame : Steady(frames)) {
    if (frame.StepAllocations) allocations.push_back(static_cast<double>(*frame.StepAllocations));
  }
  Print("step_allocations", static_cast<size_t>(Percentile(allocations, 0.5)));
  Print("step_allocations_most", static_cast<size_t>(Percentile(allocations, 1)));
}

void PrintDrawn(const std::vector<FrameSample>& frames) {
  Print("frame_cpu_ms", Mean(Field(frames, &FrameSample::CpuMs)));
  Print("frame_p99_ms", Percentile(Field(frames, &FrameSample::WallMs), 0.99));
  Print("frame_cpu_late_ratio", LateRatio(Steady(frames), &FrameSample::CpuMs));
  int most = 0;
  for (const FrameSample& frame : frames) most = std::max(most, frame.DrawCalls);
  Print("draw_calls", static_cast<size_t>(most));
  double overdraw = 0;
  for (const FrameSample& frame : frames) overdraw += frame.Overdraw;
  Print("overdraw", frames.empty() ? 0 : overdraw / static_cast<double>(frames.size()));
}

drive::Driver::Options BenchOptions(std::filesystem::path dataDir = {}) {
  // Full quality: render-to-texture effects are drawn too.
  return {.DataDir = std::move(dataDir), .Size = BenchSize, .TakesScreenshots = true};
}

// The game lowers its resolution in races when they seem slow, which on the virtual clock says
// nothing of the machine; the figures are for the full picture. Read when the client starts.
void KeepFullResolution() { engine::Preferences::SetFloat("ResolutionMultiplier", 100); }

// What a frame of the main menu costs, where the game waits for the player.
void MeasureMenu(drive::Driver& driver, FrameProbe& probe) {
  driver.RunSeconds(MenuSeconds);
  probe.IsRecording = true;
  probe.Draws = true;
  driver.RunSeconds(MenuSeconds);
  const std::vector<FrameSample> frames = probe.TakeFrames();
  probe.IsRecording = false;
  probe.Draws = false;
  Print("menu_frame_cpu_ms", Mean(Field(frames, &FrameSample::CpuMs)));
  double overdraw = 0;
  for (const FrameSample& frame : frames) overdraw += frame.Overdraw;
  Print("menu_overdraw", frames.empty() ? 0 : overdraw / static_cast<double>(frames.size()));
  Print("rss_in_menu_mib", ResidentMib());
}

// Draws the menu, and then plays the scenario once without drawing and once drawn, on the same
// launch.
void Measure(Scenario& scenario) {
  drive::Driver driver(BenchOptions());
  driver.Launch();
  KeepFullResolution();
  scenario.Prepare(driver);
  FrameProbe& probe = GetSystem<FrameProbe>();
  MeasureMenu(driver, probe);
  scenario.Enter(driver);
  probe.IsRecording = true;
  scenario.Play(driver);
  PrintLogic(probe.TakeFrames());
  probe.IsRecording = false;
  scenario.Replay(driver);
  probe.IsRecording = true;
  probe.Draws = true;
  scenario.Play(driver);
  PrintDrawn(probe.TakeFrames());
  Print("peak_rss_mib", PeakResidentMib());
  Print("rss_after_race_mib", ResidentMib());
  driver.Quit();
}

// Stages in a row from the one given. The counts are taken in the main menu, once after a stage
// has been opened and once after the last: what the stages leave behind shows as growth.
void Soak(int firstStage, int rounds) {
  CampaignScenario scenario(firstStage);
  drive::Driver driver(BenchOptions());
  driver.Launch();
  scenario.Prepare(driver);
  scenario.Enter(driver);
  CampaignScenario::LeaveToMenu(driver);
  const size_t objects = Object::TotalCount();
  const size_t subscriptions = EventBase::TotalSubscriptions();
  const double resident = ResidentMib();
  scenario.Enter(driver);
  for (int round = 0; round < rounds; ++round) {
    try {
      scenario.Play(driver);
      CampaignScenario::GoOn(driver);
    } catch (const drive::JourneyError& error) {
      throw std::runtime_error(fmt::format("stage {}: {}", firstStage + round, error.what()));
    }
  }
  CampaignScenario::LeaveToMenu(driver);
  Print("soak_rounds", static_cast<size_t>(rounds));
  Print("soak_objects_first", objects);
  Print("soak_objects_last", Object::TotalCount());
  Print("soak_subscriptions_first", subscriptions);
  Print("soak_subscriptions_last", EventBase::TotalSubscriptions());
  Print("soak_rss_first_mib", resident);
  Print("soak_rss_last_mib", ResidentMib());
  driver.Quit();
}

// A player with the tutorials behind them, so that a start goes to the main menu.
void PrepareReturningPlayer(const std::filesystem::path& dataDir) {
  CampaignScenario firstStage(1);
  drive::Driver driver(BenchOptions(dataDir));
  driver.Launch();
  firstStage.Prepare(driver);
  driver.Quit();
}

void MeasureStartup(const std::filesystem::path& game) {
  const TempFolder fresh;
  const StartupFigures first = TimeStartup(game, fresh.Path(), false);
  Print("first_frame_s", first.FirstFrameSeconds);
  // The first start, which fetches the content, is the driver's.
  const TempFolder returning;
  PrepareReturningPlayer(returning.Path());
  const StartupFigures second = TimeStartup(game, returning.Path(), true);
  if (!second.MenuSeconds) throw std::runtime_error("the second start did not reach the menu");
  Print("menu_s", *second.MenuSeconds);
  Print("menu_cpu_percent", second.MenuCpuPercent);
}

std::filesystem::path GameBesideThis() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zubo";
}

}  // namespace

int main(int argc, char** argv) try {
  int stage = HeaviestStage;
  int soakRounds = 0;
  bool skipsStartup = false;
  std::filesystem::path game = GameBesideThis();

  CLI::App app("Plays ZuBo's heaviest parts at 1280x720 and prints their cost.");
  app.set_version_flag("--version", "zubo-bench " ZUBO_VERSION);
  app.add_option("--stage", stage, "The campaign stage to play")
      ->check(CLI::Range(1, 60))
      ->type_name("N");
  app.add_option("--soak", soakRounds,
                 "Instead, plays this many stages in a row from the one given")
      ->type_name("ROUNDS");
  app.add_option("--game", game, "The game, to time its start")->type_name("FILE");
  app.add_flag("--no-startup", skipsStartup, "Leave out the timing of the start");
  CLI11_PARSE(app, argc, argv);

  Log::SetLeastPrinted(LogChannel::Fault);
  if (soakRounds > 0) {
    Soak(stage, soakRounds);
    return 0;
  }
  CampaignScenario campaign(stage);
  Measure(campaign);
  if (!skipsStartup) MeasureStartup(game);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "zubo-bench: {}\n", error.what());
  return 1;
}
