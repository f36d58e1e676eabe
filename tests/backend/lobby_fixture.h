// Takes test peers through lobbies.
#pragma once

#include "backend/test_peer.h"
#include "models/lobby/lobby_events.h"
#include "models/lobby/lobby_requests.h"
#include "models/lobby/matchmaking_messages.h"

namespace zubo::backend {

class LobbyFixture : public PeerTest {
 protected:
  // Lobby events share one op and are told apart by the first byte of the body. Reading it with
  // at() makes an empty body throw.
  static auto IsEvent(LobbyAction action) {
    return [action](const TestPeer::Message& it) {
      return it.Type == Ops::LobbyEvent && it.Body.at(0) == engine::ToUnderlying(action);
    };
  }

  static std::ptrdiff_t CountEvents(const TestPeer& peer, LobbyAction action) {
    return std::ranges::count_if(peer.Inbox, IsEvent(action));
  }

  // Removes the event from the inbox, unlike CountEvents, so a loop over both comes to an end. A
  // missing or undecodable event makes value() throw where the result is empty.
  template <class Event = LobbyEvent>
  static Event TakeEvent(TestPeer& peer, LobbyAction action) {
    return Decode<Event>(peer.TakeBytes(IsEvent(action))).value();
  }

  // Waits for the next change of state.
  PartyLobbyState NextState(TestPeer& peer, double seconds = 30) {
    constexpr auto Change = LobbyAction::ChangeLobbyStatus;
    // A change already in the inbox ends the wait at once, so successive calls step through
    // successive states. A timeout is only recorded as a failure, and the take below still runs.
    EXPECT_TRUE(RunUntil([&] { return CountEvents(peer, Change) != 0; }, seconds));
    return TakeEvent<PartyLobbyStateChangedEvent>(peer, Change).LobbyState;
  }

  static OpResult Register(TestPeer& peer, LeagueId league = LeagueId::Amateur) {
    return peer.Ask(Ops::RegisterToMatchMaking, RegisterToMatchMakingRequest{league}).Result;
  }

  static Outcome<PartyLobbySummary> Join(TestPeer& peer, std::int64_t lobbyId) {
    return peer.Ask<PartyLobbySummary>(Ops::JoinPartyLobby, LongRequest{lobbyId});
  }

  PartyLobbySummary JoinWhenFound(TestPeer& peer) {
    EXPECT_TRUE(RunUntil([&] { return peer.Has(Ops::PartyLobbyFound); }));
    const auto found = peer.Take<PartyLobbyFoundEvent>(Ops::PartyLobbyFound);
    EXPECT_TRUE(found.GameServerConnectionInfo.Equals(peer.Login.ConnectionInfo));
    // A peer that has been told of a lobby but has not joined it must not receive that lobby's
    // events yet.
    EXPECT_FALSE(peer.Has(Ops::LobbyEvent));
    return Join(peer, found.PartyLobbyId).Response.value();
  }

  // The reply is read unwrapped, as a BasicResponse that carries the result itself, whereas Join
  // gets its summary inside an Outcome.
  static OpResult Leave(TestPeer& peer, std::int64_t lobbyId) {
    const LobbyRequest request{LobbyAction::RemovePlayerFromLobby, lobbyId};
    return peer.AskUnwrapped<BasicResponse>(Ops::LeaveLobby, request).Result;
  }
};

}  // namespace zubo::backend
