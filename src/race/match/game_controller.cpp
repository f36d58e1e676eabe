/*
 * Runs what every match shares: it takes racers in, pauses them, restarts those that fail and
 * times the level. Both `Initialize` overloads end in `AdmitPlayers`, which subscribes to each
 * racer's events; `ReleasePlayers` undoes that before the racers change and when the controller is
 * destroyed. `SetStatus` drives pausing by holding the racers frozen. The timer is a routine that
 * polls the clock, announces the time-out, waits, and then fails the racers through the same path
 * as a death. Bar and status changes reach the UI as events.
 */
#include "race/match/game_controller.h"

#include "foundation/coroutine_controller.h"
#include "progression/ui_controller.h"
#include "race/character/character_controller.h"
#include "race/level/level_data.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "spells/campaign_spell_controller.h"
#include "spells/multiplayer_spell_controller.h"
#include "spells/power_ups/power_up_controller.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

// In seconds of physics time, so the time bar moves about ten times a second.
constexpr float CheckInterval = 0.1f;
constexpr int DangerSeconds = 5;
constexpr float TimeOutDelay = 2;

// Null without a panel manager, or when the manager does not define the panel, as in a scene
// without the campaign's HUD.
PanelView* FindPanel(ContentType type) {
  const Handle<PanelManager> panels = Nav::Panel();
  return panels && panels->Defines(type) ? &panels->GetPanelView(type) : nullptr;
}

GameController::PlayerMap Alone(PlayerControllerBase& player) {
  return {{player.PlayerProfile.value().UserId, player}};
}

}  // namespace

void GameController::OnCreate() { UiController = ZuBo::Instance()->UiController; }

void GameController::OnStart() {
  CampaignGamePanelView = FindPanel(ContentType::CampaignGamePanel);
}

// The racers' events must not call into a controller that is gone.
void GameController::OnDestroy() { ReleasePlayers(); }

void GameController::OfferPause(bool isOffered) const {
  if (CampaignGamePanelView) PauseOffered.Raise(isOffered);
}

void GameController::Initialize(PlayerControllerBase& player, bool force) {
  if (IsInitialized && !force) return;
  AdmitPlayers(Alone(player));
  // A match with another kind of spell controller skips this step.
  if (auto* spells = dynamic_cast<CampaignSpellController*>(SpellController.Get())) {
    spells->InitializeSinglePlayer(player);
  }
}

void GameController::Initialize(std::optional<PlayerMap> players, bool force) {
  if (IsInitialized && !force) return;
  AdmitPlayers(players ? std::move(*players) : Alone(*ZuBo::Instance()->Player1()));
  if (auto* spells = dynamic_cast<MultiplayerSpellController*>(SpellController.Get())) {
    spells->InitializeMultiplayer(Players);
  }
}

void GameController::AdmitPlayers(PlayerMap players) {
  // Must come before `Players` is replaced, since it finds the characters to unsubscribe from
  // through the old map.
  ReleasePlayers();
  Players = std::move(players);
  for (const Handle<PlayerControllerBase>& player : Players.Values()) {
    InitializePlayer(*player);
    if (player->CharacterController) PlayerInitialized.Raise(*player->CharacterController);
  }
  InitializeGame();
  // Set last, once the racers and the game are ready; from here on `Initialize` needs `force` to
  // replace them.
  IsInitialized = true;
}

void GameController::InitializeGame() { UiController = ZuBo::Instance()->UiController; }

void GameController::InitializePlayer(PlayerControllerBase& player) {
  CharacterController& character = *player.CharacterController;
  character.PlayerReachedEnd.Subscribe(this, &GameController::PlayerReachedEnd);
  character.Died.Subscribe(this, &GameController::CharacterDied);
  character.PlayerStartedToPlay.Subscribe(this, &GameController::PlayerStartedToPlay);
}

void GameController::ReleaseCharacter(CharacterController& character) {
  character.PlayerReachedEnd.Unsubscribe(this, &GameController::PlayerReachedEnd);
  character.Died.Unsubscribe(this, &GameController::CharacterDied);
  character.PlayerStartedToPlay.Unsubscribe(this, &GameController::PlayerStartedToPlay);
}

void GameController::ReleasePlayers() {
  for (const Handle<CharacterController>& character : Characters()) ReleaseCharacter(*character);
}

std::vector<Handle<CharacterController>> GameController::Characters() const {
  std::vector<Handle<CharacterController>> characters;
  for (const auto& [userId, player] : Players) {
    if (player && player->CharacterController) characters.push_back(player->CharacterController);
  }
  return characters;
}

// Setting the current status again does nothing and raises nothing. `ResumeGame` runs only on the
// way from a pause to running, not at a first start.
void GameController::SetStatus(GameStatus status) {
  if (status == _status) return;
  if (status == GameStatus::Running && _status == GameStatus::Paused) {
    ResumeGame();
  } else if (status == GameStatus::Paused) {
    PauseGame();
  }
  // A stage left in a pause lets its racers go as well.
  if (status != GameStatus::Paused) _pauseHolds.clear();
  // Stored before the event is raised, so that a handler which asks for `Status` gets the new one.
  _status = status;
  GameStatusChanged.Raise(status);
}

bool GameController::ShowsLivePlay() const {
  return _status == GameStatus::Running && ShowsLevel();
}

bool GameController::ShowsLevel() const {
  const BaseLevelData* const level = CurrentLevelData();
  return level && level->Host().IsActive();
}

void GameController::PauseGame() {
  // The HUD pauses when its button is pressed, and again when the popup opens.
  if (!_pauseHolds.empty()) return;
  for (const Handle<CharacterController>& character : Characters()) {
    // The racer stays frozen for as long as the hold is kept, so clearing the list is what lets it
    // go.
    _pauseHolds.push_back(character->Statuses().Hold(RacerStatus::Frozen));
  }
}

void GameController::ResumeGame() { _pauseHolds.clear(); }

void GameController::CharacterDied(DeathReason /*deathReason*/, int /*region*/,
                                   PlayerControllerBase& player) {
  CharacterFailed(LevelResults::Died, player);
}

// Each failure adds one to the racer's count. A time-out is left to the character's `TimeIsUp`,
// while other failures restart it at once.
void GameController::CharacterFailed(LevelResults reason, PlayerControllerBase& player) {
  if (reason == LevelResults::Succeeded) return;
  CharacterController& character = *player.CharacterController;
  ++character.FailCount;
  if (reason == LevelResults::TimeLimitExceeded) {
    character.TimeIsUp();
  } else {
    character.RestartPlayer(true);
  }
}

float GameController::ClockSeconds() {
  // Multiplied as doubles and narrowed once, at the end, so that a long session loses less
  // precision. With a step of 0.02 s, 500 steps read as 10 s.
  return static_cast<float>(static_cast<double>(Time::StepCount()) * Time::Step.TotalSeconds());
}

void GameController::PlayerReachedEnd(PlayerControllerBase& player) {
  _playerAtEnd = player;
  if (PanelView* victory = FindPanel(ContentType::CampaignVictoryPanel)) {
    // Cleared first, so that reaching the end twice before the panel opens does not subscribe
    // twice.
    victory->Opened.UnsubscribeAll(this);
    victory->Opened.Subscribe(this, &GameController::OnVictoryPanelOpened);
  }
  StopTimer();
  // Keeps the moment of the finish, as `StopTimer` does not record it.
  PausedOn = ClockSeconds();
}

void GameController::OnVictoryPanelOpened() {
  // Works once for each finish: a later opening does not restart the racer unless it has reached
  // the end again.
  FindPanel(ContentType::CampaignVictoryPanel)->Opened.UnsubscribeAll(this);
  _playerAtEnd->CharacterController->RestartPlayer(true);
}

void GameController::ChangeFillBarAmount(float percentage) const {
  // From percent to the share that the bar takes: 50 becomes 0.5.
  TimeBarFilled.Raise(percentage / 100);
}

void GameController::StartTimer() {
  // Two timers at once would fail the racers twice.
  StopTimer();
  TimerRoutine = CoroutineController::Instance().StartChildCoroutine(RunTimer());
}

void GameController::StopTimer() {
  std::exchange(TimerRoutine, nullptr).Stop();
  // The routine may have been stopped during its final delay, and would then never take the
  // announcement back itself.
  SetTimeOutPending(false);
}

void GameController::SetTimeOutPending(bool isPending) {
  // Raises only on a change, so stopping a timer that had no time-out pending stays silent.
  if (std::exchange(_isTimeOutPending, isPending) != isPending) TimeOutPending.Raise(isPending);
}

void GameController::ResetTimer() {
  LevelStartedOn = 0;
  PausedOn = 0;
  StopTimer();
  const ZuBo* const root = ZuBo::Instance();
  if (!root) return;
  TimeDangerChanged.Raise(false);
  const auto& powerUps = root->PowerUpController;
  // With this power-up in use the bar keeps what it shows instead of being filled.
  if (!powerUps || !powerUps->IsPowerUpUsed(PowerUpType::TutanBird)) TimeBarFilled.Raise(1);
}

// With a limit of 60, an elapsed 45 s sets the bar to 0.25, the danger signal starts after 55 s,
// and exactly 60 s is still within the limit.
bool GameController::IsTimeLimitReached() const {
  const float elapsed = ClockSeconds() - LevelStartedOn;
  const auto limit = static_cast<float>(TimeLimit);
  TimeBarFilled.Raise(1 - elapsed / limit);
  if (elapsed > limit - DangerSeconds) TimeDangerChanged.Raise(true);
  if (elapsed <= limit) return false;
  _log.Warning(fmt::format("Elapsed: {}, TimeLimit: {}", elapsed, TimeLimit));
  return true;
}

Routine GameController::RunTimer() {
  while (!IsTimeLimitReached()) co_await PhysicsSeconds(CheckInterval);
  _log.Info("Time limit is reached!");
  SetTimeOutPending(true);
  co_await PhysicsSeconds(TimeOutDelay);
  // Taken back before the racers fail, so that listeners see the wait end first.
  SetTimeOutPending(false);
  for (const Handle<PlayerControllerBase>& player : Players.Values()) {
    CharacterFailed(LevelResults::TimeLimitExceeded, *player);
  }
}

}  // namespace zubo
