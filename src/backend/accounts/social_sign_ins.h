// Which device has signed in to which user of an outside service (the social network, the
// platform's game services). Their sign-in goes through the backend's web server, so a device may
// link an account to a user, or take over the account that holds one, only after it has signed in
// as that user: a user's id alone, which every profile shows, proves nothing.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "models/enums/account_enums.h"

namespace zubo::backend {

class SocialSignIns {
 public:
  // A device holds one user of each service: the last it signed in as.
  void Record(AccountType service, const std::string& deviceIdHash, std::string userId) {
    _holders[{service, deviceIdHash}] = std::move(userId);
  }
  void Forget(AccountType service, const std::string& deviceIdHash) {
    _holders.erase({service, deviceIdHash});
  }
  bool Holds(AccountType service, const std::string& deviceIdHash,
             const std::string& userId) const {
    const auto holder = _holders.find({service, deviceIdHash});
    return holder != _holders.end() && !userId.empty() && holder->second == userId;
  }

 private:
  std::map<std::pair<AccountType, std::string>, std::string> _holders;
};

}  // namespace zubo::backend
