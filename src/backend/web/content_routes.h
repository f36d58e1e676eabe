// The content server: the files under the assets' folder "content_server", and nothing else.
#pragma once

#include <string_view>

#include "backend/web/web_server.h"

namespace zubo::backend {

inline constexpr std::string_view ContentPath = "/content/";
inline constexpr std::string_view BundlesPath = "/content/bundles/";
inline constexpr std::string_view AvatarsPath = "/content/avatars/";
inline constexpr std::string_view OffersPath = "/content/offers/";

void AddContentRoutes(WebServer& web);

}  // namespace zubo::backend
