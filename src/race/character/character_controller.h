// A racer's body: its swing, its contacts with the level, its deaths and its finish.
#pragma once

#include <map>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"
#include "models/enums/character_state.h"
#include "models/enums/spell_enums.h"
#include "models/lobby/player_snapshot.h"
#include "race/character/racer_statuses.h"
#include "race/character/racer_tuning.h"
#include "race/layers.h"

namespace engine {
class StateMachine;
}

namespace zubo {

class Camera2DFollow;
class PlayerControllerBase;
class RopeController;
class SpellBase;

// Goes on an object made by `BuildRacer`. Set `PlayerController` before its first frame.
class CharacterController : public Component, public ContactListener {
 public:
  static constexpr bool AddBackwardsForceOnSwing = true;
  static constexpr float RestingWalkingSpeed = RacerTuning::RestingWalkingSpeed;

  const RacerTuning& Tuning() const { return _tuning; }
  void SetTuning(const RacerTuning& tuning) { _tuning = tuning; }

  // Outside owners add and remove statuses and effects here; the racer reads what they sum to.
  RacerStatuses& Statuses() { return _statuses; }
  bool Has(RacerStatus status) const { return _statuses.Has(status); }
  bool IsShielded() const { return Has(RacerStatus::Shielded); }
  // The ghost's grace ends at the first trigger after an obstacle it has passed.
  bool IsGhostSpellActive() const {
    return Has(RacerStatus::GhostSpellActive) && !_ghostGraceSpent;
  }
  bool IsInGodMode() const { return Has(RacerStatus::GodMode); }
  bool IsMortal() const { return !Has(RacerStatus::Immortal); }
  bool IsInputBlocked() const { return Has(RacerStatus::InputBlocked); }
  bool IsCharacterFrozen() const { return Has(RacerStatus::Frozen); }
  bool IsVerticalMovementBlocked() const { return Has(RacerStatus::VerticalMovementBlocked); }
  bool ForceForwardSwing() const { return Has(RacerStatus::ForwardSwing); }
  bool IsZuboFlyingWithTucan() const { return Has(RacerStatus::FlyingWithTucan); }
  float FragilityMultiplier() const { return _statuses.Factor(RacerEffect::Fragility); }
  float HorizontalSpeedMultiplier() const { return _statuses.Factor(RacerEffect::HorizontalSpeed); }
  float WalkingSpeed() const;
  float VerticalSpeed() const;
  float PendulumFragility() const;
  // Held for this attempt only: the next restart ends it.
  void HoldForAttempt(RacerStatus status);

  void Pressed();
  // A finger's drag, in screen pixels, its height scaled by VERTICALSCALE, which the caller takes
  // from the display's settings.
  void Drag(Vec2 delta, float verticalScale);
  // The swing and climb inputs themselves, as the bots give them.
  void DragAbs(Vec2 delta);
  void Release();

  void CreateRope();
  void CreateRope(Vec2 direction, const Collider* ignoreCollider);
  // The direction in which a rope clears the top of a low obstacle.
  Vec2 GetRopeDirection(Vec2 origin, const Collider& col);
  // Without `anim` the rope goes silently, and the state stays as it is.
  void RemoveRope(bool anim);
  void SetRopeFirstData(bool first);
  void HideArm();
  void ShowArm();

  float ControlJumpDistance();
  void ResetJumpStart();
  void UpdateJump();
  void StopJumping();

  void SetCurrentState(CharacterState state);
  bool IsOnRope() const { return IsStateOnRope(CurrentCharacterState); }
  static bool IsStateOnRope(CharacterState state);
  void SetSpellState(CharacterState state);
  void SetSpellStateAndLockAnimator(CharacterState state);
  void SetSpellStateAndUnlockAnimator(CharacterState state);
  void SetCurrentStateAndLockAnimator(CharacterState state);
  void SetCurrentStateAndUnlockAnimator(CharacterState state);
  virtual bool LockAnimator() const { return _lockAnimator; }
  virtual void SetAnimatorLock(bool locked) { _lockAnimator = locked; }
  virtual bool LockAnimatorForSpell() const { return _lockAnimatorForSpell; }
  virtual void SetLockAnimatorForSpell(bool locked) { _lockAnimatorForSpell = locked; }

  // The racer's own freeze, which holds at most once. Others freeze it through `Statuses`.
  void Freeze();
  void Defreeze();
  // Ends the racer's own freeze and leaves the body as it is, for a walk that goes on.
  void DefreezeForWalk();
  // True holds the body still, and false lets it go on at the velocity it had.
  virtual void ToggleBody(bool toggle);
  bool IsCharacterSpelled() const { return _isCharacterSpelled; }
  void SetCharacterSpelled(bool isSpelled);
  virtual void BubbleUp();
  virtual void BubbleDown();
  bool IsBubbledUp() const { return _isBubbledUp; }

  virtual void PrepareForLevel();
  virtual Vec2 GetInitialStartPosition() { return InitialStartPosition; }
  virtual void RestartPlayer(bool shouldRestartPosition);
  virtual void Die(DeathReason reason, bool ignoreIsMortal);
  virtual void DeathOperations(DeathReason reason);
  void TimeIsUp();
  void StartWalkRoutine(bool cameraFollow);
  bool IsWalking() const { return _isWalking; }
  bool IsTouchingGround() const { return _touchingGround; }
  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }

  PlayerSnapshot GetLocalUserSnapshot();

  // Each of these is looked up once. Those that give a pointer may find nothing.
  zubo::RopeController* RopeController();
  Object* Rope();
  Rigidbody& ActorRigidbody();
  Collider* ActorCollider();
  Camera2DFollow* CameraFollow();
  StateMachine* ActorAnimator();
  virtual StateMachine* GetActorAnimator();
  virtual Object& OwnerObject() { return Host(); }
  virtual Object& Transform() { return Host(); }
  virtual Object& SkeletonTransform();
  // In centimetres.
  float ScreenHeight();

  // The number tells where along the level, from 0 to 24.
  Event<DeathReason, int, PlayerControllerBase&> Died;
  Event<PlayerControllerBase&> PlayerReachedEnd;
  Event<PlayerControllerBase&> RestartingCharacter;
  Event<PlayerControllerBase&> CharacterRestarted;
  Event<PlayerControllerBase&> PlayerStartedToPlay;
  Event<CharacterState> CharacterStateChanged;
  Event<CharacterController&> RopeThrown;
  Event<CharacterController&> Tumbled;
  Event<> JumpStarted;
  Event<> JumpEnded;
  Event<> TargetReached;
  Event<> BubbledUp;
  Event<> BubbledDown;
  // True when one of the contacts is ground.
  Event<bool> CollidedWithGround;
  Event<> ExitCollisionWithGround;
  Event<> LeftDropArea;
  Event<> ArrivedDropArea;

  Handle<PlayerControllerBase> PlayerController;
  Vec2 InitialStartPosition{-28, -2};
  // Writing it raises nothing: see `SetCurrentState`.
  CharacterState CurrentCharacterState = CharacterState::Idle;
  DeathReason LastDeathReason = DeathReason::Unknown;
  float JumpScore = 0;
  float JumpStartX = 0;
  int FailCount = 0;
  std::map<SpellEffectType, Handle<SpellBase>> ActiveDurationBasedSpells = NoSpells();
  LayerMask ObstaclesLayer = Layers::Obstacle;

  bool IsGameStarted = false;
  bool InDropArea = false;
  bool IsFinished = false;
  bool ReachedEnd = false;

  PhysicsMaterial NonFrictionMaterial = NonFriction;

 protected:
  CharacterController();
  ~CharacterController() override;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) final;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  virtual void OnLeftDropArea();
  virtual void ReachedTarget(const Collision& collision);
  // Drops the rope, stops the body and starts the walk to the end.
  void LandAtFinish();
  // What a death does once the racer is where it is to be told from; `site` is where it died,
  // which the effect of the death shows.
  void ReportDeath(DeathReason reason, Vec2 site);
  // Makes the next `ActorAnimator` ask `GetActorAnimator` again.
  void ForgetActorAnimator() { _actorAnimator = nullptr; }

  QenLog _log{"CharacterController", DebugLevels::Debug};

 private:
  static std::map<SpellEffectType, Handle<SpellBase>> NoSpells();

  void Swing();
  void ChooseSwingState();
  void BrakeInDropArea();
  void RopeControllerOnCollideWithDanger();
  void RopeControllerOnCollideWithSpell(SpellEffectType type);

  void SetContacts(const ContactPoints& contacts);
  void ClearContacts();
  void OnCollidedWithGround(bool grounded);
  Routine RunContactTimer();
  void StopContactTimer();
  void ReactToImpact(const Object& other, float speed);
  void PassAsGhost(const Object& other);
  void EndGhostPassage();
  void EnterDropArea();
  void ReachEnd();

  Routine WalkToEnd(bool cameraFollow);
  void SetCameraFollows(bool follows);
  void SetBoxIsTrigger(bool isTrigger);
  void CastTimelessShield();
  void OnStatusChanged(RacerStatus status, bool isOn);
  void EndAttemptHolds(RacerStatus status);

  RacerTuning _tuning;
  RacerStatuses _statuses;
  StatusHold _ownFreeze;
  std::vector<StatusHold> _attemptHolds;

  Handle<zubo::RopeController> _ropeController;
  Handle<Rigidbody> _actorRigidbody;
  Handle<Collider> _actorCollider;
  Handle<Camera2DFollow> _cameraFollow;
  Handle<StateMachine> _actorAnimator;
  Handle<Collider> _lastCollidedObject;
  // Made a trigger by the ghost spell.
  Handle<PolygonCollider> _lastCollidedObstacle;

  Vec2 _tempVelocity{};
  float _vertical = 0;
  float _horizontal = 0;
  float _screenheight = 1;
  float _contactReleaseDuration = 0.5f;
  // These stay set after their routine has ended, which keeps another from starting.
  RoutineHandle _contactTimer;
  RoutineHandle _walkRoutine;

  bool _touchingGround = false;
  bool _die = false;
  bool _timeWasFinished = false;
  bool _isCharacterSpelled = false;
  bool _isBubbledUp = false;
  bool _isWalking = false;
  bool _isJumping = false;
  bool _lockAnimator = false;
  bool _lockAnimatorForSpell = false;
  bool _ghostGraceSpent = false;
  bool _defreezesQuietly = false;
};

}  // namespace zubo
