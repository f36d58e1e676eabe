/*
 * Keeps one racer's body in step with the lobby and the server's snapshots, whether this client
 * simulates the racer or just follows it. Each batch received is searched for the racer's own user
 * id, and the entry found is stored in CurrentPlayerSnapshot before it is applied. How much of it
 * reaches the body depends on IsLocalPlayer and on whether the racer is frozen. Disabling empties
 * the stored snapshot, so the next one places the body afresh.
 */
#include "race/online/multiplayer_character_controller.h"

#include "foundation/coroutine_controller.h"
#include "race/level/level_data.h"
#include "race/race_context.h"
#include "race/scenery/follow_camera.h"
#include "race/scenery/player_controller.h"
#include "spells/effects/bats_spell.h"

namespace zubo {
namespace {

using Self = MultiplayerCharacterController;

// Keeps the players, who all start on one spot, from being in exactly the same place.
constexpr float StartOffsetPerPeer = 0.0006f;

}  // namespace

MultiplayerCharacterController::MultiplayerCharacterController() {
  _log = QenLog("MultiplayerCharacterController", DebugLevels::Info);
}

int64_t MultiplayerCharacterController::UserId() const {
  return PlayerController && PlayerController->PlayerProfile
             ? PlayerController->PlayerProfile->UserId
             : 0;
}

const MultiplayerLevelData* MultiplayerCharacterController::CurrentRaceLevel() {
  return RaceMatch::Current().RaceLevel();
}

// These two handlers last while the racer is enabled and are not among those that UnregisterEvents
// removes. A lost connection calls UnregisterEvents, and the rejoin must still get through to
// register them again.
void MultiplayerCharacterController::OnEnable() {
  CharacterController::OnEnable();
  LeftMatch = false;
  if (Event<>* rejoined = RaceMatch::Current().LocalPlayerRejoined()) {
    rejoined->Subscribe(WhileEnabled(this), [this] { OnLocalPlayerRejoinedToMatch(); });
  }
  if (Event<ConnectionStatus>* connection = RaceSession::Current().GameConnectionChanged()) {
    connection->Subscribe(WhileEnabled(this),
                          [this](ConnectionStatus status) { OnConnectionStatusChanged(status); });
  }
  RegisterEvents();
}

void MultiplayerCharacterController::OnDisable() {
  CharacterController::OnDisable();
  UnregisterEvents();
  ResetVariables();
}

void MultiplayerCharacterController::RegisterEvents() {
  // Qualified, so the call is not virtual: it takes back the three subscriptions made below
  // without running an override's own cleanup.
  Self::UnregisterEvents();
  RaceMatch::Current().RaceLevelStarted().Subscribe(this, &Self::LevelStarted);
  RaceSession::Current().PlayerSnapshotsReceived().Subscribe(this,
                                                             &Self::OnPlayerSnapshotsReceived);
  RaceSession::Current().SpellUsed().Subscribe(this, &Self::OnSpellUsed);
}

void MultiplayerCharacterController::UnregisterEvents() {
  RaceMatch::Current().RaceLevelStarted().Unsubscribe(this, &Self::LevelStarted);
  RaceSession::Current().PlayerSnapshotsReceived().Unsubscribe(this,
                                                               &Self::OnPlayerSnapshotsReceived);
  RaceSession::Current().SpellUsed().Unsubscribe(this, &Self::OnSpellUsed);
}

void MultiplayerCharacterController::RegisterLevelEvents() {
  PlayerReachedEnd.Unsubscribe(this, &Self::OnPlayerReachedEnd);
  PlayerReachedEnd.Subscribe(this, &Self::OnPlayerReachedEnd);
}

void MultiplayerCharacterController::ResetVariables() {
  CurrentPlayerSnapshot.reset();
  _isLocalPlayerFinishedMatch = false;
}

// The arguments are ignored, since the values come from the current race level; this is why
// EnterRunningLevel can pass None and 0. Without a level the effects already held stay.
void MultiplayerCharacterController::LevelStarted(EpisodeType /*episode*/, int /*level*/) {
  const MultiplayerLevelData* const level = CurrentRaceLevel();
  if (!level) return;
  _levelEffects.clear();
  _levelEffects.push_back(
      Statuses().Scale(RacerEffect::HorizontalSpeed, level->HorizontalSpeedMultiplier));
  _levelEffects.push_back(Statuses().Scale(RacerEffect::Fragility, level->FragilityMultiplier));
}

void MultiplayerCharacterController::OnSpellUsed(int64_t userId, const Spell& /*spell*/,
                                                 const std::vector<int64_t>& /*affected*/) {
  if (userId == UserId()) Defreeze();
}

void MultiplayerCharacterController::OnCollisionEnter(const Collision& collision) {
  if (IsMortal() && collision.Other.Host().HasTag(Tags::BatSpell))
    BatsSpell::CharacterSpelled(*this);
  CharacterController::OnCollisionEnter(collision);
}

void MultiplayerCharacterController::PrepareForLevel() {
  CharacterController::PrepareForLevel();
  BubbleDown();
  RegisterLevelEvents();
  // The racer stays frozen until Defreeze, which in this class follows a spell of its own,
  // entering a running level, or a snapshot for a local racer that is not mortal.
  Freeze();
}

void MultiplayerCharacterController::EnterRunningLevel() {
  LevelStarted(EpisodeType::None, 0);
  RegisterLevelEvents();
  Defreeze();
}

// Shifts the start by the peer's index in the lobby: the third peer, at index 2, gets 2 * 0.0006 =
// 0.0012 added. Outside a lobby, or for a racer not among the peers, the start is not shifted.
Vec2 MultiplayerCharacterController::GetInitialStartPosition() {
  const RaceSession& session = RaceSession::Current();
  if (!session.IsInLobby()) return InitialStartPosition;
  const std::vector<LobbyPeerSummary>& peers = session.Lobby()->LobbyPeers;
  const auto peer = std::ranges::find(
      peers, UserId(), [](const LobbyPeerSummary& each) { return each.PlayerProfile.UserId; });
  if (peer == peers.end()) return InitialStartPosition;
  return InitialStartPosition + StartOffsetPerPeer * static_cast<float>(peer - peers.begin());
}

void MultiplayerCharacterController::RestartPlayer(bool shouldRestartPosition) {
  CharacterController::RestartPlayer(shouldRestartPosition);
  if (FollowCamera* camera = RaceMatch::Current().PlayerCamera()) {
    camera->FollowHorizontal = true;
  }
  IsFinished = false;
  // A kinematic body ignores forces and gravity, so this client's physics does not pull a followed
  // racer off its course.
  ActorRigidbody().Type = IsLocalPlayer() ? BodyType::Dynamic : BodyType::Kinematic;
}

void MultiplayerCharacterController::DeathOperations(DeathReason reason) {
  // Read before the body is sent back to the start, or the death would be reported there.
  const Vec2 site = Host().DrawPosition();
  ActorRigidbody().Velocity = {};
  ActorRigidbody().SetPosition(GetInitialStartPosition());
  ReportDeath(reason, site);
}

void MultiplayerCharacterController::BubbleUp() {
  _log.Debug("Bubble Called!");
  CharacterController::BubbleUp();
  ActorRigidbody().Velocity = {};
  if (CurrentPlayerSnapshot) Host().SetPosition(CurrentPlayerSnapshot->CharacterPosition);
}

void MultiplayerCharacterController::FreezeCharacterOnFinish() {
  _isLocalPlayerFinishedMatch = true;
  ActorRigidbody().Velocity = {};
  CurrentCharacterState = CharacterState::Idle;
}

void MultiplayerCharacterController::OnPlayerSnapshotsReceived(const PlayerSnapshotMap& snapshots) {
  const PlayerSnapshot* const snapshot = snapshots.Find(UserId());
  // Forgetting the old snapshot makes the racer's next one count as its first, which moves the
  // body straight to it.
  if (!snapshot) return CurrentPlayerSnapshot.reset();
  if (!CurrentPlayerSnapshot) PlaceAt(*snapshot);
  CurrentPlayerSnapshot = *snapshot;
  // A snapshot with timestamp 0 is stored, and may place the body, but goes no further.
  if (snapshot->OwnerTimestamp != 0) ApplySnapshot();
}

void MultiplayerCharacterController::PlaceAt(const PlayerSnapshot& snapshot) {
  ActorRigidbody().SetPosition(snapshot.CharacterPosition);
  SetCurrentState(snapshot.CharacterState);
}

// A followed racer takes rope and state from the snapshot. For a local one the simulation leads:
// unfrozen, the snapshot merely ends LeftMatch; frozen and not mortal, the racer is set going
// again; frozen, mortal and with LeftMatch set, it trails the server's position. Frozen and mortal
// without LeftMatch, nothing happens.
void MultiplayerCharacterController::ApplySnapshot() {
  const PlayerSnapshot snapshot = CurrentPlayerSnapshot.value();
  if (!IsLocalPlayer()) {
    ApplyRopeAndAnimation(snapshot);
  } else if (!IsCharacterFrozen()) {
    LeftMatch = false;
  } else if (!IsMortal()) {
    CoroutineController::DoAfterFixedUpdate(this, &Self::ResumeAfterFinish);
  } else if (LeftMatch) {
    ActorRigidbody().SetPosition(snapshot.CharacterPosition);
    ApplyRopeAndAnimation(snapshot);
  }
}

void MultiplayerCharacterController::ResumeAfterFinish() {
  Defreeze();
  if (CurrentCharacterState == CharacterState::Walking) StartWalkRoutine(true);
}

void MultiplayerCharacterController::ApplyRopeAndAnimation(const PlayerSnapshot& snapshot) {
  const bool belongsOnRope = IsStateOnRope(snapshot.CharacterState);
  // Tested before SetCurrentState, which would make the racer count as on the rope already. The
  // rope's end is passed relative to the body: a rope at (5, 4) and a body at (3, 1) give (2, 3).
  if (belongsOnRope && !IsOnRope()) {
    CreateRope(snapshot.RopePosition - ActorRigidbody().Position(), nullptr);
  } else if (!belongsOnRope && IsOnRope()) {
    RemoveRope(true);
  }
  SetCurrentState(snapshot.CharacterState);
}

void MultiplayerCharacterController::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected) return;
  if (IsLocalPlayer()) {
    Freeze();
    BubbleUp();
    _disconnectedInput = Statuses().Hold(RacerStatus::InputBlocked);
  }
  // Followed racers stop listening too, so they get no snapshots until the rejoin registers the
  // events again.
  UnregisterEvents();
}

void MultiplayerCharacterController::OnLocalPlayerRejoinedToMatch() {
  _log.Info("OnLocalPlayerRejoinedToMatch");
  RegisterEvents();
  if (IsLocalPlayer()) {
    BubbleUp();
    _disconnectedInput.Release();
  }
  // A finish reached before the rejoin is sent again, since the connection may have been down when
  // it happened.
  if (_isLocalPlayerFinishedMatch) RaceSession::Current().FinishMatch(UserId());
}

}  // namespace zubo
