// The colours and the lettering of every screen.
#pragma once

#include "engine/text/text_layout.h"
#include "foundation/prelude.h"
#include "ui_framework/palette.h"

namespace zubo::kit {

// Green goes on, gold spends or rewards, blue is neutral, red leaves or destroys.
enum class Hue : uint8_t { Green, Gold, Blue, Red, Purple, Wood, Grey };

// Light letters with a dark outline, which read on anything. They keep to one line and shrink to
// fit.
TextStyle Outlined(float size, Color fill = Palette::Cream);
// Dark letters for paper and cards. They wrap, and shrink to fit.
TextStyle Inked(float size, Color fill = Palette::Brown);
TextStyle LeftAligned(TextStyle style);
TextStyle RightAligned(TextStyle style);

struct FontSize {
  static constexpr float Huge = 96;
  static constexpr float Title = 62;
  static constexpr float Heading = 50;
  static constexpr float Body = 42;
  static constexpr float Small = 32;
};

// The name of one of a family of sprites: ("button", Hue::Green) gives "ui/button_green".
std::string SpriteOf(std::string_view family, std::string member);
std::string SpriteOf(std::string_view family, ScopedEnum auto member) {
  return SpriteOf(family, NameOf(member));
}

}  // namespace zubo::kit
