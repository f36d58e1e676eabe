// Shows frames one after another, in a loop, on the sprite renderer of its object.
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "foundation/prelude.h"

namespace zubo {

struct SpriteAnimationEntry {
  Sprite Frame;
  float Duration = 0.133f;
};

class SpriteAnimation final : public Component {
 public:
  std::vector<SpriteAnimationEntry> Frames;

  void ResetAndPlay();
  void Pause() { _isActive = false; }

 private:
  void OnFrame() override;
  void ShowFrame(size_t index);

  size_t _index = 0;
  float _currentTime = 0;
  bool _isActive = true;
};

}  // namespace zubo
