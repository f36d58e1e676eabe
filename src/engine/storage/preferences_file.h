// The text form of the preferences: a line `TYPE <tab> KEY <tab> VALUE` for each, then "end".
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

std::string FormatPreferences(const PreferenceMap& values);

// None when any line is unreadable or the text is cut short.
std::optional<PreferenceMap> ParsePreferences(std::string_view text);

}  // namespace engine
