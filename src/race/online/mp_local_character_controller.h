// The local player in an online race. Its body is simulated but never drawn: what is seen is a
// ghost, which is fed a snapshot of the body every frame.
#pragma once

#include "race/online/multiplayer_character_controller.h"

namespace zubo {

class SyncedCharacterController;

class MpLocalCharacterController final : public MultiplayerCharacterController {
 public:
  // With the server's copy of the player, from the first map that holds it.
  static inline Event<const PlayerSnapshot&> FirstSnapshotReceived;

  void CreateGhost();
  void DisposeGhost();
  void OnGameFocusChanged(bool hasFocus, float duration);

  // While there is a ghost, these answer for it.
  StateMachine* GetActorAnimator() override;
  bool LockAnimator() const override;
  bool LockAnimatorForSpell() const override;
  Object& OwnerObject() override;
  Object& Transform() override { return OwnerObject(); }
  Event<float>& PlayerPositionChanged() override;

  void SetAnimatorLock(bool locked) override;
  void PrepareForLevel() override;
  void RestartPlayer(bool shouldRestartPosition) override;
  void Die(DeathReason reason, bool ignoreIsMortal) override;
  void RegisterEvents() override;
  void UnregisterEvents() override;
  void ResetVariables() override;
  void OnPlayerSnapshotsReceived(const PlayerSnapshotMap& snapshots) override;

  // From the level's preparation until the racer is disabled.
  Handle<SyncedCharacterController> GhostCharacterController;
  // Added to the timestamps that the ghost is fed, whose unit is far less than a millisecond.
  int LocalVirtualLagMs = 30;

 private:
  void OnFrame() override;
  void OnConnectionStatusChanged(ConnectionStatus status) override;

  void FeedGhost();
  void DumpObjects();
  void ShowAs(Object& racer);
  void SetBodyDrawn(bool isDrawn);

  bool _firstSnapshotReceived = false;
  bool _nullLogThrown = false;
};

}  // namespace zubo
