// The real game in the campaign, with every stage replaced by one short, open course.
#pragma once

#include "backend/servers/turn.h"
#include "engine/scene/scenes.h"
#include "race/campaign/campaign_character_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/episodes/episode_controller.h"
#include "race/level_file/level_builder.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "support/main_scene_test.h"
#include "ui/kit/kit.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/panel_params.h"

namespace zubo {

// Runs the campaign in the main scene with its stages swapped for copies of one course, and gives
// tests the means to enter a stage, place the racer and wait for an outcome. The constructor
// launches the game and only then subscribes, so scenes loaded afterwards pass through
// ReplaceStages. EnterStage loads an episode, whose stages are replaced on that event, and returns
// once the start counter has grown. Victories are gathered from the parameters of the panel that
// opens, so a test waits for their number to rise.
class CampaignFixture : public MainSceneTest {
 protected:
  static constexpr float FinishX = 40;
  static constexpr Vec2 BananaPosition{-31, -2};
  static constexpr float HeadStartX = 5;

  CampaignFixture() {
    _course.Start = {{-36, LevelSpace::WaterY}, {LevelSpace::StartEdge, LevelSpace::StartTop}};
    _course.Finish = {{FinishX, LevelSpace::WaterY}, {FinishX + 50, -5}};
    _course.Bananas = {BananaPosition};
    Launch();
    Scenes::Loaded.Subscribe(Forever, [this] { ReplaceStages(); });
    CampaignLevelController::LevelStarted.Subscribe(Forever, [this] { ++_starts; });
    CampaignLevelController::LevelLoadCancelled.Subscribe(Forever, [this] { ++_cancelledLoads; });
    EnsurePanel(ContentType::CampaignMapPanel);
    EnsurePanel(ContentType::CampaignVictoryPanel);
    Nav::Panel()->ActiveViewChanged.Subscribe(
        Forever, [this](ContentType, const ContentParams& params) {
          if (const auto* victory = params.TryAs<VictoryPanelParams>())
            _victories.push_back(*victory);
        });
  }

  static CampaignController& Campaign() { return *Scene().CampaignController; }
  static CampaignLevelController& Stages() { return *Campaign().CampaignLevelController; }
  static CampaignCharacterController& Racer() { return *Campaign().CharacterController(); }
  static float Elapsed() { return GameController::ClockSeconds() - Campaign().LevelStartedOn; }

  // The server's copy of the account, and a change to it that the client is not told of.
  AccountInfo Stored() {
    AccountInfo info;
    // The lambda writes to a local by reference, which relies on the turn being over when
    // EditStored returns.
    EditStored([&](AccountInfo& stored) { info = stored; });
    return info;
  }
  void EditStored(const std::function<void(AccountInfo&)>& edit) {
    backend::Turn::Run(Backend().Realm(), [&](backend::Turn& turn) {
      edit(turn.Get(Client::PlayerProfile.UserId).Info);
    });
  }

  // The stage number is set before the episode is loaded, and the call returns one second after
  // the start.
  void EnterStage(uint8_t stage, EpisodeType episode = EpisodeType::River) {
    Scene().ChangeGameType(GameType::Campaign);
    Scene().Player1()->Initialize(Client::PlayerProfile);
    Campaign().Initialize(*Scene().Player1(), false);
    Campaign().CurrentStage = stage;
    Scene().EpisodeController->LoadEpisode(episode);
    AwaitStart();
  }

  // Counts from this call on: a start raised before it is not seen, and the wait then ends in the
  // exception.
  void AwaitStart() {
    const int before = _starts;
    if (!RunUntil([&] { return _starts > before; })) throw std::runtime_error("No stage started");
    RunSeconds(1);
  }

  // The result of ReplayLevel is ignored, so a refused replay shows up as the exception from
  // AwaitStart.
  void Replay() {
    Stages().ReplayLevel();
    AwaitStart();
  }

  // Throws a rope, which starts the clock, and lets the racer stand again.
  void StartClock() {
    const Vec2 position = Racer().Host().Position();
    Racer().Pressed();
    Racer().Release();
    PutRacerAt(position);
  }

  // Clearing the velocity keeps an earlier fall or swing from carrying the racer on, and the three
  // frames let whatever lies at the position take effect before the caller checks it.
  void PutRacerAt(Vec2 position) {
    Racer().Host().SetPosition(position);
    Racer().ActorRigidbody().Velocity = {};
    RunFrames(3);
  }

  void DropOntoFinish() {
    StartClock();
    // The finish spans x 40 to 90 with its top at -5, so this is x 58, two units above the
    // surface.
    PutRacerAt({FinishX + 18, -3});
  }

  // A finished racer is known by its object going inactive, which can come before the victory
  // panel.
  [[nodiscard]] bool RunUntilFinished() {
    return RunUntil([] { return !Racer().Host().IsActive(); });
  }
  [[nodiscard]] bool RunUntilVictories(size_t count) {
    return RunUntil([&] { return _victories.size() >= count; });
  }

  // Change it before the first stage is entered.
  LevelDefinition _course;
  std::vector<VictoryPanelParams> _victories;
  int _starts = 0;
  int _cancelledLoads = 0;

 private:
  void ReplaceStages() const {
    auto* const stages = Object::FindInScene<CampaignLevelController>();
    if (!stages) return;
    // Built as the episode's own are, when they are shown.
    for (Handle<Object>& stage : stages->Levels) {
      // The loop variable is a reference, so the new stage takes the old one's place in the list
      // and stage numbers still match.
      stage->Destroy();
      stage = AddPendingLevel(_course, std::nullopt, &stages->Host());
    }
  }
};

}  // namespace zubo
