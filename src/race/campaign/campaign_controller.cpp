/*
 * Prepares the racers for a stage, keeps its clock and takes the campaign's objects down again.
 * Elapsed time is the present clock minus LevelStartedOn, so a pause or the bird's head start
 * moves that start instead of keeping a separate total. Preparation releases the holds of the
 * previous stage, and the end of a stage takes new ones. The level controller of the loaded
 * episode supplies the stage's number and receives the duration at the finish.
 */
#include "race/campaign/campaign_controller.h"

#include "bots/campaign_bot_character_controller.h"
#include "race/campaign/campaign_character_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/campaign/stage_reports.h"
#include "race/episodes/episode_controller.h"
#include "race/level/level_data.h"
#include "race/scenery/player_controller.h"
#include "race/sync/synced_character_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "spells/campaign_spell_controller.h"
#include "spells/power_ups/power_up_controller.h"
#include "ui_framework/navigation/navigation_links.h"
#include "ui_framework/navigation/panel_view.h"

namespace zubo {
namespace {

// Until the second episode is open, every swing goes forward.
constexpr int FirstLevelWithFreeSwing = 13;

bool IsUsed(PowerUpType type) { return ZuBo::Instance()->PowerUpController->IsPowerUpUsed(type); }

// Null unless the first bot slot takes part.
CharacterController* Rival() {
  const BotController* const bot = ZuBo::Instance()->Bot2();
  return bot && bot->Host().IsActive() ? bot->CharacterController.Get() : nullptr;
}

}  // namespace

void CampaignController::OnCreate() {
  GameController::OnCreate();
  SpellController = Host().Add<CampaignSpellController>();
  CampaignLevelController::LevelStarted.Subscribe(this, &CampaignController::OnLevelStarted);
  if (const Handle<NavigationLinks> links = NavigationLinks::Current()) {
    // A video pauses only the stage reports here; the clock and _paused are left as they are.
    links->InterstitialVideoStarted.Subscribe(this, [this] { Report(StageReports::Pause); });
    links->InterstitialVideoEnded.Subscribe(this, [this] { Report(StageReports::Resume); });
  }
}

void CampaignController::OnStart() {
  GameController::OnStart();
  // Without the HUD's panel there is nothing to open or close, and OnLevelStarted does the
  // preparation instead.
  if (!CampaignGamePanelView) return;
  CampaignGamePanelView->Opened.Subscribe(this, &CampaignController::PreGamePreparation);
  CampaignGamePanelView->Closed.Subscribe(this, &CampaignController::PostGamePreparation);
  OfferPause(true);
}

void CampaignController::OnDestroy() {
  ResetTimer();
  GameController::OnDestroy();
  Dispose();
}

void CampaignController::Dispose() {
  // The member is emptied as the controller is destroyed, so when OnDestroy calls Dispose after an
  // earlier call, it is not destroyed twice.
  if (SpellController) std::exchange(SpellController, nullptr)->DestroyNow();
  const ZuBo* const root = ZuBo::Instance();
  PlayerController* const player = root ? root->Player1() : nullptr;
  if (!player) return _log.Error("ZuBo.Instance.Player1 is NULL!");

  player->DisablePlayer();
  if (root->EpisodeController) root->EpisodeController->DisableCurrentEpisode();
  // Raised before DestroyNow, so that listeners still get a living character.
  if (player->CharacterController) PlayerBeingDestroyed.Raise(*player->CharacterController);
  if (player->CampaignCharacterController) player->CampaignCharacterController->DestroyNow();

  SyncedCharacterController* const ghost = ReplayCharacterController();
  if (ghost && ghost->Host().IsActive()) {
    // The routine stops first, so that it cannot feed another frame to a ghost whose replay has
    // ended.
    std::exchange(_replayRoutine, nullptr).Stop();
    EndReplay(*ghost);
  }
}

const BaseLevelData* CampaignController::CurrentLevelData() const {
  return CampaignLevelController ? CampaignLevelController->CurrentLevelData.Get() : nullptr;
}

CampaignCharacterController* CampaignController::CharacterController() const {
  return ZuBo::Instance()->Player1()->CampaignCharacterController.Get();
}

CampaignBotCharacterController* CampaignController::BotCharacterController() const {
  const BotController* const bot = ZuBo::Instance()->Bot2();
  return bot ? dynamic_cast<CampaignBotCharacterController*>(bot->CharacterController.Get())
             : nullptr;
}

void CampaignController::InitializePlayer(PlayerControllerBase& player) {
  auto* const local = dynamic_cast<PlayerController*>(&player);
  if (!local) return _log.Error("Given PlayerControllerBase is NOT a PlayerController");

  // Removed at once and before the campaign character is added, so the two do not share the
  // player's character object.
  if (local->MultiplayerCharacterController) local->MultiplayerCharacterController->DestroyNow();
  local->EnablePlayer();
  auto& character = local->Character->GetOrAdd<CampaignCharacterController>();
  // Both fields name the same object, and they are set before the base class initializes the
  // player.
  local->CampaignCharacterController = character;
  local->CharacterController = character;
  character.PlayerController = local;
  GameController::InitializePlayer(player);
  // GetOrAdd can return the character of an earlier call. Without this, a second subscription
  // would run OnTargetReached twice for one finish.
  character.TargetReached.UnsubscribeAll(this);
  character.TargetReached.Subscribe(this, &CampaignController::OnTargetReached);
}

// With a HUD, the preparation waits until that has opened.
void CampaignController::OnLevelStarted() {
  if (!CampaignGamePanelView) PreGamePreparation();
}

void CampaignController::PreGamePreparation() {
  SetRacersHeld(false);
  _forwardSwing.Release();
  // Looked at anew for each stage, since the level may have risen: at 12 the hold is taken, at 13,
  // the first stage of the second episode (1 + 12), it is not.
  if (Client::AccountInfo.MaxAchievedLevel() < FirstLevelWithFreeSwing) {
    _forwardSwing = CharacterController()->Statuses().Hold(RacerStatus::ForwardSwing);
  }
  OfferPause(true);
}

void CampaignController::PostGamePreparation(bool /*isSuccess*/) { SetRacersHeld(true); }

void CampaignController::ShowPowerUpBar(bool isShown) {
  if (CampaignGamePanelView) PowerUpBarShown.Raise(isShown);
}

void CampaignController::SetRacersHeld(bool areHeld) {
  // Old holds go first, so calling this twice with true leaves one set and a single call with
  // false frees both racers.
  _racersHeld.clear();
  if (!areHeld) return;
  const std::array<zubo::CharacterController*, 2> racers{CharacterController(), Rival()};
  for (zubo::CharacterController* racer : racers) {
    if (!racer) continue;
    _racersHeld.push_back(racer->Statuses().Hold(RacerStatus::Frozen));
    _racersHeld.push_back(racer->Statuses().Hold(RacerStatus::InputBlocked));
  }
}

int CampaignController::StageTimeLimit() const {
  // The configuration is looked up by the number that runs through all episodes: stage 3 of the
  // second episode reads entry 3 + 12 = 15.
  const uint8_t level =
      CampaignLevelController::GetAchievedLevel(CurrentStage, CampaignLevelController->Episode);
  return Client::GameConfig.Stages.At(level).TimeLimit;
}

int CampaignController::ExtendedTimeLimit() const {
  return StageTimeLimit() + (IsUsed(PowerUpType::ExtraTime) ? ExtraTimeSeconds : 0);
}

void CampaignController::PlayerStartedToPlay(PlayerControllerBase& /*player*/) {
  LevelStartedOn = ClockSeconds();
  if (IsUsed(PowerUpType::TutanBird)) {
    // An earlier start uses up time: with a limit of 40 seconds, 16 are already gone when play
    // begins. The share is taken from the plain limit, without the extra time.
    LevelStartedOn -= static_cast<float>(StageTimeLimit()) * HeadStartShare;
  }
  // Assigned and not added to, so the seconds that EnableTimePowerUp may have added before the
  // start do not count twice.
  TimeLimit = ExtendedTimeLimit();
  StartTimer();
  if (CampaignGamePanelView) PowerUpBarShown.Raise(false);
}

void CampaignController::OnTargetReached() {
  OfferPause(false);
  if (CampaignGamePanelView) PowerUpBarShown.Raise(false);
  StopTimer();
  PausedOn = ClockSeconds();
}

void CampaignController::PlayerReachedEnd(PlayerControllerBase& player) {
  GameController::PlayerReachedEnd(player);
  // Whole seconds, with the head start's cost included: 20.6 seconds of play after a head start of
  // 16 are sent as 37.
  CampaignLevelController->LevelSucceeded(RoundToInt(ClockSeconds() - LevelStartedOn));
  // BotCharacterController also finds a bot whose slot is inactive, so Rival decides first whether
  // one took part.
  if (CampaignBotCharacterController* bot = Rival() ? BotCharacterController() : nullptr) {
    bot->RestartPlayer(true);
    bot->SetPlaying(false);
  }
}

void CampaignController::CharacterDied(DeathReason /*deathReason*/, int /*region*/,
                                       PlayerControllerBase& player) {
  // A death ends the attempt but not the stage: the bananas come back and the clock is cleared,
  // until PlayerStartedToPlay sets it again.
  CharacterFailed(LevelResults::Died, player);
  CampaignLevelController->ActivateBananasInLevel();
  ResetTimer();
}

void CampaignController::CharacterFailed(LevelResults reason, PlayerControllerBase& player) {
  GameController::CharacterFailed(reason, player);
  // PlayerStartedToPlay hid the bar, so it returns for the next attempt, except when the time ran
  // out.
  if (reason != LevelResults::TimeLimitExceeded && CampaignGamePanelView) {
    PowerUpBarShown.Raise(true);
  }
}

void CampaignController::PauseGame() {
  GameController::PauseGame();
  // The HUD pauses when its button is pressed, and again when the popup opens.
  if (std::exchange(_paused, true)) return;
  // Reached once per pause. A repeated call would otherwise move PausedOn later, and the time
  // between the two calls would count as play.
  Report(StageReports::Pause);
  StopTimer();
  PausedOn = ClockSeconds();
}

void CampaignController::ResumeGame() {
  GameController::ResumeGame();
  _paused = false;
  Report(StageReports::Resume);
  ResumeTimer();
}

void CampaignController::ResumeTimer() {
  // So it is when a stage was left in a pause, and the next one is getting ready.
  const bool wasResetInPause = PausedOn == 0;
  // Before the player has started there is no running clock to move on either.
  if (wasResetInPause || !CharacterController()->IsGameStarted) return;
  // The start moves by the length of the pause. Started at 100, paused at 110 and resumed at 130,
  // it becomes 120, so 10 seconds have still been played.
  LevelStartedOn += ClockSeconds() - PausedOn;
  StartTimer();
}

bool CampaignController::Paused() const { return _paused || !ZuBo::Instance()->HasFocus(); }

void CampaignController::Report(void (*report)(int level)) const {
  // With no episode loaded there is no stage number, and nothing is reported.
  if (CampaignLevelController) report(CampaignLevelController->GetCurrentLevelWithStageInfo());
}

}  // namespace zubo
