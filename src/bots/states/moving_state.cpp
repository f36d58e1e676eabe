/*
 * Moves a bot through a level by throwing and releasing its rope, and watches for the moment it
 * hangs stuck. Entering the state subscribes to race events and looks for a path; each update then
 * advances the timers, thinks when the interval is up, measures the speeds and runs the actions.
 * Two routines can overrule the rope: a forced release holds throws back, and an upward pull holds
 * releases back. Presses and releases share one timer that keeps them apart, and leaving the state
 * ends both routines.
 */
#include "bots/states/moving_state.h"

#include "bots/helpers/map_utilities.h"
#include "bots/helpers/sweep_helpers.h"
#include "bots/mp_bot_character_controller.h"
#include "foundation/coroutine_controller.h"
#include "foundation/extensions/random_extension.h"
#include "race/character/rope_controller.h"
#include "race/layers.h"
#include "race/level/level_data.h"
#include "race/race_context.h"
#include "spells/spell_events.h"

namespace zubo::ZuBoAI {
namespace {

using Self = MovingState;

constexpr float PathColliderHeight = 1;
constexpr double BatRopeDelayMs = 100;
// A frame in which no step moved the body says nothing of its speed, so a measurement spans at
// least one step; this long without one is a standstill.
constexpr float LongestMeasurement = 0.1f;
// How far a bot made to let go on an obstacle drops below its top before it throws again: a
// racer's height, as far as it climbs above one to get clear of it.
constexpr float ClearDropBelowTop = 1;

}  // namespace

// A throw from the ground lifts the racer off it. Under a low ceiling that lift hangs a bot made
// to let go back where it stuck, so a forced release holds throws from the ground while it runs;
// the release ends when the bot leaves the ground. One that slides off an obstacle leaves it at
// its edge, still level with its top, from where a throw swings it back on: the release then
// holds throws until the bot has dropped clear below that top, or its time is up.
void MovingState::UseRope() {
  const bool isHeld = Agent->IsTouchingGround() || _releaseEndsBelow.has_value();
  if (PreventRopeUse || (_ropeReleaseRoutine.IsRunning() && isHeld)) return;
  // A press that comes too early is dropped, not queued: with an interval of 100, one asked for 60
  // ms after the last rope action does nothing, and the caller has to ask again.
  if (_timeSinceLastRopeAction > Agent->MinimumRopeActionInterval) {
    Agent->Pressed();
    _timeSinceLastRopeAction = 0;
  }
}

void MovingState::ReleaseRope() {
  if (PreventRopeRelease || ForceUpwardsPull) return;
  if (_timeSinceLastRopeAction > Agent->MinimumRopeActionInterval) {
    Agent->Release();
    _timeSinceLastRopeAction = 0;
  }
}

void MovingState::SetVerticalSpeed(float speed) {
  // With a deviation factor of 0.333, a signed draw of 0.5 turns a speed of 3 into about 3.5.
  _verticalSpeed = speed * (1 + RandomExtension::SignedValue(Agent->RandomGenerator()) *
                                    Agent->SpeedDeviationFactor);
}

void MovingState::SetHorizontalSpeed(float speed) {
  _horizontalSpeed = speed * (1 + RandomExtension::SignedValue(Agent->RandomGenerator()) *
                                      Agent->SpeedDeviationFactor);
}

void MovingState::SetRopeReleaseRoutine(RoutineHandle routine) {
  // The old routine is stopped first, so two releases never run side by side. The height limit
  // belongs to the old release and goes with it.
  _ropeReleaseRoutine.Stop();
  _ropeReleaseRoutine = std::move(routine);
  _releaseEndsBelow.reset();
  // A stopped routine cannot lift its own hold, so passing null has to do it; otherwise UseRope
  // would stay blocked.
  if (!_ropeReleaseRoutine) PreventRopeUse = false;
}

void MovingState::SetUnstuckBottomRoutine(RoutineHandle routine) {
  _unstuckBottomRoutine.Stop();
  _unstuckBottomRoutine = std::move(routine);
  if (!_unstuckBottomRoutine) ForceUpwardsPull = false;
}

Vec2 MovingState::NextWaypoint(float x) const {
  if (_cleanPath.empty()) return {};
  // Finds the segment that x lies in and returns its far end: for points at x = 0, 5 and 10, x = 7
  // gives the one at 10. Only segments that run towards larger x can match. An x beyond the path
  // gives its first point, and an empty path gives (0, 0).
  for (size_t i = 1; i < _cleanPath.size(); ++i) {
    if (_cleanPath[i - 1].x < x && x < _cleanPath[i].x) return _cleanPath[i];
  }
  return _cleanPath.front();
}

void MovingState::Think() {
  for (const std::shared_ptr<Action>& action : ThinkActions) action->Act(*this);
}

void MovingState::UpdateSpeeds() {
  // Runs on each update, so a vertical speed fades unless an action sets it again. With a damping
  // of 0.75, a speed of 4 drops to 3, or to 1.5 on a clean trajectory, before the random deviation
  // is applied.
  SetVerticalSpeed(_verticalSpeed * Agent->SpeedDamping * (IsCurrentTrajectoryClean ? 0.5f : 1));
}

void MovingState::DrawNextThinkDuration() {
  // With a fixed duration of 50 ms and a factor of 0.8, a signed draw of 0.5 gives 70 ms and one
  // of -0.5 gives 30 ms.
  NextThinkDuration =
      FixedThinkDuration *
      (1 + RandomExtension::SignedValue(Agent->RandomGenerator()) * Agent->MaxThinkDeviationFactor);
}

void MovingState::OnStateEntered() {
  // Ending both routines lifts their holds on the rope, so it must come before the release or
  // throw below.
  SetUnstuckBottomRoutine(nullptr);
  SetRopeReleaseRoutine(nullptr);
  if (Agent->IsTouchingGround()) {
    ReleaseRope();
  } else {
    UseRope();
  }
  // Restarted even if neither call got through, so the next rope action waits a full interval from
  // the entry.
  _timeSinceLastRopeAction = 0;

  // The handlers below are all bound to _stay, which is renewed here and again on exit, so they
  // belong to this stay alone.
  _stay.Renew();
  Agent->CollidedWithGround.Subscribe(&_stay,
                                      [this](bool grounded) { OnCollidedWithGround(grounded); });
  Agent->ExitCollisionWithGround.Subscribe(&_stay, [this] { OnExitCollisionWithGround(); });
  if (RopeController* rope = Agent->RopeController()) {
    rope->CollideWithSpell.Subscribe(
        &_stay, [this](SpellEffectType type) { OnRopeCollideWithSpell(type); });
  }
  RaceSession::Current().BoxIndexReceived().Subscribe(
      &_stay, [this](uint8_t index) { OnBoxIndexReceived(index); });
  RaceSession::Current().SpellCollected().Subscribe(
      &_stay, [this](int64_t userId, uint8_t index, const Spell& spell) {
        OnSpellCollected(userId, index, spell);
      });
  SpellEvents::EffectedFromSpell.Subscribe(
      &_stay, [this](int64_t caster, SpellId spell, int64_t affected, Object* where) {
        OnEffectedFromSpell(caster, spell, affected, where);
      });
  SpellEvents::SpellAnimationEnded.Subscribe(
      &_stay, [this](SpellId spell) { OnSpellAnimationEnded(spell); });

  FixedThinkDuration = std::max(Agent->ThinkInterval, 0.f);
  DrawNextThinkDuration();
  ReleaseAngle = Agent->ReleaseAngle;
  MaxAngleDeviation = Agent->ReleaseAngleDeviation;

  const RaceMatch& match = RaceMatch::Current();
  // In other game types the level stays null and no path is searched for. Only an online race has
  // spell boxes to set up.
  _currentLevelData = nullptr;
  if (match.GameType() == GameType::Online) {
    _currentLevelData = match.RaceLevel();
    InitializeSpellBoxPositions();
  } else if (match.GameType() == GameType::Campaign) {
    _currentLevelData = match.CampaignLevel();
  }
  if (_currentLevelData) {
    _cleanPath = MapUtilities::FindPathThroughLevel(
        *_currentLevelData, PathColliderHeight, Agent->AvoidLayerMask | LayerMask{Layer::Default});
  }
}

void MovingState::OnStateUpdated() { UpdateMoving(); }

void MovingState::UpdateMoving() {
  if (Agent->TargetPendulum) StateMachine->SetTrigger("Pendulum");
  if (Agent->TargetBatCluster) StateMachine->SetTrigger("Bats");

  const double milliseconds = static_cast<double>(Time::StepSeconds) * 1000;
  _timeSinceLastRopeAction += milliseconds;
  _thinkTimer += static_cast<float>(milliseconds);
  // A drunk or blasted bot takes twice as long between thoughts, 100 ms instead of 50. Being both
  // slows it no further.
  const float slowing = Agent->IsDrunk || Agent->IsHitByBlast ? 2.f : 1.f;
  if (_thinkTimer >= slowing * NextThinkDuration) {
    _thinkTimer = 0;
    DrawNextThinkDuration();
    if (StateMachine->IsEnabled()) Think();
  }

  // The order matters. A release that ends here lets this update's actions throw again, the
  // actions find fresh speeds, and the damping comes last so that it also covers the speeds they
  // set.
  EndReleaseOnceClear();
  MeasureSpeeds();
  for (const std::shared_ptr<Action>& action : Actions) action->Act(*this);
  UpdateSpeeds();
}

void MovingState::MeasureSpeeds() {
  const Vec2 position = Agent->ActorRigidbody().Position();
  _measuredSeconds += Time::Delta();
  const bool hasStepped = Time::StepCount() != _measuredStep;
  // Skipped frames still add to _measuredSeconds, so the distance is divided by the whole span: a
  // body that moved 0.1 over two frames of 0.01 s has a speed of 5, not 10.
  if (_prevPosition && !hasStepped && _measuredSeconds < LongestMeasurement) return;
  if (_prevPosition && _measuredSeconds > 0) {
    const Vec2 previous = *_prevPosition;
    _linearSpeed = Distance(position, previous) / _measuredSeconds;
    if (Agent->IsOnRope()) {
      // Both angles are taken around the present anchor, so an anchor that has moved since the
      // last measurement does not itself count as rotation. The sign of the result tells the
      // direction of the swing.
      const Vec2 anchor = Agent->RopeController()->LastChainPoint;
      const float before = SweepHelpers::SignedAngleFromDown(previous - anchor);
      const float after = SweepHelpers::SignedAngleFromDown(position - anchor);
      _angularSpeed = (after - before) / _measuredSeconds;
      // Slowness counts only on the rope, and a timer that is already pending is not started
      // again.
      if (_linearSpeed < ConsiderStuckUnderSpeed && !_stuckTimer) {
        _stuckTimer = CoroutineController::Instance().StartChildCoroutine(StuckTimer());
      }
    }
  }
  // The first call gets no further than storing this position, as there is nothing to compare it
  // with.
  _prevPosition = position;
  _measuredSeconds = 0;
  _measuredStep = Time::StepCount();
}

void MovingState::EndReleaseOnceClear() {
  if (!_releaseEndsBelow) return;
  if (!_ropeReleaseRoutine.IsRunning()) {
    _releaseEndsBelow.reset();
  } else if (!Agent->IsTouchingGround() &&
             Agent->ActorRigidbody().Position().y < *_releaseEndsBelow) {
    SetRopeReleaseRoutine(nullptr);
  }
}

void MovingState::OnStateExited() {
  _stay.Renew();
  _currentLevelData = nullptr;
  // Passing null also clears PreventRopeUse and ForceUpwardsPull, so neither hold is carried out
  // of the state.
  SetRopeReleaseRoutine(nullptr);
  SetUnstuckBottomRoutine(nullptr);
}

void MovingState::OnCollidedWithGround(bool /*grounded*/) {
  // Further contacts do not restart the timer: it counts from the first one until the bot leaves
  // the ground.
  if (!_contactTimer) {
    _contactTimer = CoroutineController::Instance().StartChildCoroutine(ContactTimer());
  }
}

void MovingState::OnExitCollisionWithGround() {
  _contactTimer.Stop();
  _contactTimer = nullptr;
  if (!_ropeReleaseRoutine.IsRunning()) return;
  const Collider* const below = CloseProximityBelow.Get();
  // With nothing close below, or only the object named Bottom, there is no obstacle to swing back
  // onto, and the release ends at once.
  if (below && below->Host().Name() != ObjectNames::Bottom) {
    // An obstacle with its top at y = 5 sets the limit at 4: the bot slides off level with 5 and
    // may throw again once it is below 4.
    _releaseEndsBelow = below->Bounds().Max.y - ClearDropBelowTop;
  } else {
    SetRopeReleaseRoutine(nullptr);
  }
}

void MovingState::OnRopeCollideWithSpell(SpellEffectType type) {
  // Setting the timer back delays the next press or release alike. At 80 ms it falls to -20, so
  // with an interval of 100 the bot must wait more than 120 ms instead of 20.
  if (type == SpellEffectType::Bats) _timeSinceLastRopeAction -= BatRopeDelayMs;
}

// An index that the level lacks comes from a lobby that disagrees with this client about the
// level; it is logged and left out rather than trusted.
void MovingState::OnBoxIndexReceived(uint8_t index) {
  // An index that is already known is ignored, as is one that comes before an online entry has
  // created the map.
  if (!SpellBoxPositions || !_currentLevelData || SpellBoxPositions->Contains(index)) return;
  const auto* const level = dynamic_cast<const MultiplayerLevelData*>(_currentLevelData.Get());
  if (!level) return;
  if (index >= level->PossibleBoxPositionsCount()) {
    _log.Error(fmt::format("Spell box index {} is out of range: the level has {}", index,
                           level->PossibleBoxPositionsCount()),
               "OnBoxIndexReceived");
    return;
  }
  SpellBoxPositions->Add(index, level->GetBoxPositionByIndex(index));
}

void MovingState::OnSpellCollected(int64_t /*userId*/, uint8_t index, const Spell& /*spell*/) {
  // The box goes whoever collected it, since it is gone for this bot too.
  if (SpellBoxPositions) SpellBoxPositions->Remove(index);
}

void MovingState::OnEffectedFromSpell(int64_t /*caster*/, SpellId spell, int64_t affected,
                                      Object* /*where*/) {
  if (MpBotCharacterController::IsDrunkSpell(spell) && affected == Agent->UserId())
    Agent->IsDrunk = true;
}

void MovingState::OnSpellAnimationEnded(SpellId spell) {
  if (MpBotCharacterController::IsDrunkSpell(spell)) Agent->IsDrunk = false;
}

void MovingState::InitializeSpellBoxPositions() {
  // Created before the checks below, so that even when one of them returns early the map exists,
  // and boxes announced later can still be added.
  SpellBoxPositions.emplace();
  const auto* const level = dynamic_cast<const MultiplayerLevelData*>(_currentLevelData.Get());
  if (!level) return;
  constexpr std::string_view Tag = "InitializeSpellBoxPositions";
  const RaceSession& session = RaceSession::Current();
  if (!session.IsInLobby()) {
    return _log.Error("[CrashlyticsIssue: #25] Client.PartyLobby is null", Tag);
  }
  if (!session.Lobby()) {
    return _log.Error("[CrashlyticsIssue: #25] Client.PartyLobby.LobbySummary is null", Tag);
  }
  for (const uint8_t index : session.Lobby()->BoxIndexes) {
    if (SpellBoxPositions->Contains(index)) continue;
    if (index >= level->PossibleBoxPositionsCount()) {
      _log.Error(fmt::format("Spell box index {} is out of range: the level has {}", index,
                             level->PossibleBoxPositionsCount()),
                 Tag);
      // One bad index costs only its own box; the rest of the lobby's list is still read.
      continue;
    }
    SpellBoxPositions->Add(index, level->GetBoxPositionByIndex(index));
  }
}

}  // namespace zubo::ZuBoAI
