// The numbers that give the swing its feel. Levels, time limits and bots all depend on them.
#pragma once

#include "foundation/prelude.h"

namespace zubo::SwingTuning {

// The swing's push feeds a racer energy all the time, and that must go somewhere. With a light
// racer under Earth's gravity it goes into height: a steady rhythm ends up stalling against the
// ceiling. A heavy racer under strong gravity stays clear of both ceiling and water.
inline constexpr float Gravity = 24;
inline constexpr float Mass = 2.5f;

// The racer's object is scaled, and the bots count on this very factor.
inline constexpr float RacerScale = 3.5f;
inline constexpr Vec2 ColliderSize{0.2f, 0.3f};

// A rope that is shortened all at once, as the first one is, hauls the racer in over a few steps.
inline constexpr float ReelSpeed = 18;
inline constexpr float LeastRopeLength = 1;

}  // namespace zubo::SwingTuning
