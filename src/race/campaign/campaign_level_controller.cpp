/*
 * Takes a stage from the wish to play it to its finish. A request stores the target stage and then
 * loads it at once, waits for the energy payment or offers a refill; a load that falls through
 * ends in LevelLoadCancelled. LoadLevel swaps the stage's objects and resets its counters, and
 * StartLevel wakes the racer and announces the stage. Until the load, _targetLevel is the stage
 * asked for and CurrentLevel the one loaded last.
 */
#include "race/campaign/campaign_level_controller.h"

#include "progression/ui_controller.h"
#include "race/campaign/campaign_character_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/stage_reports.h"
#include "race/episodes/episode_controller.h"
#include "race/level/level_data.h"
#include "race/level_file/level_builder.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/panel_view.h"

namespace zubo {
namespace {

// Compared with the number that runs through all episodes, so only the first three stages of the
// first episode go without the bar.
constexpr int LastLevelWithoutBananaBar = 3;

}  // namespace

CampaignController& CampaignLevelController::Campaign() {
  return *ZuBo::Instance()->CampaignController;
}

void CampaignLevelController::OnCreate() {
  // The episode's scene loads again whenever the player comes back from the menus: only the very
  // first stage is free, as the server has it, or a later one could not be finished.
  _skipEnergy =
      ZuBo::Instance() && ZuBo::Instance()->IsFirstSession && Client::AccountInfo.PlaysFreeStage();
  for (const Handle<Object>& level : Levels) level->SetActive(false);
}

void CampaignLevelController::OnEnable() {
  // In other kinds of game the component subscribes to nothing and stays idle.
  if (!ZuBo::Instance() || ZuBo::Instance()->GameType() != GameType::Campaign) return;
  EpisodeController::EpisodeSceneLoaded.Subscribe(WhileEnabled(this),
                                                  &CampaignLevelController::OnEpisodeSceneLoaded);
  // The campaign character must exist by now, so the player has to be initialized before this
  // component is enabled.
  Campaign().CharacterController()->Died.Subscribe(WhileEnabled(this),
                                                   [this] { OnCharacterDied(); });
}

// A late answer must not load a stage into a disabled episode.
void CampaignLevelController::OnDisable() { _payment.Cancel(); }

void CampaignLevelController::OnEpisodeSceneLoaded(EpisodeType episode, bool /*energyDecreased*/) {
  const ZuBo& root = *ZuBo::Instance();
  if (root.GameType() != GameType::Campaign) return;
  _log.Warning(fmt::format("EPISODE IS LOADED! Episode: {}", episode));
  // Set before the episode is announced and the stage loads, as the campaign controller finds its
  // stage data through this handle.
  Campaign().CampaignLevelController = this;
  if (root.UiController) root.UiController->LevelText = LevelText;
  root.EpisodeController->FireEpisodeStarted(episode);
  // The exchange uses up the free pass, so later requests from here go through the energy check.
  DecreaseEnergyAndLoadLevel(Campaign().CurrentStage, false, std::exchange(_skipEnergy, false));
}

bool CampaignLevelController::DecreaseEnergyAndLoadLevel(uint8_t targetLevel,
                                                         bool /*energyDecreased*/,
                                                         bool shouldByPass) {
  _log.Debug(fmt::format("Decrease Energy and Load level{}", targetLevel));
  // Kept in a member because the payment's answer and the refill popup come later and read it
  // then.
  _targetLevel = targetLevel;
  if (shouldByPass) {
    // Otherwise the answer to a pending payment could load the stage a second time.
    _payment.Cancel();
    LoadLevel();
    return true;
  }
  if (Client::AccountInfo.Resource.Energy == 0 && !_payment.IsUnderWay()) {
    OfferEnergy();
    return false;
  }
  if (!Client::Game()->HasConnectionError()) {
    _log.Debug(fmt::format("Connection seems fine for {}", targetLevel));
  }
  // The true returned below only means that the request was accepted; the stage loads, or is
  // cancelled, once the answer comes.
  _payment.Pay([this](bool wasPaid) { wasPaid ? LoadLevel() : LevelLoadCancelled.Raise(); });
  return true;
}

void CampaignLevelController::OfferEnergy() {
  const Handle<PopupManager> popups = Nav::Popup();
  // Without a popup to show, the load is cancelled at once, or those waiting with blocked input
  // would never hear of it.
  if (!popups || !popups->Defines(ContentType::NotEnoughEnergyPopup)) {
    return LevelLoadCancelled.Raise();
  }
  PopupParams params(ContentType::NotEnoughEnergyPopup, NavigationType::Queue);
  params.CloseCallback = Bind(WhileEnabled(this), [this](bool wasRefilled) {
    if (!wasRefilled) return LevelLoadCancelled.Raise();
    DecreaseEnergyAndLoadLevel(_targetLevel, false, false);
  });
  popups->Register(std::move(params));
}

void CampaignLevelController::LoadLevel() {
  OpenHud();
  // Has to come before CurrentLevel changes, since HideCurrentLevel finds the old stage by it.
  if (CurrentLevel != 0) HideCurrentLevel();
  CurrentLevel = _targetLevel;
  _log.Debug(fmt::format("Loading level {}", CurrentLevel));

  // Cleared first, since the stage's hazards look at it when they are enabled.
  UsedPowerups.clear();
  Object& level = ShowLevel(Levels, CurrentLevel - 1);
  if (const auto ui = Campaign().UiController) ui->SetLevelNumberText(CurrentLevel);
  CurrentLevelData = level.Get<CampaignLevelData>();
  CurrentCampaignProgress = Client::AccountInfo.GetCampaignProgress(GetCurrentLevelWithStageInfo());
  DeathCount = 0;
  CollectedBananaCount = 0;
  // Needed before ActivateBananasInLevel, which picks the stage by this number.
  Campaign().CurrentStage = CurrentLevel;
  Campaign().ResetTimer();
  ActivateBananasInLevel();
  StartLevel();
}

void CampaignLevelController::OpenHud() {
  const Handle<PanelView> hud = Campaign().CampaignGamePanelView;
  if (!hud) return;
  HudOpening.Raise(*hud, GetCurrentLevelWithStageInfo() > LastLevelWithoutBananaBar);
  Nav::Panel()->ChangePanel(ContentType::CampaignGamePanel, PanelTransitionType::Crossfade);
}

void CampaignLevelController::StartLevel() {
  CampaignCharacterController& character = *Campaign().CharacterController();
  // Activated before LevelStarted is raised, because the racer subscribes to stage starts when it
  // is enabled.
  character.Host().SetActive(true);
  ZuBo::Instance()->EpisodeController->EnableCurrentEpisode();
  Design->SetActive(true);
  _log.Info(fmt::format("Starting level {}", CurrentLevel));
  Campaign().PrepareGame();
  LevelStarted.Raise(Episode, CurrentLevel);
  character.RestartPlayer(true);
  character.PrepareForLevel();
  StageReports::Start(GetCurrentLevelWithStageInfo());
}

void CampaignLevelController::HideCurrentLevel() const {
  if (CurrentLevel != 0) Levels.at(CurrentLevel - 1)->SetActive(false);
  Design->SetActive(false);
}

void CampaignLevelController::ActivateBananasInLevel() const {
  try {
    // While no stage is chosen, CurrentStage is 0 and the index -1 turns into a huge unsigned
    // number, so at() throws; the error is logged and play goes on.
    Levels.at(Campaign().CurrentStage - 1)->Get<CampaignLevelData>().EnableCollectables();
  } catch (const std::exception& error) {
    _log.Error(error.what(), "ActivateBananasInLevel");
  }
}

void CampaignLevelController::OnCharacterDied() {
  // Each attempt has its own report: a death closes one as failed and opens the next.
  StageReports::Stop(GetCurrentLevelWithStageInfo(), false);
  ++DeathCount;
  CollectedBananaCount = 0;
  StageReports::Start(GetCurrentLevelWithStageInfo());
}

void CampaignLevelController::LevelSucceeded(int levelCompletionDuration) {
  StageReports::Stop(GetCurrentLevelWithStageInfo(), true);
  // Listeners get the full number of deaths, before UploadResult caps it.
  LevelCompleted.Raise(Episode, CurrentLevel, LevelResults::Succeeded, DeathCount);
  UploadResult(levelCompletionDuration);
  Campaign().CharacterController()->Host().SetActive(false);
}

}  // namespace zubo
