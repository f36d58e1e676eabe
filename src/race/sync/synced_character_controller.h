// A racer that only snapshots move: another player, a bot driven elsewhere, the visible copy of the
// local player, or the campaign's replay.
#pragma once

#include "race/online/multiplayer_character_controller.h"

namespace zubo {

class NetworkSync;

class SyncedCharacterController final : public MultiplayerCharacterController {
 public:
  void InitializeNetworkSynchronizer();
  // Null until it has been initialised.
  NetworkSync* NetworkSynchronizer() const;
  // Makes it the local player's visible copy, which follows no snapshot from the server.
  void BecomeGhost();
  bool IsGhost() const { return _isGhost; }

  bool IsLocalPlayer() const override { return false; }
  void PrepareForLevel() override;
  void EnterRunningLevel() override;
  void RestartPlayer(bool shouldRestartPosition) override;
  void DeathOperations(DeathReason reason) override;
  void ToggleBody(bool toggle) override;
  void BubbleUp() override;
  void BubbleDown() override;
  void RegisterEvents() override;
  void ResetVariables() override;
  void ApplySnapshot() override;
  void OnPlayerSnapshotsReceived(const PlayerSnapshotMap& snapshots) override;

  // The share of the time between the last two snapshots that a prediction looks ahead.
  float ForwardPredictionPercentage = 0.5f;
  // The frames for which a dead racer coasts.
  int FrameBufferOnDeath = 5;

 private:
  void OnEnable() override;
  void OnPhysicsStep() override {}
  void OnTriggerEnter(Collider& other) override;

  void SetReportsPosition(bool reports);
  void NetworkSynchronizerOnPositionChanged(Vec2 position);
  void PopBubbleIfMoved();
  void InjectPrediction();

  Handle<NetworkSync> _networkSynchronizer;
  std::optional<PlayerSnapshot> _snapshotBeforeDisconnection;
  std::optional<PlayerSnapshot> _previousSnapshot;
  bool _isGhost = false;
  bool _reportsPosition = false;
  // The synchroniser's newest state is a prediction.
  bool _injectedState = false;
};

}  // namespace zubo
