// The keys of the kit's ad screens.
#pragma once

#include <string>

namespace Game::TollikTemplates::UI::Ad::Scripts::Models {

struct AdContentTypes {
  static constexpr const char* AdsNotReadyOverlay = "AdsNotReadyOverlay";
  static inline const std::string ConsentOverlay = "ConsentOverlay";
};

}  // namespace Game::TollikTemplates::UI::Ad::Scripts::Models
