/*
 * Derives whole text styles from a letter size, and sprite names from a family and a member.
 */
#include "ui/kit/theme.h"

#include <cctype>

namespace zubo::kit {
namespace {

constexpr float LeastShrink = 0.5f;

}  // namespace

TextStyle Outlined(float size, Color fill) {
  // Everything scales with the letters: at 50 the outline is 4.75 wide, the shadow falls 3 below,
  // and the text may shrink to 25.
  return {.Size = size,
          .MinSize = size * LeastShrink,
          .Fill = fill,
          .OutlineWidth = size * 0.095f,
          .OutlineColor = Palette::Ink,
          .ShadowOffset = {0, -size * 0.06f},
          .ShadowColor = Palette::Ink,
          .Wraps = false};
}

TextStyle Inked(float size, Color fill) {
  return {.Size = size, .MinSize = size * LeastShrink, .Fill = fill};
}

TextStyle LeftAligned(TextStyle style) {
  style.Horizontal = HorizontalAlign::Left;
  return style;
}

TextStyle RightAligned(TextStyle style) {
  style.Horizontal = HorizontalAlign::Right;
  return style;
}

std::string SpriteOf(std::string_view family, std::string member) {
  // Only the first letter is lowered, which turns an enumerator such as `Green` into `green`.
  // `member` is a copy, so the caller's string stays as it was.
  member[0] = static_cast<char>(std::tolower(member[0]));
  return fmt::format("ui/{}_{}", family, member);
}

}  // namespace zubo::kit
