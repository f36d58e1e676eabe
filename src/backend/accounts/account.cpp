/*
 * Fixes the wire order of a stored account, with the profile first so that it can be read alone.
 */
#include "backend/accounts/account.h"

#include "models/wire/field_forms.h"

namespace zubo::backend {

void Account::Fields(Wire& wire) {
  wire(Profile, Info, Friends, SentInvitations, ReceivedInvitations, InAppOffersMade,
       StoreOffersMade, HadStarterCards, ClientVersion);
}

}  // namespace zubo::backend
