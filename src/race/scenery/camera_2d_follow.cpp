/*
 * Passes the state of the race on to the FollowCamera of the same object, which does the moving.
 * On start the camera is set ahead of its target and loses its parent; from then on, changes in
 * whether the match runs switch the following on and off.
 */
#include "race/scenery/camera_2d_follow.h"

#include "race/race_context.h"
#include "race/scenery/follow_camera.h"

namespace zubo {

void Camera2DFollow::FollowZubo(bool follow) { Controller().FollowHorizontal = follow; }

void Camera2DFollow::ChangeTarget(Object& target) { Controller().Target = target; }

// The height becomes 0 and stays so, since following changes only x.
void Camera2DFollow::SendToXPosition(float x) { Controller().MoveInstantlyTo({x, 0}); }

void Camera2DFollow::ResetPosition() {
  // With a target at x = 12 this gives 17, where the camera also rests behind a standing racer, so
  // following starts without a slide.
  SendToXPosition(Controller().TargetPosition().x + FollowCamera::RestingLead);
}

void Camera2DFollow::OnStart() {
  ResetPosition();
  Host().SetParent(nullptr, Keep::World);
  RaceMatch::Current().GameTypeChanged().Subscribe(this, &Camera2DFollow::OnGameTypeChanged);
  FollowMatchStatus();
}

void Camera2DFollow::OnGameTypeChanged(GameType gameType) {
  if (gameType != GameType::None) FollowMatchStatus();
}

void Camera2DFollow::FollowMatchStatus() {
  RaceMatch::Current().WhenRunningChanges({this, Life()},
                                          [this](bool isRunning) { FollowZubo(isRunning); });
}

FollowCamera& Camera2DFollow::Controller() const { return Host().Get<FollowCamera>(); }

}  // namespace zubo
