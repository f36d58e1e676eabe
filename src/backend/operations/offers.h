// Which products an account is shown: the permanent shop, and the offers that its level has opened.
#pragma once

#include "backend/servers/turn.h"

namespace zubo::backend {

// Brings the permanent products up to the catalogue, drops expired offers and makes the due ones.
void StockShop(Turn& turn, Account& account);

// The player is told of those that are new.
void MakeDueOffers(Turn& turn, Account& account);

}  // namespace zubo::backend
