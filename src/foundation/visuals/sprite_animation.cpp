/*
 * Adds up frame time and advances at most one frame per update, dropping any time left over.
 * Pausing keeps the current frame and its elapsed time.
 */
#include "foundation/visuals/sprite_animation.h"

namespace zubo {

void SpriteAnimation::ResetAndPlay() {
  _isActive = true;
  if (!Frames.empty()) ShowFrame(0);
}

void SpriteAnimation::OnFrame() {
  if (!_isActive || Frames.empty()) return;
  _currentTime += Time::Delta();
  if (_currentTime > Frames.at(_index).Duration) ShowFrame((_index + 1) % Frames.size());
}

void SpriteAnimation::ShowFrame(size_t index) {
  _index = index;
  _currentTime = 0;
  Host().Get<SpriteRenderer>().SetSprite(Frames[index].Frame);
}

}  // namespace zubo
