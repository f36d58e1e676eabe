// The match controller of the campaign. It readies the racer, runs the stage's clock, turns deaths
// into restarts and the finish into a duration, and plays a recorded run as a ghost.
#pragma once

#include <string_view>

#include "models/lobby/player_snapshot.h"
#include "race/character/racer_statuses.h"
#include "race/match/game_controller.h"

namespace zubo {

class CampaignBotCharacterController;
class CampaignCharacterController;
class CampaignLevelController;
class SyncedCharacterController;

class CampaignController final : public GameController {
 public:
  static constexpr int ExtraTimeSeconds = 5;
  // The share of a stage's time limit that the bird's head start costs.
  static constexpr float HeadStartShare = 2.f / 5;

  // Comes just before the local racer's character is removed.
  static inline Event<zubo::CharacterController&> PlayerBeingDestroyed;
  static inline Event<> ReplayFinished;
  // Whether the HUD is to show the power-ups that the stage still offers.
  static inline Event<bool> PowerUpBarShown;

  // Each is null while its slot has no such character.
  CampaignCharacterController* CharacterController() const;
  CampaignBotCharacterController* BotCharacterController() const;
  SyncedCharacterController* ReplayCharacterController() const;

  void PauseGame() override;
  void ResumeGame() override;
  void ResumeTimer() override;
  void EnableTimePowerUp(bool /*timerPowerUpEnable*/) { TimeLimit += ExtraTimeSeconds; }
  // The current stage's limit in seconds: as configured, and with the extra time if that is used.
  int StageTimeLimit() const;
  int ExtendedTimeLimit() const;
  // Holds the racers still and takes their input away.
  void PostGamePreparation(bool isSuccess);
  // The HUD's bar of power-ups.
  void ShowPowerUpBar(bool isShown);

  // Readies the first opponent's slot as the ghost.
  void InitializeReplayCharacter();
  // Plays the `SnapshotRecording` at this path among the assets. One that cannot be read is a
  // fault.
  void StartReplay(std::string_view path);

  void Dispose();

  // That of the loaded episode, which puts itself here.
  Handle<zubo::CampaignLevelController> CampaignLevelController;
  // Within the episode, from 1 to 12.
  uint8_t CurrentStage = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void InitializePlayer(PlayerControllerBase& player) override;
  void CharacterDied(DeathReason deathReason, int region, PlayerControllerBase& player) override;
  void CharacterFailed(LevelResults reason, PlayerControllerBase& player) override;
  void PlayerReachedEnd(PlayerControllerBase& player) override;
  void PlayerStartedToPlay(PlayerControllerBase& player) override;
  const BaseLevelData* CurrentLevelData() const override;

  void PreGamePreparation();
  void SetRacersHeld(bool areHeld);
  void OnLevelStarted();
  void OnTargetReached();
  void Report(void (*report)(int level)) const;
  bool Paused() const;

  Routine FeedReplay(Handle<SyncedCharacterController> ghost, std::vector<PlayerSnapshot> frames);
  void EndReplay(SyncedCharacterController& ghost);

  const QenLog _log{"CampaignController", DebugLevels::Info};
  bool _paused = false;
  RoutineHandle _replayRoutine;
  // From a stage's end until the next one is under way.
  std::vector<StatusHold> _racersHeld;
  StatusHold _forwardSwing;
};

}  // namespace zubo
