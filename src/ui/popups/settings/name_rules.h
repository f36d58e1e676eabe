// What a player's name may be.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zubo::NameRules {

enum class Breach { Length, Characters, Blocked };

// The text as it is checked and sent: trimmed, with the blank as its only white space.
std::string Tidy(std::string_view text);
// The first rule that a tidied name breaks.
std::optional<Breach> Check(std::string_view name);
// In capitals, with Turkish letters folded to ASCII and all that a name may not hold left out.
std::string ReplaceForbiddenCharacters(std::string_view userName);

}  // namespace zubo::NameRules
