// Follows the player into and out of party lobbies: the league entered, the invitations waiting
// for an answer, matchmaking without a party, and the server's word that puts the player into a
// lobby, a race or back into one.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "models/enums/league_enums.h"
#include "models/enums/lobby_enums.h"
#include "models/lobby/party_messages.h"

namespace zubo {

struct PartyLobbySummary;
enum class ConnectionStatus : int32_t;
enum class ContentType : uint8_t;
enum class OpResult : uint8_t;

enum class EnterPartyResult : uint8_t {
  Unknown = 0,
  Success = 1,
  NotEnoughBanana = 2,
  NotEnoughCrystal = 3,
  NotEnoughEnergy = 4,
};

class PartyLobbyController : public Component {
 public:
  // What the lobby's screen is to show. A server lobby, whose first peer is the local player:
  static inline Event<const PartyLobbySummary&> LobbyJoined;
  // The local player alone again, after the wait for a party ended with the connection:
  static inline Event<> LobbyReset;
  // The entrance fees being taken, after which the screen calls back to start the race:
  static inline Event<const Action&> FeesDue;

  // Answers through `EnteredLeague` before it returns. Nothing is sent or spent here.
  void EnterLeague(LeagueId league);
  // Offers to go back into a lobby that the server still holds for the player.
  void TryToRejoinPartyWithLobbyId();
  // Shows `invitation`, or the oldest one waiting when it is null.
  void OpenLobbyInvitationReceivedPopup(const InvitedToPartyEvent* invitation);
  void HandleMatchFinishedCondition();
  void SpendResourcesAndStartMatch();
  void RemoveFromMatchmaking(LeagueId league);

  // The league of the lobby that the player enters or is in.
  LeagueId CurrentLeague{};
  Event<> LocalPlayerRejoinedToMatch;
  Event<EnterPartyResult, LeagueId> EnteredLeague;
  OrderedMap<EmotionType, Sprite> EmotionSpriteDictionary;
  std::vector<EmotionType> EmojiTypes;

 private:
  void OnCreate() override;
  void OnStart() override;

  void OnMainMenuOpened(ContentType panel);
  void OnInvitedToParty(const InvitedToPartyEvent& invitation);
  void OnPartyInviteCancelled(int32_t inviterUserId);
  void OnInvitationPopupClosed(bool invitationSuccess);
  void OnPartyInvitationRespondedByInvitedUser(const PlayerProfile& profile, bool accepted);
  void OnJoinedToParty(const std::shared_ptr<PartyLobbySummary>& lobby);
  void JoinLobby(const PartyLobbySummary& lobby);
  void OnLeftFromLobby(OpResult result);
  void OnRegisteredToMatchMaking(OpResult result, uint8_t estimatedTime);
  void OnRemovedFromMatchMaking(OpResult result);
  void OnConnectionStatusChanged(ConnectionStatus status);

  bool _isUserWaitingToJoinParty = false;
  const QenLog _log{"PartyLobbyController", DebugLevels::Info};
  InvitedToPartyEvent _lastInvitedToPartyEvent;
  bool _hasLastInvitation = false;
  std::vector<InvitedToPartyEvent> _pendingPartyInvitations;
};

}  // namespace zubo
