// Tells the local backend which outside user this device has signed in as, or that it signed out,
// as the real services' servers would vouch for it. Nothing waits for the answer.
#pragma once

#include <string>

#include "models/enums/account_enums.h"

namespace zubo {

void PostSignIn(const std::string& backendUrl, AccountType service, const std::string& userId);
void PostSignOut(const std::string& backendUrl, AccountType service);

}  // namespace zubo
