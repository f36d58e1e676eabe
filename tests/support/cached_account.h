// The client's cached account, writable, so that a test can arrange what its scenario starts from.
#pragma once

#include "server_client/client.h"

namespace zubo {

struct CachedAccountAccess {
  static PlayerProfile& Profile() { return Client::CachedProfile(); }
  static SocialInfo& Social() { return Client::CachedSocial(); }
  static AccountInfo& Account() { return Client::CachedAccount(); }
};

inline PlayerProfile& CachedProfile() { return CachedAccountAccess::Profile(); }
inline SocialInfo& CachedSocial() { return CachedAccountAccess::Social(); }
inline AccountInfo& CachedAccount() { return CachedAccountAccess::Account(); }

}  // namespace zubo
