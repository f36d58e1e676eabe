// The base of the obstacles that run by themselves until a power-up stops them.
#pragma once

#include <string>

#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"

namespace zubo {

// None of them kills by itself: each moves colliders whose tags the racer reacts to. A subclass
// that overrides `OnEnable` or `OnDisable` calls the base.
class Hazard : public Component {
 protected:
  explicit Hazard(PowerUpType stoppedBy) : _stoppedBy(stoppedBy) {}

  // Runs after the first step that follows each enabling, when the root's controllers exist.
  // `Start` or `Stop` follows.
  virtual void SetUp() {}
  virtual void Start() = 0;
  virtual void Stop() = 0;

  void OnEnable() override;

  bool IsStoppedByPowerUp() const { return _isStoppedByPowerUp; }
  // A hazard's time begins when it is enabled, whatever the frames. Its first tween in steps,
  // made in `Start`, is skipped by this much to keep to that.
  float StartLate() const;
  // These ignore an empty group.
  static void PlaySound(const std::string& group, Object& source);
  static void StopSound(const std::string& group);

 private:
  Routine BeginAfterStep();
  void Begin();
  void OnPowerUpUsed(PowerUpType type);

  PowerUpType _stoppedBy;
  TimeSpan _enabledAt;
  bool _isStoppedByPowerUp = false;
};

}  // namespace zubo
