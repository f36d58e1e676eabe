// Follows the player into and out of party lobbies, and decides whether a league may be entered.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/league_enums.h"

namespace zubo {

enum class EnterPartyResult : uint8_t {
  Unknown = 0,
  Success = 1,
  NotEnoughBanana = 2,
  NotEnoughCrystal = 3,
  NotEnoughEnergy = 4,
};

// TODO(PartyLobbyController): invitations, joining, matchmaking, and coming back into a race.
class PartyLobbyController : public Component {
 public:
  void TryToRejoinPartyWithLobbyId() {}
  void HandleMatchFinishedCondition() {}

  // Answers through `EnteredLeague` before it returns. Nothing is sent or spent here.
  void EnterLeague(LeagueId league);

  // The league of the lobby that the player enters or is in.
  LeagueId CurrentLeague{};
  Event<> LocalPlayerRejoinedToMatch;
  Event<EnterPartyResult, LeagueId> EnteredLeague;

 private:
  const QenLog _log{"PartyLobbyController", DebugLevels::Info};
};

}  // namespace zubo
