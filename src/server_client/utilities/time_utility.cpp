/*
 * Asks the client anew on each call, so no time is cached here.
 */
#include "server_client/utilities/time_utility.h"

#include "server_client/client.h"

namespace zubo {

DateTime TimeUtility::UtcNow() { return Client::ServerTimeNow(); }

}  // namespace zubo
