/*
 * Collects a picture's frames at construction and picks one by time, looping at a fixed rate.
 */
#include "race/level_art/flipbook.h"

namespace zubo {

Flipbook::Flipbook(std::string_view name) {
  if (!Sprite::Exists(name)) {
    for (const std::string& frame : Sprite::NamesStartingWith(fmt::format("{}/", name))) {
      _frames.push_back(Sprite::Named(frame));
    }
  }
  // Guarantees at least one frame, so FrameAt's modulo never divides by zero.
  if (_frames.empty()) _frames.push_back(Sprite::Named(name));
}

int Flipbook::FrameAt(float seconds) const {
  return static_cast<int>(static_cast<size_t>(std::abs(seconds) * FramesPerSecond) %
                          _frames.size());
}

}  // namespace zubo
