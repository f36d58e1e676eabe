// The messages that gather friends into a party.
#pragma once

#include "models/account/player_profile.h"
#include "models/enums/league_enums.h"
#include "models/messages/connection_info.h"

namespace zubo {

struct InviteToPartyRequest {
  std::int64_t InvitedUserId = 0;
  // Zero while the inviter has no party yet.
  std::int64_t PartyLobbyId = 0;
  zubo::LeagueId LeagueId{};

  void Fields(Wire& wire);
};

struct InviteToPartyResponse {
  PlayerProfile InvitedUser;
  std::int64_t LobbyId = 0;
  std::uint8_t MapIndex = 0;
  std::vector<std::uint8_t> SpellBoxIndexes;

  void Fields(Wire& wire);
};

struct InvitedToPartyEvent {
  PlayerProfile InviterPlayerProfile;
  std::int32_t GameServerId = 0;
  std::int64_t PartyLobbyId = 0;
  // The inviter's game server.
  zubo::ConnectionInfo ConnectionInfo;
  zubo::LeagueId LeagueId{};

  void Fields(Wire& wire);
};

struct RespondPartyInvitationRequest {
  std::int64_t InviterUserId = 0;
  std::int64_t PartyLobbyId = 0;
  // True accepts.
  bool InvitedUserResponse = false;

  void Fields(Wire& wire);
};

struct PartyInviteRespondedByInvitedUserEvent {
  PlayerProfile InvitedUser;
  bool InvitedUserResponse = false;

  void Fields(Wire& wire);
};

}  // namespace zubo
