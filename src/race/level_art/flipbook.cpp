#include "race/level_art/flipbook.h"

namespace zubo {

Flipbook::Flipbook(std::string_view name) {
  if (!Sprite::Exists(name)) {
    for (const std::string& frame : Sprite::NamesStartingWith(fmt::format("{}/", name))) {
      _frames.push_back(Sprite::Named(frame));
    }
  }
  if (_frames.empty()) _frames.push_back(Sprite::Named(name));
}

const Sprite& Flipbook::At(float seconds) const {
  return _frames[static_cast<size_t>(std::abs(seconds) * FramesPerSecond) % _frames.size()];
}

}  // namespace zubo
