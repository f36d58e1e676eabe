// zubo-levels: checks levels, finds runs through them, and proves that they can be finished.
#include <CLI/CLI.hpp>

#include "levels/bot_figures.h"
#include "levels/commands.h"
#include "levels/league_races.h"
#include "levels/level_picture.h"
#include "levels/level_source.h"
#include "levels/proof.h"
#include "levels/rhythms.h"

namespace {

using namespace zubo;
using namespace zubo::levels;

constexpr int UsualJobs = 3;

// All levels when no name is given.
std::vector<LevelId> LevelsStartingWith(const std::vector<std::string>& names) {
  // A name matches every level that begins with it. One that two names match, as with river and
  // river/stage_03, is listed twice.
  if (names.empty()) return LevelId::All();
  std::vector<LevelId> ids;
  for (const std::string& name : names) {
    // Each name has to add at least one level, so a misspelt one is reported even when the others
    // match.
    const size_t before = ids.size();
    std::ranges::copy_if(LevelId::All(), std::back_inserter(ids),
                         [&](LevelId id) { return id.Name().starts_with(name); });
    if (ids.size() == before) throw std::runtime_error("there is no level " + name);
  }
  return ids;
}

// Takes a full name, not a beginning, since one file holds one picture. Failures are thrown, so a
// return means that the picture was written.
bool DrawPicture(const std::string& name, const std::filesystem::path& file) {
  const std::optional<LevelId> id = LevelId::Named(name);
  if (!id) throw std::runtime_error("there is no level " + name);
  SaveLevelPicture(ReadLevel(*id), file);
  return true;
}

}  // namespace

// The try covers the whole body, so an exception from any command ends as one line on stderr and
// exit code 1. A command that returns false gives the same code without that line.
int main(int argc, char** argv) try {
  CLI::App app("Checks ZuBo's levels, finds runs through them, and proves them in the real game.");
  app.footer(
      "A level is named as river/stage_03 or swamp/race_1. LEVELS may be the beginnings of\n"
      "names, such as river; without them a command takes all.");
  app.set_version_flag("--version", "zubo-levels " ZUBO_VERSION);
  std::vector<std::string> names;
  // The pair makes --picture take two values, the level and then the file.
  std::pair<std::string, std::string> picture;
  bool check = false;
  bool find = false;
  bool derive = false;
  bool prove = false;
  bool bots = false;
  bool rhythms = false;
  bool leagues = false;
  int jobs = UsualJobs;
  app.add_option("LEVELS", names, "The levels to work on")->type_name("");
  app.add_option("--jobs", jobs, "How many searches or checks run at once")
      ->check(CLI::PositiveNumber);

  // Exactly one option of this group must be given. LEVELS and --jobs belong to the app itself, so
  // they do not count towards it.
  CLI::App& commands = *app.add_option_group("Commands")->require_option(1);
  commands.add_flag("--check", check, "Check the files and their stored runs");
  commands.add_flag("--find", find, "Search for runs, and store them");
  commands.add_flag("--derive", derive, "Write the files that follow from the levels");
  commands.add_flag("--prove", prove, "Play the stages' runs in the real game");
  commands.add_flag("--bots", bots,
                    "Race bots of two strengths on the race levels, and measure what they cost");
  commands.add_flag("--rhythms", rhythms,
                    "Play the stages to a grid of fixed rhythms, and list those that fall to one");
  commands.add_flag("--leagues", leagues,
                    "Race a plain beat against each league's bots on the race levels");
  commands.add_option("--picture", picture, "Draw a level with its run")->type_name("LEVEL FILE");
  // Returns from main by itself for --help, --version and wrong arguments, so nothing below runs
  // then.
  CLI11_PARSE(app, argc, argv);

  // Set before any command starts, to keep lesser log lines out of the results that the commands
  // print.
  Log::SetLeastPrinted(LogChannel::Fault);
  // Worked out for every command, so an unknown name also stops --derive and --picture, which do
  // not use the list.
  const std::vector<LevelId> ids = LevelsStartingWith(names);
  // Since the group lets just one option through, the order of these tests does not matter, and
  // --picture is what remains when no flag is set.
  const auto run = [&] {
    // The derived files depend on all levels, so they are checked only when no names narrow the
    // work, and only after the levels themselves have passed.
    if (check) return CheckLevels(ids, jobs) && (!names.empty() || CheckDerivedFiles());
    if (find) return FindRuns(ids, jobs);
    if (prove) return ProveStages(ids);
    if (bots) return MeasureBots(ids, jobs);
    if (rhythms) return CheckRhythms(ids, jobs);
    if (leagues) return RaceBeatAgainstLeagues(ids, jobs);
    if (derive) return WriteDerivedFiles();
    return DrawPicture(picture.first, picture.second);
  };
  return run() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "zubo-levels: {}\n", error.what());
  return 1;
}
