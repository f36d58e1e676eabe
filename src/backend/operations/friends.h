// Friendships, which both accounts record.
#pragma once

#include "backend/servers/turn.h"

namespace zubo::backend {

bool AreFriends(const Account& account, UserId other);

// Takes the account off everybody's lists, before it is deleted.
void EndAllRelations(Turn& turn, Account& account);

}  // namespace zubo::backend
