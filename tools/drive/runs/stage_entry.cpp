/*
 * Plays short scripted journeys on a driver, and uses them to go from the main menu into a stage.
 * Each line is split into a command and its arguments, and the whole journey is checked before its
 * first step plays.
 */
#include "drive/runs/stage_entry.h"

#include "drive/command_table.h"
#include "drive/journey.h"
#include "engine/text/text_file.h"
#include "engine/ui/automation/inspection.h"

namespace zubo::drive {
namespace {

constexpr float MostGateSeconds = 30;

}  // namespace

void PlayLines(Driver& driver, std::string_view source,
               std::initializer_list<std::string_view> lines) {
  // Built at the first call and shared by all later ones.
  static const CommandTable Commands = CommandTable::Standard();
  Journey journey;
  for (const std::string_view line : lines) {
    std::vector<std::string_view> words = text_file::Fields(line, ' ');
    Step& step = journey.emplace_back();
    step.Origin = fmt::format("{}: {}", source, line);
    step.Command = words.front();
    step.Arguments.assign(words.begin() + 1, words.end());
  }
  Commands.Check(journey);
  Commands.Play(journey, driver);
}

void EnterStageFromMap(Driver& driver, int stage) {
  constexpr std::string_view Source = "stage entry";
  PlayLines(driver, Source, {"tap CampaignButton", "wait-for CampaignMapPanel"});
  // The first stage of an episode waits for its gate to open.
  const std::string button = fmt::format("Stage{}Button", stage);
  // Holds once the pause button shows, which means the stage has been entered, or once the stage's
  // button is visible with nothing over it.
  const auto isOpen = [&] {
    return !ui::FindVisible("PauseButton").empty() ||
           (!ui::FindVisible(button).empty() && !ui::Robot::Obstacle(button));
  };
  if (!driver.RunUntil(isOpen, MostGateSeconds)) {
    throw JourneyError(fmt::format("{}: {} stays covered", Source, button));
  }
  // The pause button may have come up during the wait, and then there is no stage button to tap.
  if (ui::FindVisible("PauseButton").empty()) PlayLines(driver, Source, {"tap " + button});
  PlayLines(driver, Source, {"wait-for PauseButton"});
}

}  // namespace zubo::drive
