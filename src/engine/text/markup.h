// The tags that a text may carry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"

namespace engine {

// A text's characters with their looks, not yet placed.
struct StyledText {
  std::vector<PlacedGlyph> Glyphs;
  std::vector<std::string> Links;
};

// What is not a known tag is shown as it stands.
StyledText ParseMarkup(std::string_view text, const TextStyle& style);

// Makes a player's name safe inside markup. It looks the same afterwards, with markup or without.
std::string EscapeMarkup(std::string_view text);
// The characters that are shown.
std::string StripMarkup(std::string_view text);

}  // namespace engine
