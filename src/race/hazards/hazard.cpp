/*
 * Waits for one physics step after a hazard is enabled, then lets the subclass set up and either
 * runs or stops it.
 */
#include "race/hazards/hazard.h"

#include "engine/audio/audio.h"
#include "foundation/coroutine_controller.h"
#include "race/race_context.h"

namespace zubo {

void Hazard::OnEnable() {
  CoroutineController::DoAfterFixedUpdate(WhileEnabled(this), [this] { Begin(); });
}

void Hazard::PlaySound(const std::string& group, Object& source) {
  if (!group.empty()) Audio::PlayFollowing(group, source);
}

void Hazard::StopSound(const std::string& group) {
  if (!group.empty()) Audio::Stop(group);
}

void Hazard::Begin() {
  RaceMatch& match = RaceMatch::Current();
  // Asked before the choice below, so that a hazard enabled after its power-up was used goes
  // straight to `Stop`.
  _isStoppedByPowerUp = match.IsPowerUpUsed(_stoppedBy);
  match.PowerUpUsed().Subscribe(WhileEnabled(this),
                                [this](PowerUpType type) { OnPowerUpUsed(type); });
  SetUp();
  if (_isStoppedByPowerUp) {
    Stop();
  } else {
    Start();
  }
}

void Hazard::OnPowerUpUsed(PowerUpType type) {
  // A second use calls `Stop` again, so `Stop` must bear repeating.
  if (type != _stoppedBy) return;
  _isStoppedByPowerUp = true;
  Stop();
}

}  // namespace zubo
