// A named motion of a skeleton: keyed values over time for some of its bones and slots.
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/tween/ease.h"

namespace engine {

// One property of one bone or slot.
struct Timeline {
  enum class Property : uint8_t { Move, Rotate, Scale, Tint, Show };

  struct Key {
    float Time = 0;
    glm::vec4 Value{0};
    const Attachment* Shown = nullptr;
    // How the value gets here from the key before.
    Ease Approach = Ease::InOutSine;
  };

  Property Changes = Property::Move;
  int Target = 0;
  // In order of time, and never empty. The first and the last hold outside their range.
  std::vector<Key> Keys;
  // When positive, the keys repeat with this period whatever the animation's length.
  float Period = 0;
  float Lag = 0;

  // Bone values are relative to the setup pose.
  void Apply(float time, const Pose& setup, Pose& pose) const;
};

struct Animation {
  std::string Name;
  float Duration = 0;
  // Begins at once, without a blend from what played before.
  bool IsCut = false;
  std::vector<Timeline> Timelines;
};

}  // namespace engine
