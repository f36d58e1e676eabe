/*
 * Drives the local player's racer in an online race, where physics moves an undrawn body and the
 * player sees a ghost. `PrepareForLevel` builds the ghost and points the player's slot at its
 * skeleton and indicator; `OnFrame` then feeds it a snapshot of the body through the same kind of
 * synchronizer that synced racers use. While the ghost exists, questions about animation and the
 * visible object go to it, and otherwise to the base class. `ResetVariables` disposes of it. The
 * server's snapshot is used only to place the racer.
 */
#include "race/online/mp_local_character_controller.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/render/line_renderer.h"
#include "race/character/racer_builder.h"
#include "race/character/rope_controller.h"
#include "race/race_context.h"
#include "race/scenery/camera_2d_follow.h"
#include "race/sync/network_sync.h"
#include "race/sync/synced_character_controller.h"

namespace zubo {
namespace {

constexpr std::string_view HeadBone = "LeftEyeBrowController";
// In world units: with the head bone at (3, 2) the indicator sits at (3, 3.25).
constexpr Vec2 IndicatorOffset{0, 1.25f};

}  // namespace

void MpLocalCharacterController::PrepareForLevel() {
  MultiplayerCharacterController::PrepareForLevel();
  CreateGhost();
}

void MpLocalCharacterController::CreateGhost() {
  // Preparing again replaces the ghost, so there are never two.
  DisposeGhost();
  Object& ghost = BuildRacer(Host().Name() + "Ghost", LocalRacerSlot, Host().Parent());
  ghost.SetPosition(ActorRigidbody().Position());
  // Without gravity and its box collider the ghost does not fall or collide by that box; its
  // movement comes from the states fed to it.
  ghost.Get<Rigidbody>().GravityScale = 0;
  ghost.Get<BoxCollider>().DestroyNow();
  GhostCharacterController = ghost.Add<SyncedCharacterController>();
  // Set before the object becomes active, so that whatever starts with it finds its slot.
  GhostCharacterController->PlayerController = PlayerController;
  ghost.SetActive(true);
  GhostCharacterController->BecomeGhost();

  // Must precede the next steps, so that the slot is initialized with the ghost's skeleton and the
  // indicator switched on below is the ghost's.
  ShowAs(ghost);
  PlayerController->Initialize(PlayerController->PlayerProfile.value());
  SetBodyDrawn(false);
  PlayerController->PlayerIndicator->SetActive(true);
}

void MpLocalCharacterController::DisposeGhost() {
  if (!GhostCharacterController) return;
  // The handle is emptied first, so that the overrides below fall back to the body while the slot
  // is handed back.
  Object& ghost = std::exchange(GhostCharacterController, nullptr)->Host();
  // Still the ghost's indicator here; after `ShowAs` the slot holds the body's.
  PlayerController->PlayerIndicator->SetActive(false);
  ShowAs(Host());
  SetBodyDrawn(true);
  // Last, when the slot no longer refers to anything on the ghost.
  ghost.Destroy();
}

// Spells, equipment and the indicator all find what is seen of the player through the slot.
void MpLocalCharacterController::ShowAs(Object& racer) {
  PlayerController->SkeletonAnimator = racer.FindInChildren<SkeletonAnimation>(Search::All);
  PlayerController->PlayerIndicator = racer.FindChild(IndicatorName);
  // The animator found earlier belongs to the racer that was shown before.
  ForgetActorAnimator();
}

void MpLocalCharacterController::SetBodyDrawn(bool isDrawn) {
  // Takes the skeleton from the body's rope controller and not from the slot, which may already
  // show the ghost.
  RopeController()->SkeletonAnimator->IsVisible = isDrawn;
  Rope()->Get<LineRenderer>().SetEnabled(isDrawn);
}

void MpLocalCharacterController::OnFrame() {
  if (!GhostCharacterController) {
    // The flag limits this to one message instead of one in every frame.
    if (!std::exchange(_nullLogThrown, true)) _log.Error("Ghost hasn't been created yet!");
    return;
  }
  // An error costs the ghost this frame's update and leaves a dump in the log, but does not escape
  // into the frame loop.
  try {
    FeedGhost();
  } catch (const std::exception& error) {
    _log.Debug(error.what());
    DumpObjects();
  }
}

void MpLocalCharacterController::FeedGhost() {
  PlayerSnapshot snapshot = GetLocalUserSnapshot();
  // The place where the body is drawn in this frame replaces the snapshot's own position.
  snapshot.CharacterPosition = Host().DrawPosition();
  // Stamped ahead of the present by the virtual lag: with a clock at 5000 and a lag of 100, the
  // state is dated 5100.
  snapshot.OwnerTimestamp = NetworkSync::RealTimeNow() + LocalVirtualLagMs;
  GhostCharacterController->NetworkSynchronizer()->AddState(snapshot);
  // Not before the server's snapshot has been handled: `OnPlayerSnapshotsReceived` ignores the
  // server once this is set, and the racer would never be placed.
  if (_firstSnapshotReceived) CurrentPlayerSnapshot = snapshot;
  // The position goes through the synchronizer above, but rope and animation are applied directly
  // from this snapshot.
  GhostCharacterController->ApplyRopeAndAnimation(snapshot);
  const Vec2 head = PlayerController->SkeletonAnimator->BoneWorldPosition(HeadBone);
  PlayerController->PlayerIndicator->SetPosition(head + IndicatorOffset);
}

void MpLocalCharacterController::DumpObjects() {
  const SyncedCharacterController* const ghost = GhostCharacterController.Get();
  const PlayerControllerBase* const slot = PlayerController.Get();
  // Worked out once, as the last entry may look up the bone only if the slot and its skeleton are
  // there.
  const bool lacksSkeleton = !slot || !slot->SkeletonAnimator;
  _log.Debug(fmt::format(
      "Dumping objects (true means it is null):\nActorRigidbody: {}\nRopeController: {}\n"
      "_hasGhost: {}\nGhostCharacterController: {}\n"
      "GhostCharacterController.NetworkSynchronizer: {}\nPlayerController: {}\n"
      "PlayerController.PlayerIndicator: {}\nPlayerController.SkeletonAnimator: {}\n_headBone: {}",
      !Host().Find<Rigidbody>(), !RopeController(), ghost != nullptr, !ghost,
      !ghost || !ghost->NetworkSynchronizer(), !slot, !slot || !slot->PlayerIndicator,
      lacksSkeleton,
      lacksSkeleton || !slot->SkeletonAnimator->Skeleton().Data().FindBone(HeadBone)));
}

StateMachine* MpLocalCharacterController::GetActorAnimator() {
  return GhostCharacterController ? GhostCharacterController->GetActorAnimator()
                                  : MultiplayerCharacterController::GetActorAnimator();
}

bool MpLocalCharacterController::LockAnimator() const {
  return GhostCharacterController ? GhostCharacterController->LockAnimator()
                                  : MultiplayerCharacterController::LockAnimator();
}

bool MpLocalCharacterController::LockAnimatorForSpell() const {
  return GhostCharacterController ? GhostCharacterController->LockAnimatorForSpell()
                                  : MultiplayerCharacterController::LockAnimatorForSpell();
}

Object& MpLocalCharacterController::OwnerObject() {
  return GhostCharacterController ? GhostCharacterController->Host() : Host();
}

// Gives the event of whichever racer is shown at the time of the call. A subscription made before
// the ghost exists stays with the body's event.
Event<float>& MpLocalCharacterController::PlayerPositionChanged() {
  return GhostCharacterController ? GhostCharacterController->PlayerPositionChanged()
                                  : MultiplayerCharacterController::PlayerPositionChanged();
}

void MpLocalCharacterController::SetAnimatorLock(bool locked) {
  // Both are set, though `LockAnimator` asks only the ghost while there is one, so the body's lock
  // is right once the ghost is gone.
  MultiplayerCharacterController::SetAnimatorLock(locked);
  if (GhostCharacterController) GhostCharacterController->SetAnimatorLock(locked);
}

void MpLocalCharacterController::RestartPlayer(bool shouldRestartPosition) {
  MultiplayerCharacterController::RestartPlayer(shouldRestartPosition);
  if (!GhostCharacterController) return;
  // The ghost restarts its position whatever the argument says, and the next line then puts it
  // where the body really is, which also holds if the body kept its place.
  GhostCharacterController->RestartPlayer(true);
  GhostCharacterController->Host().SetPosition(ActorRigidbody().Position());
}

void MpLocalCharacterController::Die(DeathReason reason, bool ignoreIsMortal) {
  MultiplayerCharacterController::Die(reason, ignoreIsMortal);
  if (IsMortal()) RaceSession::Current().Died(UserId(), reason);
}

// The server's copy places the player only once, at the start of a race or on coming back to it.
void MpLocalCharacterController::OnPlayerSnapshotsReceived(const PlayerSnapshotMap& snapshots) {
  if (CurrentPlayerSnapshot) return;
  const int64_t userId = RaceSession::Current().LocalUserId();
  const PlayerSnapshot* const snapshot = snapshots.Find(userId);
  // Lists the ids that did come, to show whom the server knows in place of the local player.
  if (!snapshot) {
    std::string players;
    for (const int64_t other : snapshots.Keys()) players += fmt::format("{}\n", other);
    return _log.Error(
        fmt::format("PlayerSnapshots does not include local player. {}\n"
                    "Snapshot dictionary count: {}\nPlayers: \n{}",
                    userId, snapshots.size(), players));
  }

  CurrentPlayerSnapshot = *snapshot;
  PlaceAt(*snapshot);
  if (!GhostCharacterController) return;
  // Both are placed from the same snapshot, so the ghost does not have to travel to the body.
  GhostCharacterController->PlaceAt(*snapshot);
  if (Camera2DFollow* camera = CameraFollow()) camera->FollowZubo(true);
  if (FirstSnapshotReceived.SubscriberCount() == 0) return;
  FirstSnapshotReceived.Raise(*snapshot);
  _firstSnapshotReceived = true;
}

void MpLocalCharacterController::RegisterEvents() {
  // Makes registering twice harmless: each handler is subscribed only once.
  UnregisterEvents();
  MultiplayerCharacterController::RegisterEvents();
  RaceMatch::Current().GameFocusChanged().Subscribe(
      this, &MpLocalCharacterController::OnGameFocusChanged);
}

void MpLocalCharacterController::UnregisterEvents() {
  MultiplayerCharacterController::UnregisterEvents();
  RaceMatch::Current().GameFocusChanged().UnsubscribeAll(this);
}

void MpLocalCharacterController::ResetVariables() {
  MultiplayerCharacterController::ResetVariables();
  // Lets the next race wait for its own first snapshot before `FeedGhost` keeps the current one up
  // to date.
  _firstSnapshotReceived = false;
  DisposeGhost();
}

void MpLocalCharacterController::OnGameFocusChanged(bool hasFocus, float /*duration*/) {
  // The racer stands frozen while the game is out of focus.
  hasFocus ? Defreeze() : Freeze();
}

void MpLocalCharacterController::OnConnectionStatusChanged(ConnectionStatus status) {
  MultiplayerCharacterController::OnConnectionStatusChanged(status);
  // A racer that was walking when the connection returned is released to go on with its walk.
  if (status == ConnectionStatus::Connected && IsWalking()) DefreezeForWalk();
}

}  // namespace zubo
