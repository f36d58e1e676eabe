// Where the web site keeps the pages that the game shows: the help desk, the privacy policy and
// the terms of use.
#pragma once

#include <string_view>

namespace zubo::WebPages {

inline constexpr std::string_view SupportPath = "/support/";
inline constexpr std::string_view PrivacyPolicyPath = "/en/privacy-policy";
inline constexpr std::string_view TermsOfUsePath = "/en/terms-and-conditions";

}  // namespace zubo::WebPages
