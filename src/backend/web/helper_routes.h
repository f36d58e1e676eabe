// The helper server, which tells a starting client where the other servers are.
#pragma once

#include "backend/servers/realm.h"
#include "backend/web/web_server.h"

namespace zubo::backend {

void AddHelperRoutes(WebServer& web, const Realm& realm);

}  // namespace zubo::backend
