/*
 * Runs the coroutines that free a bot which is too slow or in contact for too long. Two timers
 * count physics steps and start the cures: a forced release of the rope, or a climb away from the
 * obstacle below. They meet in the shared routine handles, which keep a second cure of the same
 * kind from starting while one runs, and the cures act through PreventRopeUse and
 * ForceUpwardsPull.
 */
#include "bots/mp_bot_character_controller.h"
#include "bots/states/moving_state.h"
#include "foundation/coroutine_controller.h"
#include "race/layers.h"
#include "race/next_physics_step.h"
#include "race/scenery/player_controller.h"

namespace zubo::ZuBoAI {
namespace {

std::string UserName(const MpBotCharacterController& agent) {
  const auto& player = agent.PlayerController;
  return player && player->PlayerProfile ? player->PlayerProfile->UserName : std::string();
}

}  // namespace

// Counting goes on while a release runs, so a bot that is still slow when it ends, with
// StuckDuration already passed, gets the next cure without a new wait. A speed at or above
// ConsiderStuckUnderSpeed ends the timer without a cure.
Routine MovingState::StuckTimer() {
  float counter = 0;
  while (_linearSpeed < ConsiderStuckUnderSpeed) {
    if (counter < Agent->StuckDuration || _ropeReleaseRoutine.IsRunning()) {
      counter += Time::StepSeconds;
      co_await NextPhysicsStep();
      continue;
    }
    _log.Debug("RopeRelease initiated for " + UserName(*Agent));
    const bool onObstacle = CloseProximityBelow &&
                            CloseProximityBelow->Host().Name() != ObjectNames::Bottom &&
                            !CloseProximityAbove;
    CoroutineController& host = CoroutineController::Instance();
    if (onObstacle) {
      if (!_unstuckBottomRoutine.IsRunning()) {
        SetUnstuckBottomRoutine(host.StartChildCoroutine(UnstuckBottom()));
      }
    } else {
      SetRopeReleaseRoutine(host.StartChildCoroutine(RopeRelease(1)));
    }
    break;
  }
  _stuckTimer = nullptr;
}

// With the defaults, in which both durations are equal, the window is empty: the timer then only
// ends with the contact.
Routine MovingState::ContactTimer() {
  float counter = 0;
  while (true) {
    counter += Time::StepSeconds;
    // A release that is still running delays this one, and makes it lapse if it lasts until
    // StuckDuration.
    if (counter >= Agent->ContactReleaseDuration && counter < Agent->StuckDuration &&
        !_ropeReleaseRoutine.IsRunning()) {
      SetRopeReleaseRoutine(CoroutineController::Instance().StartChildCoroutine(RopeRelease(0.1f)));
      co_return;
    }
    co_await NextPhysicsStep();
  }
}

Routine MovingState::RopeRelease(float duration) {
  _log.Debug(fmt::format("{0} is forced to release rope.", UserName(*Agent)));
  PreventRopeUse = true;
  ReleaseRope();
  co_await PhysicsSeconds(duration);
  _log.Debug(fmt::format("{0}'s forced rope release ended.", UserName(*Agent)));
  // Clearing the handle would stop this very routine, so it is forgotten without a stop.
  _ropeReleaseRoutine = nullptr;
  PreventRopeUse = false;
}

Routine MovingState::UnstuckBottom() {
  const std::string obstacle = CloseProximityBelow ? CloseProximityBelow->Host().Name() : "";
  _log.Debug(fmt::format("{0} is trying to get clear of {1}", UserName(*Agent), obstacle));
  if (!Agent->IsOnRope()) UseRope();
  ForceUpwardsPull = true;
  // With the obstacle's top at y 4, the climb lasts until the bot reaches y 5, or until nothing is
  // close below any more.
  while (CloseProximityBelow &&
         Agent->Host().Position().y < CloseProximityBelow->Bounds().Max.y + 1) {
    _log.Debug(fmt::format("{2} Agent: {0}, Obstacle: {1}", Agent->Host().Position().y,
                           CloseProximityBelow->Bounds().Max.y + 1, UserName(*Agent)));
    co_await NextPhysicsStep();
  }
  _log.Debug(fmt::format("{0} has climbed clear.", UserName(*Agent)));
  _unstuckBottomRoutine = nullptr;
  ForceUpwardsPull = false;
}

}  // namespace zubo::ZuBoAI
