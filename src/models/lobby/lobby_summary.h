// The state of a lobby: who is in it and how far its race has come.
#pragma once

#include "models/account/player_profile.h"
#include "models/enums/league_enums.h"
#include "models/enums/lobby_enums.h"

namespace zubo {

struct LobbyPeerSummary {
  zubo::PlayerProfile PlayerProfile;
  std::uint8_t PvPStrength = 1;

  // The same player, whatever else differs.
  bool operator==(const LobbyPeerSummary& other) const {
    return PlayerProfile == other.PlayerProfile;
  }

  void Fields(Wire& wire);
};

struct LobbySummary {
  std::int64_t LobbyId = 0;
  // The players. The first is the host, who drives the bots.
  std::vector<LobbyPeerSummary> LobbyPeers;
  std::vector<LobbyPeerSummary> LobbyBots;

  void Fields(Wire& wire);
};

struct PartyLobbySummary : LobbySummary {
  zubo::PartyLobbyState PartyLobbyState{};
  zubo::LeagueId LeagueId{};
  // Which level of the league's episode is raced.
  std::uint8_t MapIndex = 0;
  DateTime SpellChoosingEndDate;
  DateTime MatchTimeoutDate;
  // The positions that hold a spell box.
  std::vector<std::uint8_t> BoxIndexes;
  std::vector<std::int64_t> FinishedPlayers;

  void Fields(Wire& wire);
};

}  // namespace zubo
