// The base of every racer in an online race: it follows the lobby's events and takes snapshots.
#pragma once

#include "race/character/character_controller.h"

namespace zubo {

class MultiplayerLevelData;
enum class ConnectionStatus : int32_t;
struct Spell;

class MultiplayerCharacterController : public CharacterController {
 public:
  // Whether this client simulates the racer: its own player, or a bot that it drives.
  virtual bool IsLocalPlayer() const { return true; }
  // Of the slot's profile; 0 without one.
  int64_t UserId() const;
  // With the racer's x, for the race's progress bar.
  virtual Event<float>& PlayerPositionChanged() { return _playerPositionChanged; }
  void FirePlayerPositionChangedEvent(float xCoord) { PlayerPositionChanged().Raise(xCoord); }

  void PrepareForLevel() override;
  // In place of `PrepareForLevel`, for a racer that takes its slot after the level has started.
  virtual void EnterRunningLevel();
  Vec2 GetInitialStartPosition() override;
  void RestartPlayer(bool shouldRestartPosition) override;
  void DeathOperations(DeathReason reason) override;
  void BubbleUp() override;
  void FreezeCharacterOnFinish();

  // Registering twice subscribes once.
  virtual void RegisterEvents();
  virtual void UnregisterEvents();
  void RegisterLevelEvents();
  virtual void ResetVariables();

  virtual bool ShouldSendSnapshot() const { return false; }
  virtual void OnPlayerSnapshotsReceived(const PlayerSnapshotMap& snapshots);
  // Needs a `CurrentPlayerSnapshot`.
  virtual void ApplySnapshot();
  void ApplyRopeAndAnimation(const PlayerSnapshot& snapshot);
  // Puts the body where the snapshot has it, in the snapshot's state.
  void PlaceAt(const PlayerSnapshot& snapshot);

  std::optional<PlayerSnapshot> CurrentPlayerSnapshot;
  // The player is coming back into a race that went on without them.
  bool LeftMatch = false;

 protected:
  MultiplayerCharacterController();

  // Null outside an online race, and until its level is loaded.
  static const MultiplayerLevelData* CurrentRaceLevel();

  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const Collision& collision) override;

  virtual void OnPlayerReachedEnd(PlayerControllerBase& /*player*/) { IsFinished = true; }
  virtual void OnConnectionStatusChanged(ConnectionStatus status);
  virtual void OnLocalPlayerRejoinedToMatch();

  // From a lost connection until the player is back in the race.
  StatusHold _disconnectedInput;

 private:
  void LevelStarted(EpisodeType episode, int level);
  void OnSpellUsed(int64_t userId, const Spell& spell, const std::vector<int64_t>& affected);
  void ResumeAfterFinish();

  Event<float> _playerPositionChanged;
  bool _isLocalPlayerFinishedMatch = false;
  std::vector<StatusHold> _levelEffects;
};

}  // namespace zubo
