// The campaign's bats: the areas that release a flock, what casts it, and the flapping of wings.
#pragma once

#include "engine/physics/collision.h"
#include "race/hazards/hazard.h"

namespace zubo {

// One in a stage casts the bats for all of its triggers.
class BatController final : public Hazard {
 public:
  BatController() : Hazard(PowerUpType::NoBats) {}

 private:
  void SetUp() override;
  void Start() override { _isDisabled = false; }
  void Stop() override { _isDisabled = true; }
  void OnBatTriggered() const;

  bool _isDisabled = false;
};

// Goes with a trigger collider, and fires once in each of the player's lives.
class BatTrigger final : public Component, public ContactListener {
 public:
  // From -5 to 5.
  int BatY = 0;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  bool _used = false;
};

class BatScript final : public Component {
 public:
  Handle<Object> Wings;
  // In hundreds of degrees a second.
  float WingSpeed = 4;

 private:
  void OnFrame() override;

  float _wingAngle = 0;
};

}  // namespace zubo
