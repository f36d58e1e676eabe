// The web site's pages that the game shows in its web view: the help desk, the privacy policy and
// the terms of use.
#pragma once

#include <string_view>

#include "backend/web/web_server.h"
#include "models/common/web_pages.h"

namespace zubo::backend {

void AddPageRoutes(WebServer& web);

}  // namespace zubo::backend
