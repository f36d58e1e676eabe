// zubo-bench: plays the game's heaviest parts and prints what they cost, one "name value" a line.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <map>
#include <system_error>

#include "bench/bounds.h"
#include "bench/figures.h"
#include "bench/frame_probe.h"
#include "bench/replays.h"
#include "bench/scenario.h"
#include "bench/soak.h"
#include "bench/startup.h"
#include "drive/journey.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"
#include "engine/text/text_file.h"

namespace {

using namespace zubo;
using namespace zubo::bench;

// Measured by playing each: it has the most hazards and the most art in view.
constexpr int HeaviestStage = 58;
// A racer that has just appeared settles first, and the first steps fill caches.
constexpr size_t WarmUpFrames = 120;
constexpr double MenuSeconds = 2;
// A figure over its bound is measured again this many times at most: a time that the machine's
// other work lengthened reads less in another run, one that the game's own work lengthened does
// not.
constexpr int MostCheckRuns = 3;

// What one scenario cost, in the order measured.
class Figures {
 public:
  void Add(std::string_view name, double value) { _lines.emplace_back(name, value); }
  void Add(std::string_view name, size_t value) { Add(name, static_cast<double>(value)); }
  const FigureLines& Lines() const { return _lines; }

  std::string Text() const {
    std::string text;
    for (const auto& [name, value] : _lines) text += fmt::format("{} {}\n", name, value);
    return text;
  }

  static Figures Parse(std::string_view text) {
    Figures figures;
    for (const std::string_view line : text_file::Lines(text)) {
      const std::vector<std::string_view> words = text_file::Fields(line, ' ');
      if (words.size() != 2) throw std::runtime_error(fmt::format("a bad figure: {}", line));
      figures.Add(words[0], std::stod(std::string(words[1])));
    }
    return figures;
  }

 private:
  FigureLines _lines;
};

void Print(std::string_view name, double value) {
  if (value == std::floor(value) && std::abs(value) < 1e15) {
    fmt::print("{} {}\n", name, static_cast<int64_t>(value));
  } else {
    fmt::print("{} {:.3f}\n", name, value);
  }
}

std::span<const FrameSample> Steady(const std::vector<FrameSample>& frames) {
  return std::span(frames).subspan(std::min(WarmUpFrames, frames.size()));
}

template <typename Value>
std::vector<double> Field(std::span<const FrameSample> frames, Value FrameSample::* field) {
  std::vector<double> values;
  for (const FrameSample& frame : frames) values.push_back(static_cast<double>(frame.*field));
  return values;
}

// The last quarter of the steady frames against the first: above 1 where the cost grows with the
// time played or the way come, or where the way shows more. The overdraw's ratio tells the two
// apart.
template <typename Value>
double LateRatio(std::span<const FrameSample> frames, Value FrameSample::* field) {
  const size_t quarter = frames.size() / 4;
  if (quarter == 0) return 1;
  const double early = Mean(Field(frames.first(quarter), field));
  const double late = Mean(Field(frames.last(quarter), field));
  return early > 0 ? late / early : 1;
}

void AddLogic(const std::vector<FrameSample>& frames, Figures& figures) {
  const std::vector<double> wall = Field(frames, &FrameSample::WallMs);
  figures.Add("logic_ms", Mean(wall));
  figures.Add("logic_p99_ms", Percentile(wall, 0.99));
  figures.Add("logic_late_ratio", LateRatio(Steady(frames), &FrameSample::WallMs));
  // A step in which nothing new happens is the common one; a banana gathered or a rope thrown
  // starts routines and tweens, which the most shows.
  std::vector<double> allocations;
  for (const FrameSample& frame : Steady(frames)) {
    if (frame.StepAllocations) allocations.push_back(static_cast<double>(*frame.StepAllocations));
  }
  figures.Add("step_allocations", Percentile(allocations, 0.5));
  figures.Add("step_allocations_most", Percentile(allocations, 1));
}

void AddDrawn(const std::vector<FrameSample>& frames, Figures& figures) {
  figures.Add("frame_cpu_ms", Mean(Field(frames, &FrameSample::CpuMs)));
  figures.Add("frame_p99_ms", Percentile(Field(frames, &FrameSample::WallMs), 0.99));
  figures.Add("frame_cpu_late_ratio", LateRatio(Steady(frames), &FrameSample::CpuMs));
  figures.Add("overdraw_late_ratio", LateRatio(Steady(frames), &FrameSample::Overdraw));
  int most = 0;
  for (const FrameSample& frame : frames) most = std::max(most, frame.DrawCalls);
  figures.Add("draw_calls", static_cast<size_t>(most));
  figures.Add("overdraw", Mean(Field(frames, &FrameSample::Overdraw)));
}

// The game lowers its resolution in races when they seem slow, which on the virtual clock says
// nothing of the machine; the figures are for the full picture. Read when the client starts.
void KeepFullResolution() { engine::Preferences::SetFloat("ResolutionMultiplier", 100); }

// What a frame of the main menu costs, where the game waits for the player.
void MeasureMenu(drive::Driver& driver, FrameProbe& probe, Figures& figures) {
  driver.RunSeconds(MenuSeconds);
  probe.IsRecording = true;
  driver.RunSeconds(MenuSeconds);
  const std::vector<FrameSample> frames = probe.TakeFrames();
  probe.IsRecording = false;
  figures.Add("menu_frame_cpu_ms", Mean(Field(frames, &FrameSample::CpuMs)));
  figures.Add("menu_overdraw", Mean(Field(frames, &FrameSample::Overdraw)));
  figures.Add("rss_in_menu_mib", ResidentMib());
}

// The scenario's logic alone, with no frame drawn.
Figures MeasureLogic(Scenario& scenario) {
  Figures figures;
  drive::Driver driver(BenchOptions());
  driver.Launch();
  KeepFullResolution();
  scenario.Prepare(driver);
  scenario.Enter(driver);
  FrameProbe& probe = GetSystem<FrameProbe>();
  probe.IsRecording = true;
  scenario.Play(driver);
  AddLogic(probe.TakeFrames(), figures);
  driver.Quit();
  return figures;
}

// Every frame drawn from the main menu on, as a window draws them, and the scenario played once:
// its peak is then what a player's game reaches on the way there and in it. Played a second time
// on the same launch, it would hold what the first left besides.
Figures MeasureDrawn(Scenario& scenario) {
  Figures figures;
  drive::Driver driver(BenchOptions());
  driver.Launch();
  KeepFullResolution();
  // The player's record is set up first, and the game started again on it.
  scenario.Prepare(driver);
  FrameProbe& probe = GetSystem<FrameProbe>();
  probe.Draws = true;
  MeasureMenu(driver, probe, figures);
  scenario.Enter(driver);
  probe.IsRecording = true;
  scenario.Play(driver);
  AddDrawn(probe.TakeFrames(), figures);
  figures.Add("peak_rss_mib", PeakResidentMib());
  figures.Add("rss_after_race_mib", ResidentMib());
  driver.Quit();
  return figures;
}

// In a process of its own, so that the peak of its memory is its own too.
Figures MeasureApart(Scenario& scenario, Figures (*measure)(Scenario&)) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    close(pipeEnds[0]);
    int status = 0;
    try {
      const std::string text = measure(scenario).Text();
      status = write(pipeEnds[1], text.data(), text.size()) == ssize_t(text.size()) ? 0 : 1;
    } catch (const std::exception& error) {
      fmt::print(stderr, "zubo-bench: {}: {}\n", scenario.Name(), error.what());
      status = 1;
    }
    std::fflush(nullptr);
    _exit(status);
  }
  close(pipeEnds[1]);
  std::string text;
  char chunk[4096];
  for (ssize_t length; (length = read(pipeEnds[0], chunk, sizeof(chunk))) > 0;) {
    text.append(chunk, static_cast<size_t>(length));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(fmt::format("the {} could not be measured", scenario.Name()));
  }
  return Figures::Parse(text);
}

// The logic's figures, then those of the drawn play.
Figures Measure(Scenario& scenario) {
  Figures figures = MeasureApart(scenario, MeasureLogic);
  const Figures drawn = MeasureApart(scenario, MeasureDrawn);
  for (const auto& [name, value] : drawn.Lines()) figures.Add(name, value);
  return figures;
}

// Each scenario's figures under its own prefix, and then the worse of them under the bare name.
void AddAll(std::span<const std::pair<std::string_view, Figures>> scenarios, Figures& all) {
  std::map<std::string, double, std::less<>> worst;
  std::vector<std::string_view> order;
  for (const auto& [prefix, figures] : scenarios) {
    for (const auto& [name, value] : figures.Lines()) {
      all.Add(fmt::format("{}_{}", prefix, name), value);
      const auto [place, isNew] = worst.try_emplace(name, value);
      if (isNew) order.push_back(place->first);
      place->second = std::max(place->second, value);
    }
  }
  for (const std::string_view name : order) all.Add(name, worst.find(name)->second);
}

void PrintSoak(const SoakFigures& soak, int rounds) {
  Print("soak_rounds", rounds);
  Print("soak_objects_first", static_cast<double>(soak.First.Objects));
  Print("soak_objects_last", static_cast<double>(soak.Last.Objects));
  Print("soak_subscriptions_first", static_cast<double>(soak.First.Subscriptions));
  Print("soak_subscriptions_last", static_cast<double>(soak.Last.Subscriptions));
  Print("soak_rss_first_mib", soak.First.ResidentMib);
  Print("soak_rss_last_mib", soak.Last.ResidentMib);
}

// The real game, as the harness that sets it beside other games measures it: a new player's first
// start, which goes into River 1, where the racer stands at the spawn and the pointer moves by a
// pixel now and then; and the same player's second start, into the main menu.
void MeasureStartup(const std::filesystem::path& game, Figures& figures) {
  const TempFolder data;
  const TempFolder logs;
  // Without the library that logs the pictures, the first frame is the one that the log names.
  const bool logsPictures =
      PresentLogBeside(std::filesystem::read_symlink("/proc/self/exe")).has_value();
  const auto presentLog = [&](std::string_view name) {
    return logsPictures ? logs.Path() / name : std::filesystem::path();
  };
  const StartupFigures first = TimeStartup(game, data.Path(), true, presentLog("stage"));
  if (first.Stage) {
    figures.Add("stage_fps", first.Stage->Fps);
    figures.Add("stage_frame_p50_ms", first.Stage->P50Ms);
    figures.Add("stage_frame_p99_ms", first.Stage->P99Ms);
    figures.Add("stage_frame_cpu_ms", first.Stage->CpuMs);
  }
  figures.Add("first_stage_peak_rss_mib", first.PeakResidentMib);
  // The first start made them a returning player, whose start shows the main menu.
  const StartupFigures second = TimeStartup(game, data.Path(), false, presentLog("menu"));
  if (!second.MenuSeconds || !second.MenuPeakResidentMib) {
    throw std::runtime_error("the second start did not reach the menu");
  }
  figures.Add("first_frame_s", second.FirstFrameSeconds);
  figures.Add("menu_s", *second.MenuSeconds);
  figures.Add("menu_cpu_percent", second.MenuCpuPercent);
  figures.Add("menu_peak_rss_mib", *second.MenuPeakResidentMib);
}

// One run of the bench: the campaign's stage and the online race, and then the game's start.
Figures MeasureAll(int stage, bool skipsStartup, const std::filesystem::path& game) {
  CampaignScenario campaign(stage);
  OnlineRaceScenario online;
  const std::pair<std::string_view, Figures> scenarios[] = {
      {"campaign", Measure(campaign)},
      {"online", Measure(online)},
  };
  Figures figures;
  AddAll(scenarios, figures);
  if (!skipsStartup) MeasureStartup(game, figures);
  return figures;
}

// Measures as often as it takes for every figure to be within its bound, up to `MostCheckRuns`
// times, and then says which are not. A time on the clock over its bound by no more than
// `waitSlack` of it, as a shared machine's other work may make it, is named and does not fail.
int Check(int stage, const std::filesystem::path& game, double waitSlack) {
  FigureLines figures = MeasureAll(stage, false, game).Lines();
  int runs = 1;
  for (; runs < MostCheckRuns; ++runs) {
    const std::vector<Excess> excesses = Excesses(figures);
    if (excesses.empty()) break;
    std::vector<std::string> texts;
    for (const Excess& excess : excesses) texts.push_back(excess.Text());
    fmt::print(stderr, "zubo-bench: measuring again, as {}\n", fmt::join(texts, "; "));
    figures = LeastOfBounded(std::move(figures), MeasureAll(stage, false, game).Lines());
  }
  for (const auto& [name, value] : figures) Print(name, value);
  Print("check_runs", runs);
  bool holds = true;
  for (const Excess& excess : Excesses(figures)) {
    const bool isWithin = excess.IsWithin(waitSlack);
    holds = holds && isWithin;
    fmt::print(stderr, "zubo-bench: {}{}\n", excess.Text(),
               isWithin ? ", within the slack allowed a time on the clock" : "");
  }
  return holds ? 0 : 1;
}

// One line for each scenario, at the cap of 60 frames a second, as tests/bench/replay_hashes.txt
// keeps them. Where another frame rate makes the race go otherwise, it says so apart.
void PrintReplays() {
  fmt::print(
      "# The state of the simulation after each replay at 60 frames a second, which every build\n"
      "# must reach. After a change that is meant to alter a race, write it again with:\n"
      "#   build/release/zubo-bench --replay > tests/bench/replay_hashes.txt\n");
  for (const ReplayScenario& scenario : ReplayScenarios()) {
    const std::vector<uint64_t> usual = scenario.Play(60);
    for (const int rate : ReplayFrameRates) {
      if (rate == 60) continue;
      if (const std::optional<size_t> step = FirstDifference(usual, scenario.Play(rate))) {
        fmt::print(stderr, "{} at {} frames a second: unlike at 60 from step {} on\n",
                   scenario.Name, rate, *step + 1);
      }
    }
    fmt::print("{} {:016x}\n", scenario.Name, usual.back());
  }
}

std::filesystem::path GameBesideThis() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zubo";
}

}  // namespace

int main(int argc, char** argv) try {
  int stage = HeaviestStage;
  int soakRounds = 0;
  bool skipsStartup = false;
  bool replays = false;
  bool checks = false;
  double waitSlack = 0;
  std::filesystem::path game = GameBesideThis();

  CLI::App app(
      "Plays ZuBo's heaviest campaign stage and an online race at 1280x720, and prints what "
      "each costs under its prefix and the worse of the two under the bare name.");
  app.set_version_flag("--version", "zubo-bench " ZUBO_VERSION);
  app.add_option("--stage", stage, "The campaign stage to play")
      ->check(CLI::Range(1, 60))
      ->type_name("N");
  app.add_option("--soak", soakRounds,
                 "Instead, plays this many stages and online races in turn, the stages from the "
                 "one given on")
      ->type_name("ROUNDS");
  app.add_option("--game", game, "The game, to time its start")->type_name("FILE");
  app.add_flag("--no-startup", skipsStartup, "Leave out the timing of the start");
  app.add_flag("--replay", replays,
               "Instead, replays one finger into the stage and into a race at each of 30, 60 "
               "and 144 frames a second, and prints the state of the simulation after it");
  auto* check =
      app.add_flag("--check", checks,
                   "Fail if a figure is over its bound, measuring again up to three times while "
                   "one is, and taking each bounded figure's least")
          ->excludes("--no-startup");
  app.add_option("--wait-slack", waitSlack,
                 "With --check, let a time on the clock (not the CPU's) read over its bound by up "
                 "to this share of it, naming it, as a shared machine's other work may make it")
      ->needs(check)
      ->check(CLI::Range(0.0, 1.0))
      ->type_name("SHARE");
  CLI11_PARSE(app, argc, argv);

  Log::SetLeastPrinted(LogChannel::Fault);
  // As the harness that sets the game beside others has it, for the game launched and for the
  // scenarios drawn here: the software driver, and a swap that waits for no refresh.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  setenv("GALLIUM_DRIVER", "llvmpipe", 1);
  setenv("vblank_mode", "0", 1);
  if (replays) {
    PrintReplays();
    return 0;
  }
  if (soakRounds > 0) {
    PrintSoak(Soak(stage, soakRounds), soakRounds);
    return 0;
  }
  if (checks) return Check(stage, game, waitSlack);
  for (const auto& [name, value] : MeasureAll(stage, skipsStartup, game).Lines()) {
    Print(name, value);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "zubo-bench: {}\n", error.what());
  return 1;
}
