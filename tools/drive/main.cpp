// zubo-drive: plays a journey through the whole game and its backend, with no display.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>

#include "app/server_options.h"
#include "drive/command_table.h"
#include "drive/monkey.h"
#include "engine/ui/automation/inspection.h"

namespace {

using namespace zubo;
using namespace zubo::drive;

constexpr size_t ShownLogLines = 25;

constexpr std::string_view TargetHelp =
    "A TARGET is an object's name, or a chain such as StorePopup/Card[2]/BuyButton in which each\n"
    "step lies anywhere below the one before. \"text:PLAY\" names a label by its text.\n";

// Tells the driver beforehand what the journey will need, by a look through all its steps, and
// then plays it. Only a `JourneyError` is reported here, with the log and the screen; any other
// exception goes on to the handler of `main`, which prints its message alone.
bool Play(const CommandTable& commands, const Journey& journey, Driver::Options options) {
  options.TakesScreenshots = std::ranges::any_of(journey, [](const Step& step) {
    return step.Command == "screenshot" || step.Command == "screenshot-shapes";
  });
  // The first account is made before the first command runs.
  options.TeachesNewPlayers = std::ranges::none_of(journey, [](const Step& step) {
    // Only the exact arguments count, and the step may stand anywhere in the journey: "tutorials
    // off" as the last line still makes the first account without tutorials.
    return step.Command == "tutorials" && step.Arguments == std::vector<std::string>{"off"};
  });
  // Stands outside the try block, so that the handler can still ask it for the log.
  Driver driver(options);
  try {
    driver.Launch();
    commands.Play(journey, driver);
    driver.Quit();
    return true;
  } catch (const JourneyError& error) {
    // Standard output is buffered and the error stream is not, so without this the report could
    // appear before lines printed earlier.
    std::fflush(stdout);
    fmt::print(stderr, "The end of the log:\n{}\n\nOn the screen:\n{}\n{}\n",
               driver.LogTail(ShownLogLines), ui::DescribeVisibleTree(), error.what());
    return false;
  }
}

// The account is made without tutorials, so that the random player meets the menus at once.
bool PlayMonkey(const CommandTable& commands, double minutes, Driver::Options options) {
  options.TeachesNewPlayers = false;
  Driver driver(options);
  try {
    driver.Launch();
    const Monkey::Figures figures = Monkey(commands, driver, options.Seed).Play(minutes);
    driver.Quit();
    fmt::print("seed {}: {}\n", options.Seed, figures.Describe());
    return true;
  } catch (const std::exception& error) {
    // Unlike `Play`, this reports every standard exception with the log and the screen. The seed
    // is printed as well, since it is what repeats the run.
    std::fflush(stdout);
    fmt::print(stderr, "The end of the log:\n{}\n\nOn the screen:\n{}\nseed {}: {}\n",
               driver.LogTail(ShownLogLines), ui::DescribeVisibleTree(), options.Seed,
               error.what());
    return false;
  }
}

}  // namespace

// The handler belongs to the whole function, so whatever leaves the option set-up, the reading of
// the journey or `Play` also ends as one line and exit code 1.
int main(int argc, char** argv) try {
  const CommandTable commands = CommandTable::Standard();
  std::filesystem::path file;
  Driver::Options options;
  bool isVerbose = false;
  const auto readSize = [&](const std::string& text) {
    // Runs while the command line is parsed, so a bad size is reported by CLI11 as a usage error.
    const std::optional<PixelSize> size = ParsePixelSize(text);
    if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    options.Size = *size;
  };

  CLI::App app(
      "Plays a journey through ZuBo and its backend, on a virtual clock. Against another backend\n"
      "(--server), whose matchmaking and lobbies wait in real time, the clock keeps real time.");
  app.footer(fmt::format("Commands, one to a line:\n{}\n{}", commands.Help(), TargetHelp));
  app.set_version_flag("--version", "zubo-drive " ZUBO_VERSION);
  double monkeyMinutes = 0;
  app.add_option("FILE", file, "The journey")->type_name("");
  app.add_option("--monkey", monkeyMinutes,
                 "Instead of a journey, a random player for so many game minutes")
      ->type_name("MINUTES");
  app.add_option("--seed", options.Seed, "The same seed gives the same run")->type_name("N");
  app.add_option("--data-dir", options.DataDir, "The game's data; a temporary folder if omitted")
      ->type_name("DIR");
  app.add_option_function<std::string>("--size", readSize, "The screen's size")->type_name("WxH");
  AddServerOptions(app, options.ServerUrl, options.CertificateFile);
  app.add_option("--signals", options.SignalFolder,
                 "A folder shared with other drives, for signal and wait-for-signal")
      ->type_name("DIR");
  app.add_flag("--developer", options.IsDeveloper, "Start the game with the developer console");
  app.add_flag("--verbose", isVerbose, "Print the game's log as it is written");
  // Returns from `main` by itself after --help, --version or a bad option. Nothing below runs
  // then.
  CLI11_PARSE(app, argc, argv);

  Log::SetLeastPrinted(isVerbose ? LogChannel::Plain : LogChannel::Fault);
  // A positive number of minutes takes precedence over FILE, which is then not read. Zero, the
  // default, or less means a journey, and FILE becomes required.
  if (monkeyMinutes > 0) return PlayMonkey(commands, monkeyMinutes, options) ? 0 : 1;
  if (file.empty()) throw CLI::RequiredError("FILE");
  const Journey journey = ReadJourney(file);
  // Comes before `Play` makes a driver, so a journey that is refused here costs no launch of the
  // game.
  commands.Check(journey);
  return Play(commands, journey, options) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "zubo-drive: {}\n", error.what());
  return 1;
}
