// A picture that may be a loop of frames.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace zubo {

class Flipbook {
 public:
  static constexpr float FramesPerSecond = 15;

  // The sprite of that name or, if there is none, the sprites in the folder of that name.
  explicit Flipbook(std::string_view name);

  const Sprite& First() const { return _frames.front(); }
  const Sprite& At(float seconds) const { return _frames[FrameAt(seconds)]; }
  // Which frame shows then, from 0.
  int FrameAt(float seconds) const;
  const Sprite& Frame(int frame) const { return _frames[frame]; }
  int Count() const { return static_cast<int>(_frames.size()); }

 private:
  std::vector<Sprite> _frames;
};

// Swings between -1 and 1.
inline float Oscillation(float seconds, float period) {
  return std::sin(2 * Pi * seconds / period);
}

}  // namespace zubo
