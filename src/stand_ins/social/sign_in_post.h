// Tells the local backend which outside user this device has signed in as, or that it signed out,
// as the real services' servers would vouch for it.
#pragma once

#include <optional>
#include <string>

#include "engine/net/http.h"
#include "foundation/prelude.h"
#include "models/enums/account_enums.h"

namespace zubo {

// The request, when there is a backend to tell. It runs to its end whether it is awaited or not.
std::optional<engine::HttpRequest> PostSignIn(const std::string& backendUrl, AccountType service,
                                              const std::string& userId);
void PostSignOut(const std::string& backendUrl, AccountType service);
// Runs `then` once the backend has answered `told`, or in the next frame without one. The game
// links its account to the user as soon as it hears of the sign-in, and the backend must know of
// it by then.
Routine AfterTold(std::optional<engine::HttpRequest> told, std::function<void()> then);

}  // namespace zubo
