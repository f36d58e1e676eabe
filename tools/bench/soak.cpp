#include "bench/soak.h"

#include <fmt/format.h>

#include "bench/figures.h"
#include "bench/scenario.h"
#include "drive/journey.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace zubo::bench {
namespace {

constexpr int LastStage = 60;

SoakCounts CountNow() {
  return {.Objects = Object::TotalCount(),
          .Subscriptions = EventBase::TotalSubscriptions(),
          .ResidentMib = ResidentMib()};
}

// From the main menu through the stage back to it.
void PlayStage(drive::Driver& driver, int stage) {
  CampaignScenario scenario(stage);
  scenario.Enter(driver);
  scenario.Play(driver);
  CampaignScenario::FinishToMenu(driver);
}

void PlayRace(drive::Driver& driver, OnlineRaceScenario& race) {
  race.Enter(driver);
  race.Play(driver);
  OnlineRaceScenario::LeaveToMenu(driver);
}

}  // namespace

SoakFigures Soak(int firstStage, int rounds) {
  // Without drawing, as the journeys play: only a frame drawn to the screen lets go of the copies
  // that the renderer keeps of textures drawn into, such as a popup's blurred background.
  drive::Driver::Options options = BenchOptions();
  options.TakesScreenshots = false;
  drive::Driver driver(options);
  driver.Launch();
  CampaignScenario(firstStage).Prepare(driver);
  OnlineRaceScenario race;
  race.Admit(driver);
  int stage = firstStage;
  const auto nextStage = [&] {
    const int played = stage;
    stage = stage == LastStage ? firstStage : stage + 1;
    return played;
  };
  // The first of each fills what the game keeps for the rest of the session.
  PlayStage(driver, nextStage());
  PlayRace(driver, race);
  SoakFigures figures{.First = CountNow()};
  for (int round = 0; round < rounds; ++round) {
    const bool isStage = round % 2 == 0;
    try {
      if (isStage) {
        PlayStage(driver, nextStage());
      } else {
        PlayRace(driver, race);
      }
    } catch (const drive::JourneyError& error) {
      throw std::runtime_error(
          fmt::format("round {}, {}: {}", round + 1, isStage ? "a stage" : "a race", error.what()));
    }
  }
  figures.Last = CountNow();
  driver.Quit();
  return figures;
}

}  // namespace zubo::bench
