// A wait for counting steps in the simulation.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

// Until the step after the one that runs, or else the next one, has been solved. A count of steps
// that begins inside one, in a contact or in a step's decision, has already counted it, and a
// plain wait for a step would end with that same step.
inline Wait NextPhysicsStep() {
  return {.Point = ResumePoint::Step, .Steps = Time::IsInStep() ? 1 : 0};
}

}  // namespace zubo
