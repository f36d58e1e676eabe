/*
 * Compares server addresses and fixes their field order.
 */
#include "models/messages/connection_info.h"

#include "models/wire/field_forms.h"

namespace zubo {

bool ConnectionInfo::Equals(const ConnectionInfo& other) const {
  if (Port != other.Port) {
    return false;
  }
  // With no address on either side, equal ports are enough.
  if (Host().empty() && other.Host().empty()) {
    return true;
  }
  // The emptiness tests keep an address missing on both sides from counting as a match.
  return (!Address.empty() && Address == other.Address) ||
         (!Addressv6.empty() && Addressv6 == other.Addressv6);
}

void ConnectionInfo::Fields(Wire& wire) { wire(Address, Addressv6, Packed(Port)); }

}  // namespace zubo
