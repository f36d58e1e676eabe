// Follows the player into and out of party lobbies.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

// TODO(PartyLobbyController): joining, and coming back into a race.
class PartyLobbyController : public Component {
 public:
  void TryToRejoinPartyWithLobbyId() {}
  void HandleMatchFinishedCondition() {}

  Event<> LocalPlayerRejoinedToMatch;
};

}  // namespace zubo
