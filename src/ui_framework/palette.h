// The game's colours, which the screens' kit and the requests that name a button's colour share.
#pragma once

#include "foundation/prelude.h"

namespace zubo::kit {

struct Palette {
  static constexpr Color Ink = Color::Hex(0x33201f);
  static constexpr Color Brown = Color::Hex(0x6b3f22);
  static constexpr Color Faded = Color::Hex(0xa07c4e);
  static constexpr Color Cream = Color::Hex(0xfff8e6);
  static constexpr Color Gold = Color::Hex(0xffd83d);
  static constexpr Color Green = Color::Hex(0x62c432);
  static constexpr Color Blue = Color::Hex(0x3391f0);
  static constexpr Color Red = Color::Hex(0xee4538);
};

}  // namespace zubo::kit
