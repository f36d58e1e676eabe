// What the stand-in of the platform's store is told to do. Tests and journeys set it; a change
// takes effect at the next call.
#pragma once

#include "platform/store.h"

namespace zubo {

struct StoreScript {
  enum class Payment : uint8_t {
    // The player's payment goes through.
    Pays,
    // The payment is declined.
    Declined,
  };

  Payment NextPayments = Payment::Pays;
  // The store fails to initialise, for this reason.
  std::optional<platform::StoreInitFailure> InitFailure;
  // Products that the store knows but does not sell now, by their ids.
  std::vector<std::string> Unavailable;
  // How long the store goes on renewing a subscription that is bought.
  int SubscriptionWeeks = 4;

  // Until `ResetEngine`.
  static StoreScript& Current();
  static void Change(StoreScript script);
};

}  // namespace zubo
