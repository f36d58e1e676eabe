// Decides, step by step, whether the finger is down during one attempt at a level.
#pragma once

#include "drive/runs/run.h"

namespace zubo {
class CharacterController;
}

namespace zubo::drive {

// It follows a run, and makes each move a little early or late if that is nearer to the run's
// place. A racer that has been thrown off the run, as by a spell, swings on by eye.
class Pilot {
 public:
  explicit Pilot(Run run) : _run(std::move(run)) {}

  // Call before each step.
  bool ShouldPress(CharacterController& racer);

 private:
  bool IsMoveDue(Vec2 position, Vec2 velocity);
  bool WantsChangeByEye(CharacterController& racer) const;

  Run _run;
  size_t _moveCount = 0;
  int _stepsSinceMove = 0;
  bool _hasStrayed = false;
  bool _isDown = false;
};

}  // namespace zubo::drive
