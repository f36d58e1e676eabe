#include "race/hazards/hazard.h"

#include "engine/audio/audio.h"
#include "race/race_context.h"

namespace zubo {

void Hazard::OnEnable() {
  _enabledAt = Time::Game();
  StartRoutine(WhileEnabled(this), BeginAfterStep());
}

// A tween in steps made now shows, at a step, how it stood at the end of the step before.
float Hazard::StartLate() const {
  return static_cast<float>((Time::Game() - Time::Step - _enabledAt).TotalSeconds());
}

// At a step, and not after some real time, so that it starts at the same step at any frame rate.
Routine Hazard::BeginAfterStep() {
  co_await PhysicsStep();
  Begin();
}

void Hazard::PlaySound(const std::string& group, Object& source) {
  if (!group.empty()) Audio::PlayFollowing(group, source);
}

void Hazard::StopSound(const std::string& group) {
  if (!group.empty()) Audio::Stop(group);
}

void Hazard::Begin() {
  RaceMatch& match = RaceMatch::Current();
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
  if (type != _stoppedBy) return;
  _isStoppedByPowerUp = true;
  Stop();
}

}  // namespace zubo
