// The base of the two match controllers: the racers of a match, its status and the level's clock.
#pragma once

#include "foundation/prelude.h"
#include "models/common/ordered_map.h"
#include "models/enums/campaign_enums.h"
#include "race/character/racer_statuses.h"
#include "race/game_type.h"

namespace zubo {

class BaseLevelData;
class CharacterController;
class PanelView;
class PlayerControllerBase;
class SpellController;
class UIController;

class GameController : public Component {
 public:
  enum class GameStatus : int32_t { None = 0, Running = 1, Paused = 2 };
  // By user id.
  using PlayerMap = OrderedMap<int64_t, Handle<PlayerControllerBase>>;

  // Once for each racer of a match.
  static inline Event<CharacterController&> PlayerInitialized;
  // True once the limit has passed, and false when the time-out is handed out or cancelled: the
  // racers have that long to see why they are about to fail.
  static inline Event<bool> TimeOutPending;
  // Whether the player may pause the match now, which the campaign's HUD shows by its button.
  static inline Event<bool> PauseOffered;
  // For the HUD's time bar: the share of the time that is left, from 1 down.
  static inline Event<float> TimeBarFilled;
  // For the HUD's time bar: true at each check within the last seconds, false at a reset.
  static inline Event<bool> TimeDangerChanged;

  // Without `force`, a match that has its racers keeps them.
  void Initialize(PlayerControllerBase& player, bool force);
  // No map stands for the local player alone.
  void Initialize(std::optional<PlayerMap> players, bool force);

  GameStatus Status() const { return _status; }
  void SetStatus(GameStatus status);
  virtual void PrepareGame() { SetStatus(GameStatus::Running); }
  virtual void PauseGame();
  virtual void ResumeGame();
  // Whether a level is on screen with its racers under way, which is watched even when nobody
  // touches it: in the race, its countdown and while the player looks on after a death or the
  // finish, but not in a pause.
  bool ShowsLivePlay() const;
  // Whether a level is loaded and on screen, racing or not.
  bool ShowsLevel() const;

  virtual void ResumeTimer() {}
  void ResetTimer();
  void ChangeFillBarAmount(float percentage) const;

  Event<GameStatus> GameStatusChanged;
  // Unset in a scene without the campaign's HUD.
  Handle<PanelView> CampaignGamePanelView;
  Handle<zubo::SpellController> SpellController;
  Handle<UIController> UiController;
  PlayerMap Players;
  bool IsInitialized = false;

  // Unset while the clock stands.
  RoutineHandle TimerRoutine;
  // In seconds of game time, the moments by `ClockSeconds`. The two moments are 0 after a reset.
  int TimeLimit = 0;
  float LevelStartedOn = 0;
  float PausedOn = 0;

  // The game time of the last physics step, or of the one that runs: the stage's clock, which
  // reads the same at any frame rate.
  static float ClockSeconds();

 protected:
  GameController() = default;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  virtual void InitializeGame();
  // Tells the HUD, if the match found one.
  void OfferPause(bool isOffered) const;
  virtual void InitializePlayer(PlayerControllerBase& player);
  virtual void CharacterDied(DeathReason deathReason, int region, PlayerControllerBase& player);
  virtual void CharacterFailed(LevelResults reason, PlayerControllerBase& player);
  virtual void PlayerReachedEnd(PlayerControllerBase& player);
  virtual void PlayerStartedToPlay(PlayerControllerBase& /*player*/) {}
  // The level that the match has put up, shown or hidden; null before the first.
  virtual const BaseLevelData* CurrentLevelData() const = 0;

  // Also shows the time that is left on the banana bar.
  bool IsTimeLimitReached() const;
  void StartTimer();
  // Cancels a time-out that has not been handed out yet.
  void StopTimer();
  bool IsTimeOutPending() const { return _isTimeOutPending; }
  // Undoes `InitializePlayer`.
  void ReleaseCharacter(CharacterController& character);
  // Of the racers that have one.
  std::vector<Handle<CharacterController>> Characters() const;

 private:
  void AdmitPlayers(PlayerMap players);
  void ReleasePlayers();
  void OnVictoryPanelOpened();
  Routine RunTimer();
  void SetTimeOutPending(bool isPending);

  const QenLog _log{"GameController", DebugLevels::Info};
  GameStatus _status = GameStatus::None;
  Handle<PlayerControllerBase> _playerAtEnd;
  bool _isTimeOutPending = false;
  std::vector<StatusHold> _pauseHolds;
};

}  // namespace zubo
