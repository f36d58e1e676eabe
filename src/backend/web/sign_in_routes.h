// The sign-in of the outside services' stand-ins: a device that signs in to the social network or
// to the platform's game services tells the backend so here, which is what lets it link its
// account to that user.
#pragma once

#include <string_view>

#include "backend/servers/realm.h"
#include "backend/web/web_server.h"

namespace zubo::backend {

inline constexpr std::string_view SignInPath = "/services/signIn";
inline constexpr std::string_view SignOutPath = "/services/signOut";

// Form fields "service" (the account type's number), "deviceId" and, to sign in, "userId".
void AddSignInRoutes(WebServer& web, Realm& realm);

}  // namespace zubo::backend
