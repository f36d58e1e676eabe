// What a racer is doing: the animation state, which also travels in every snapshot.
#pragma once

#include <cstdint>

namespace zubo {

enum class CharacterState : std::uint8_t {
  Idle = 0,
  ForwardSwinging = 1,
  Tumble = 2,
  InTheAir = 3,
  Walking = 4,
  BackwardSwinging = 5,
  UpwardClimbing = 6,
  DownwardClimbing = 7,
  Lightning = 58,
  Bats = 59,
  Shield = 60,
  Ice = 61,
  SonicBlast = 62,
  Speed = 63,
  Drunk = 64,
  Ghost = 65,
};

}  // namespace zubo
