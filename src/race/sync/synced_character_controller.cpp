/*
 * Passes a racer's snapshots to a NetworkSync, which moves the body, while the base class keeps
 * the state of the race. Most overrides run the base class first and then bring the synchroniser
 * into line: a raised bubble, a restart and a reset clear it, and a death lets it coast before the
 * racer is put at the start. The synchroniser is created on first need, so methods that may run
 * sooner test for it. Positions come back through a single subscription, which ends at the level's
 * end point. A ghost uses the same synchroniser but leaves the session's snapshots alone.
 */
#include "race/sync/synced_character_controller.h"

#include "race/level/banana.h"
#include "race/level/level_data.h"
#include "race/race_context.h"
#include "race/sync/network_sync.h"

namespace zubo {
namespace {

constexpr float BubblePopDistance = 2;

// Turns the older arm about the newest rope position, so the arm keeps the older snapshot's
// length. With 10 degrees between the snapshots and a share of 0.5 the turn is 25 degrees from the
// older arm, which is 15 past the newest; with 30 degrees it would be 75 and is held at 50.
Vec2 PredictSwing(const PlayerSnapshot& newest, const PlayerSnapshot& older, float share) {
  constexpr float MostDegrees = 50;
  const Vec2 olderArm = older.CharacterPosition - newest.RopePosition;
  const float turn = SignedAngle(olderArm, newest.CharacterPosition - newest.RopePosition);
  return newest.RopePosition + Rotated(olderArm, std::min(turn * (share + 2), MostDegrees));
}

PlayerSnapshot Predict(const PlayerSnapshot& newest, const PlayerSnapshot& older, float share,
                       bool isOnRope) {
  // The timestamps are subtracted before the conversion, since a float would lose milliseconds of
  // a large timestamp. Snapshots 100 ms apart and a share of 0.5 give 50 ms, in which a velocity
  // of 4 a second covers 0.2.
  const float milliseconds =
      static_cast<float>(newest.OwnerTimestamp - older.OwnerTimestamp) * share;
  // All that is not predicted stays as in the newest snapshot. A gap of 1 ms at a share of 0.5
  // truncates to 0, so the timestamp does not change and AddState refuses the state as known.
  PlayerSnapshot predicted = newest;
  predicted.OwnerTimestamp += TruncateToInt(milliseconds);
  predicted.CharacterPosition =
      isOnRope ? PredictSwing(newest, older, share)
               : newest.CharacterPosition + newest.Velocity * (milliseconds / 1000);
  return predicted;
}

}  // namespace

NetworkSync* SyncedCharacterController::NetworkSynchronizer() const {
  return _networkSynchronizer.Get();
}

// May be called again and again: the component and its ResumeSync subscription are made once,
// while the ghost setting and the position reports are renewed each time.
void SyncedCharacterController::InitializeNetworkSynchronizer() {
  if (!_networkSynchronizer) {
    _networkSynchronizer = Host().GetOrAdd<NetworkSync>();
    _networkSynchronizer->ResumeSync.Subscribe(
        this, [this] { _networkSynchronizer->Teleport(GetInitialStartPosition()); });
  }
  _networkSynchronizer->Initialize(_isGhost);
  SetReportsPosition(true);
}

void SyncedCharacterController::BecomeGhost() {
  // Set before the call below, which passes the flag on to the synchroniser.
  _isGhost = true;
  InitializeNetworkSynchronizer();
  _networkSynchronizer->IsRealTime = true;
  RaceSession::Current().PlayerSnapshotsReceived().UnsubscribeAll(this);
}

void SyncedCharacterController::OnEnable() {
  if (!_isGhost) MultiplayerCharacterController::OnEnable();
}

void SyncedCharacterController::RegisterEvents() {
  if (!_isGhost) MultiplayerCharacterController::RegisterEvents();
}

// The exchange keeps it to one subscription however often it is called. Without a synchroniser the
// flag stays untouched, so a later call can still subscribe.
void SyncedCharacterController::SetReportsPosition(bool reports) {
  if (!_networkSynchronizer || std::exchange(_reportsPosition, reports) == reports) return;
  Event<Vec2>& moved = _networkSynchronizer->PositionChanged;
  if (reports) {
    moved.Subscribe(this, &SyncedCharacterController::NetworkSynchronizerOnPositionChanged);
  } else {
    moved.UnsubscribeAll(this);
  }
}

void SyncedCharacterController::NetworkSynchronizerOnPositionChanged(Vec2 position) {
  // Raised before the test, so the first position at or past the end point is still reported.
  FirePlayerPositionChangedEvent(position.x);
  const MultiplayerLevelData* const level = CurrentRaceLevel();
  if (!level || position.x >= level->EndPointPosition().x) SetReportsPosition(false);
}

void SyncedCharacterController::OnPlayerSnapshotsReceived(const PlayerSnapshotMap& snapshots) {
  // Kept before the base class takes in the new snapshots; DeathOperations coasts at this one's
  // velocity.
  if (CurrentPlayerSnapshot) _previousSnapshot = CurrentPlayerSnapshot;
  MultiplayerCharacterController::OnPlayerSnapshotsReceived(snapshots);
  if (!_networkSynchronizer) return;
  // The prediction has to go before the real snapshot comes in, as PopState takes whichever state
  // is newest.
  if (std::exchange(_injectedState, false)) _networkSynchronizer->PopState();
  if (CurrentPlayerSnapshot) _networkSynchronizer->AddState(*CurrentPlayerSnapshot);
}

void SyncedCharacterController::ApplySnapshot() {
  MultiplayerCharacterController::ApplySnapshot();
  PopBubbleIfMoved();
  InjectPrediction();
}

// Needs a current snapshot, since value() throws without one. A racer exactly 2 from its rest
// keeps the bubble. Once the saved snapshot is dropped, the start position is the rest, so
// BubbleDown runs for each snapshot applied farther out than that, not just once.
void SyncedCharacterController::PopBubbleIfMoved() {
  const Vec2 rest = _snapshotBeforeDisconnection ? _snapshotBeforeDisconnection->CharacterPosition
                                                 : InitialStartPosition;
  if (Distance(CurrentPlayerSnapshot.value().CharacterPosition, rest) <= BubblePopDistance) return;
  BubbleDown();
  _snapshotBeforeDisconnection.reset();
}

// The reception that has led here takes the prediction out again before anything has read it.
void SyncedCharacterController::InjectPrediction() {
  if (!_networkSynchronizer || _networkSynchronizer->StateCount() < 2) return;
  if (ForwardPredictionPercentage <= 0) return;
  const std::vector<PlayerSnapshot>& states = _networkSynchronizer->StateBuffer();
  // Stays false when the state is refused, or the next PopState would take out a real snapshot.
  _injectedState = _networkSynchronizer->AddState(
      Predict(states[0], states[1], ForwardPredictionPercentage, IsOnRope()));
}

void SyncedCharacterController::BubbleUp() {
  MultiplayerCharacterController::BubbleUp();
  // The place where the bubble rose becomes the rest that PopBubbleIfMoved measures from.
  _snapshotBeforeDisconnection = CurrentPlayerSnapshot;
  if (_networkSynchronizer) _networkSynchronizer->Dispose();
  SetReportsPosition(false);
}

void SyncedCharacterController::BubbleDown() {
  MultiplayerCharacterController::BubbleDown();
  if (!_networkSynchronizer) InitializeNetworkSynchronizer();
  SetReportsPosition(true);
}

// The snapshot is moved to the start before the base class runs. The body then coasts for
// FrameBufferOnDeath frames at the previous snapshot's velocity, or at zero without one, until
// ResumeSync teleports it to the start.
void SyncedCharacterController::DeathOperations(DeathReason reason) {
  if (CurrentPlayerSnapshot) {
    CurrentPlayerSnapshot->CharacterPosition = GetInitialStartPosition();
    CurrentPlayerSnapshot->CharacterState = CharacterState::Idle;
  }
  MultiplayerCharacterController::DeathOperations(reason);
  if (!_networkSynchronizer) return;
  _networkSynchronizer->FreezeStateSyncForFrames(
      FrameBufferOnDeath, _previousSnapshot ? _previousSnapshot->Velocity : Vec2());
}

void SyncedCharacterController::RestartPlayer(bool shouldRestartPosition) {
  MultiplayerCharacterController::RestartPlayer(shouldRestartPosition);
  if (_networkSynchronizer) _networkSynchronizer->Dispose();
}

// Goes further than RestartPlayer: with both kept snapshots gone, a later death cannot coast at an
// old velocity, nor a bubble be measured from an old place.
void SyncedCharacterController::ResetVariables() {
  MultiplayerCharacterController::ResetVariables();
  if (_networkSynchronizer) _networkSynchronizer->Dispose();
  SetReportsPosition(false);
  _snapshotBeforeDisconnection.reset();
  _previousSnapshot.reset();
}

void SyncedCharacterController::PrepareForLevel() {
  MultiplayerCharacterController::PrepareForLevel();
  InitializeNetworkSynchronizer();
}

void SyncedCharacterController::EnterRunningLevel() {
  MultiplayerCharacterController::EnterRunningLevel();
  ActorRigidbody().Type = BodyType::Kinematic;
  InitializeNetworkSynchronizer();
}

void SyncedCharacterController::ToggleBody(bool toggle) {
  MultiplayerCharacterController::ToggleBody(toggle);
  // Set whichever way the body is toggled, because the synchroniser and not the physics forces is
  // to move it.
  ActorRigidbody().Type = BodyType::Kinematic;
}

void SyncedCharacterController::OnTriggerEnter(Collider& other) {
  MultiplayerCharacterController::OnTriggerEnter(other);
  const bool isReplay = RaceMatch::Current().GameType() == GameType::Campaign;
  // Matches by prefix, so bananas whose names carry a suffix count too.
  if (!isReplay || !other.Host().Name().starts_with(ObjectNames::Banana)) return;
  other.Host().Get<Banana>().ShowText();
  other.Host().SetActive(false);
}

}  // namespace zubo
