/*
 * Plays the stored runs of stages through the whole game with one Driver, and judges the results
 * that come back. ProveStages launches the game and completes the tutorial once; each stage then
 * restarts the client, is entered from the map and is played by Autoplay. A wait that runs out
 * throws. Within a stage that fails only the stage, but before the first one it ends the whole
 * proof.
 */
#include "levels/proof.h"

#include "app_services/startup/first_session.h"
#include "drive/command_table.h"
#include "drive/runs/autoplay.h"
#include "drive/runs/stage_entry.h"
#include "models/campaign/stage_scoring.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo::levels {
namespace {

using drive::Driver;

constexpr double SettlingSeconds = 1;
constexpr double MostSecondsForRun = 90;
constexpr uint8_t Energy = 5;

// Runs the game until the condition holds. `what` begins the error message, as in "the result did
// not come".
void Await(Driver& driver, std::string_view what, const std::function<bool()>& condition) {
  if (!driver.RunUntil(condition, drive::PatienceSeconds)) {
    throw std::runtime_error(fmt::format("{} did not come", what));
  }
}

void AwaitMainScene(Driver& driver) {
  Await(driver, "the main scene", [] { return ZuBo::Instance() != nullptr; });
  driver.RunSeconds(SettlingSeconds);
}

// A player who is past the tutorials. Each stage then opens the campaign up to itself.
void MakeVeteran(Driver& driver) {
  driver.Launch();
  // Marked before the wait below lets the game run on to the main scene.
  FirstSession::MarkBegun();
  AwaitMainScene(driver);
  Client::Game()->CompleteTutorial();
  driver.RunSeconds(SettlingSeconds);
}

// Each stage gets a fresh client, so that none depends on the screens that follow another, and
// is entered as a player enters it, since the frames on the way shift its hazards.
void EnterStage(Driver& driver, LevelId id) {
  const std::string stages = fmt::format("set-stages {}", id.CampaignNumber());
  const std::string energy = fmt::format("set-resources 0 0 {}", Energy);
  // The order counts: stages and energy are set before the restart, and the map is entered only
  // once the main menu is there. Energy is set again for each stage, so that earlier ones cannot
  // use it up.
  drive::PlayLines(driver, "proof", {stages, energy, "restart", "wait-for MainMenuPanel"});
  drive::EnterStageFromMap(driver, id.CampaignNumber());
}

FinishCampaignLevelResponse PlayStage(Driver& driver) {
  std::optional<FinishCampaignLevelResponse> result;
  // Declared after `result` and so destroyed before it, which ends the subscription while the
  // handler's target still exists.
  Trackable waiting;
  // Subscribed before the run starts, because the result may come while Autoplay is still at work.
  // An update without a response is ignored, and the wait goes on.
  GameClient::CampaignLevelUpdated.Subscribe(
      &waiting,
      [&](OpResult, const FinishCampaignLevelResponse* response, const CampaignProgress&) {
        if (response) result = *response;
      });
  drive::Autoplay(driver, 1, MostSecondsForRun);
  Await(driver, "the result", [&] { return result.has_value(); });
  return *result;
}

// An exception is printed as this stage's line and returned as false, so the stages after it still
// get their turn.
bool ProveStage(Driver& driver, LevelId id) try {
  EnterStage(driver, id);
  const FinishCampaignLevelResponse result = PlayStage(driver);
  const Stage& stage = Client::GameConfig.Stages.At(static_cast<uint8_t>(id.CampaignNumber()));
  const int stars = StarsForScore(result.Score, stage);
  // Both must hold, and a duration equal to the limit is still in time.
  const bool isProven = stars == CampaignHelpers::MaxStars && result.Duration <= stage.TimeLimit;
  fmt::print("{:<17} time {:2} s, limit {:2} s, bananas {:2} of {:2}, stars {}{}\n", id.Name(),
             result.Duration, stage.TimeLimit, result.CollectedBananaCount, stage.BananaCount,
             stars, isProven ? "" : "  NOT PROVEN");
  return isProven;
} catch (const std::exception& error) {
  fmt::print("{:<17} NOT PROVEN: {}\n", id.Name(), error.what());
  return false;
}

}  // namespace

bool ProveStages(std::span<const LevelId> ids) {
  Driver driver({});
  MakeVeteran(driver);
  const auto stages = std::ranges::count_if(ids, &LevelId::IsStage);
  // The predicate does the playing, once for each level in order. The test for a stage comes
  // first, so race levels are never entered.
  const auto proven = std::ranges::count_if(
      ids, [&](LevelId id) { return id.IsStage() && ProveStage(driver, id); });
  driver.Quit();
  fmt::print("{} of {} stages proven\n", proven, stages);
  // With no stages among `ids` this is 0 of 0, which counts as success.
  return proven == stages;
}

}  // namespace zubo::levels
