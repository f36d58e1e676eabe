// A bot of an online race, on the client that drives it: a racer whose presses, drags and
// releases come from the decisions of its own state machine instead of a finger.
#pragma once

#include <string_view>

#include "engine/animation/state_machine.h"
#include "models/common/ordered_map.h"
#include "models/enums/lobby_enums.h"
#include "race/online/multiplayer_character_controller.h"
#include "spells/spell_base.h"

namespace zubo {

class BatCluster;
class SarkacScript;

class MpBotCharacterController : public MultiplayerCharacterController, public SpellAwareAgent {
 public:
  static constexpr int MaxSpellSlots = 2;
  // The clone is measured against a racer as big as this.
  static constexpr float CloneScale = 3.5f;

  MpBotCharacterController();

  static bool IsDrunkSpell(SpellId spell);

  // Strength from 0, the weakest, to 100, the strongest.
  void SetPvPStrength(int32_t strength);
  // t is 0 for the strongest bot and 1 for the weakest.
  void ConfigureBotCharacteristics(float t);
  void SetRandomSeed(int32_t seed);
  // Puts the graph of that name into the state machine, and resets it.
  void SetStateMachineController(std::string_view graphName);
  void BypassIdleState();
  void ConfigureStateBehaviours();
  void ToggleStateMachine(bool on);
  void ResetStateMachine(bool stopPlaying);

  void SelectSpells();
  bool AddSpell(SpellId spell, int32_t count);
  bool UseSpell(SpellId spell);
  std::vector<SpellId> AvailableSpells() const;
  void TickCooldownTimers(float seconds);
  int32_t SpellCharges(SpellId spell) const { return _spellSlots.ValueOr(spell, 0); }

  engine::StateMachine& StateMachine();
  Random& RandomGenerator() { return _randomGenerator; }
  Object& ColliderCloneTransform();
  Collider& CloneCollider();
  void DestroyColliderClone();
  // Whether the clone, moved to `position`, overlaps nothing on `mask`.
  bool IsCloneFreeAt(Vec2 position, LayerMask mask);
  // Where the rope holds, or would hold if thrown now; (0, 0) when a throw would hit nothing.
  Vec2 GetRopeContactPoint();
  // How long a rope thrown now would fly.
  float GetRopeProjectionTime();

  int32_t PvpStrength() const { return _pvpStrength; }
  bool IsGhost() const { return _isGhost; }
  void SetIsGhost(bool isGhost);
  void SetHitByBlast(bool isHitByBlast) override { IsHitByBlast = isHitByBlast; }
  void SetGhost(bool isGhost) override { SetIsGhost(isGhost); }

  bool IsLocalPlayer() const override { return true; }
  engine::StateMachine* GetActorAnimator() override;
  void PrepareForLevel() override;
  void RestartPlayer(bool shouldRestartPosition) override;
  void BubbleUp() override;
  void BubbleDown() override;
  void RegisterEvents() override;
  void UnregisterEvents() override;
  void OnPlayerSnapshotsReceived(const PlayerSnapshotMap& /*snapshots*/) override {}

  // The tunables. `SetPvPStrength` overwrites those that depend on strength.
  float ThinkInterval = 50;
  float MaxThinkDeviationFactor = 0.8f;
  float ReleaseAngle = 2;
  float ReleaseAngleDeviation = 1;
  float MinimumSwingTime = 0;
  float MinimumRopeActionInterval = 100;
  float StuckDuration = 0.25f;
  float ContactReleaseDuration = 0.25f;
  float SpeedDamping = 0.75f;
  float SpeedDeviationFactor = 0.333f;
  float ProximitySweepRadius = 2;
  float SpellCrateSweepRadius = 4;
  float MaxVerticalSpeed = 4;
  float VerticalFactor = 0.75f;
  float ArcAngle = 60;
  int32_t FreeFallSegmentCount = 100;
  float ForwardVisibilityRange = 20;

  LayerMask AvoidLayerMask;
  LayerMask RopeLayerMask;
  bool IsDrunk = false;
  bool IsHitByBlast = false;
  Handle<BatCluster> TargetBatCluster;
  Handle<SarkacScript> TargetPendulum;
  float LastDebugSpellUsedTimer = 0;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnLeftDropArea() override;
  void ReachedTarget(const Collision& collision) override;
  void OnPlayerReachedEnd(PlayerControllerBase& player) override;
  void OnConnectionStatusChanged(ConnectionStatus status) override;
  void OnLocalPlayerRejoinedToMatch() override;

 private:
  void OnLobbyStatusChanged(PartyLobbyState state);
  void OnEffectedFromSpell(int64_t casterId, SpellId spell, int64_t affectedId, Object* where);
  void OnGameFocusChanged(bool hasFocus, float duration);
  Object& CreateColliderClone();
  Routine DrunkTimer(float duration);

  Handle<engine::StateMachine> _stateMachine;
  Random _randomGenerator;
  Handle<Object> _colliderCloneTransform;
  Handle<Collider> _cloneCollider;
  OrderedMap<SpellId, int32_t> _spellSlots;
  OrderedMap<SpellId, float> _spellCooldowns;
  bool _hasSpellMaps = false;
  int32_t _pvpStrength = 0;
  bool _isGhost = false;
  RoutineHandle _drunkTimer;
  std::array<Collider*, 10> _cloneHits{};
};

}  // namespace zubo
