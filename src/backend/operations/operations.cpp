/*
 * Binds the handlers of each topic to the server; a new topic must join this list to be served.
 */
#include "backend/operations/operations.h"

namespace zubo::backend {

void ServeAllOperations(GameServer& server) {
  for (const auto serve :
       {ServeProfile, ServeAccountLinks, ServeCampaign, ServeEnergy, ServeRewards, ServeQuests,
        ServeEquipment, ServeSpellCards, ServeStore, ServeFriends, ServeTesters}) {
    serve(server);
  }
}

}  // namespace zubo::backend
