/*
 * Lists the fields of the lobby records in wire order; the party form runs the plain lobby's list
 * first and then adds its own.
 */
#include "models/lobby/lobby_summary.h"

#include "models/wire/wire.h"

namespace zubo {

void LobbyPeerSummary::Fields(Wire& wire) { wire(PlayerProfile, PvPStrength); }

void LobbySummary::Fields(Wire& wire) { wire(LobbyId, LobbyPeers, LobbyBots); }

void PartyLobbySummary::Fields(Wire& wire) {
  LobbySummary::Fields(wire);
  wire(PartyLobbyState, LeagueId, MapIndex, SpellChoosingEndDate, MatchTimeoutDate, BoxIndexes,
       FinishedPlayers);
}

}  // namespace zubo
