// One lobby, from the gathering of its members to the result of their race.
//
// The backend simulates nothing. Each client reports its own racer, and the host also the bots; the
// lobby checks who may speak for whom, merges the reports, and keeps the time.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "backend/lobbies/racer.h"
#include "backend/lobbies/spell_boxes.h"
#include "backend/servers/turn.h"
#include "models/lobby/lobby_events.h"
#include "models/lobby/lobby_requests.h"
#include "models/messages/message_types.h"

namespace zubo::backend {

class Lobby {
 public:
  // It starts as a party without members.
  Lobby(Turn& turn, std::int64_t id, LeagueId league);

  std::int64_t Id() const { return _id; }
  LeagueId League() const { return _league; }
  PartyLobbyState State() const { return _state; }
  bool IsUnderWay() const;
  // Nobody is here, and nobody may come.
  bool IsDeserted() const { return _peers.empty() && _expected.empty() && _awaySince.empty(); }
  int FreePlaces() const;
  PartyLobbySummary Summary() const;

  // A member is here, is expected, or has lost the connection and may come back.
  bool HasMember(UserId player) const;
  bool IsHere(UserId player) const;
  bool IsHost(UserId player) const;

  // No race level's proven run reaches the goal in less than about ten seconds, so no racer
  // does in less than this, however well it swings.
  static constexpr TimeSpan ShortestRace = std::chrono::seconds(6);

  // About how long it takes from `StartMatchmaking` until the lobby is ready.
  static TimeSpan ExpectedWait(const Turn& turn, std::size_t playerCount);
  // Opens the lobby to strangers and, a little later, to bots.
  void StartMatchmaking(Turn& turn);
  // Holds a place for a few seconds, and tells the player to come.
  void Summon(Turn& turn, UserId player);
  // For the first time or again.
  void Join(Turn& turn, UserId player);
  // For good.
  void Leave(Turn& turn, UserId player);
  void OnConnectionLost(Turn& turn, UserId player);

  // The sender must be here, and the reader at the start of the request.
  void OnRequest(Turn& turn, UserId sender, LobbyAction action, engine::MessageReader& reader);
  void Update(Turn& turn);

 private:
  // To those who are here.
  template <WireRecord T>
  void Broadcast(Turn& turn, const T& event, UserId except = 0) const {
    for (const LobbyPeerSummary& peer : _peers) {
      const UserId player = peer.PlayerProfile.UserId;
      if (player != except) turn.Send(player, ClientGameOps::LobbyEvent, event);
    }
  }

  void RemovePeer(Turn& turn, UserId player);
  void Enter(Turn& turn, PartyLobbyState state, TimeSpan duration);
  bool IsDue() const;

  void UpdateMatchmaking(Turn& turn);
  void AddBot(Turn& turn);
  void SendAwayThoseWhoCannotPay(Turn& turn);
  void Close(Turn& turn);
  bool IsEverybodyReady() const;
  void StartChoosing(Turn& turn);

  void StartRace(Turn& turn);
  void BringIntoRace(Turn& turn, UserId player);
  void UpdateRace(Turn& turn);
  void SendSnapshots(Turn& turn, UserId player, engine::Channel channel);
  // The race goes on while a racer is awaited.
  bool IsAwaited(const Racer& racer) const;
  void FinishRace(Turn& turn);
  void CountRaceWithFriends(Turn& turn);
  void CountResult(Turn& turn, const MatchResultLobbyEvent& result);
  MatchResultLobbyEvent Result() const;

  Racer* FindRacer(UserId id);
  bool SpeaksFor(UserId sender, UserId racer) const;
  // Null unless the race is on and that racer is still in it.
  Racer* ActiveRacer(UserId id);
  void On(Turn& turn, UserId sender, const SendEmotionPartyLobbyRequest& request);
  void On(Turn& turn, UserId sender, const SendPlayerSnapshotPartyLobbyRequest& request);
  void On(Turn& turn, UserId sender, const UseSpellPartyLobbyRequest& request);
  void On(Turn& turn, UserId sender, const SendPlayerDiedPartyLobbyRequest& request);
  void On(Turn& turn, UserId sender, const CollectSpellBoxPartyLobbyRequest& request);
  void On(Turn& turn, UserId sender, const FinishMatchPartyLobbyRequest& request);

  std::int64_t _id;
  LeagueId _league;
  int _size;
  std::uint8_t _mapIndex;
  SpellBoxes _boxes;

  PartyLobbyState _state = PartyLobbyState::InvitingParty;
  // Times are the clock's uptime; dates are only for the clients' countdowns.
  TimeSpan _nextStepAt;
  TimeSpan _raceStartedAt;
  // When the last player finished, gave up or stayed away too long.
  std::optional<TimeSpan> _playersDoneAt;
  DateTime _spellChoosingEndDate;
  DateTime _matchTimeoutDate;

  // The players who are here, the host first.
  std::vector<LobbyPeerSummary> _peers;
  std::vector<LobbyPeerSummary> _bots;
  // Until when each place is held.
  std::map<UserId, TimeSpan> _expected;
  std::map<UserId, TimeSpan> _awaySince;
  std::set<UserId> _ready;
  std::map<UserId, TimeSpan> _snapshotsSentAt;

  // Fixed when the lobby closes.
  std::vector<Racer> _racers;
  std::vector<UserId> _finishers;
};

}  // namespace zubo::backend
