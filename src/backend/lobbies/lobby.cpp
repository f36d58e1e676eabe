/*
 * Keeps track of who belongs to a lobby and moves it from one state to the next as time passes. A
 * summoned player is expected, becomes a peer on joining, and is counted as away when the
 * connection drops during a race or the steps before it. Update acts on the current state, and
 * Enter sets the next one together with its deadline and tells the peers. Racers are looked up by
 * player id, so that coming and going also shows in the race.
 */
#include "backend/lobbies/lobby.h"

#include <algorithm>

#include "backend/servers/server_clock.h"
#include "engine/core/clock.h"
#include "models/lobby/matchmaking_messages.h"

namespace zubo::backend {
namespace {

constexpr TimeSpan TimeToCome = std::chrono::seconds(5);

const std::vector<std::uint8_t>& MapsOf(const Turn& turn, LeagueId league) {
  return turn.Realm().Config.RaceBoxPositions.At(GetEpisodeTypeByLeagueId(league));
}

std::uint8_t DrawMap(const Turn& turn, LeagueId league) {
  const auto count = static_cast<int>(MapsOf(turn, league).size());
  return static_cast<std::uint8_t>(turn.Random().Range(0, count));
}

UserId IdOf(const LobbyPeerSummary& member) { return member.PlayerProfile.UserId; }

}  // namespace

// The boxes are laid out for the drawn map, so the map index must stay declared before them in the
// class.
Lobby::Lobby(Turn& turn, std::int64_t id, LeagueId league)
    : _id(id),
      _league(league),
      _size(turn.Config().PartyLobbySize),
      _mapIndex(DrawMap(turn, league)),
      _boxes(MapsOf(turn, league)[_mapIndex], turn.Random()) {}

bool Lobby::IsUnderWay() const {
  // Relies on the order of the enumerators: the states between these two count as under way.
  return _state > PartyLobbyState::Matchmaking && _state < PartyLobbyState::Finished;
}

int Lobby::FreePlaces() const {
  // Expected players take up a place before they arrive, while those away do not. With a size of
  // 4, one peer, one bot and one expected player leave 1 place.
  return _size - static_cast<int>(_peers.size() + _bots.size() + _expected.size());
}

PartyLobbySummary Lobby::Summary() const {
  return {
      {_id, _peers, _bots}, _state,    _league, _mapIndex, _spellChoosingEndDate, _matchTimeoutDate,
      _boxes.Standing(),    _finishers};
}

bool Lobby::HasMember(UserId player) const {
  return IsHere(player) || _expected.contains(player) || _awaySince.contains(player);
}

bool Lobby::IsHere(UserId player) const { return std::ranges::count(_peers, player, IdOf) != 0; }

// The first peer is the host, so when the host goes, the next in line takes over. A former host
// who comes back joins at the end.
bool Lobby::IsHost(UserId player) const { return !_peers.empty() && IdOf(_peers[0]) == player; }

bool Lobby::SpeaksFor(UserId sender, UserId racer) const {
  return racer == sender || (IsHost(sender) && std::ranges::count(_bots, racer, IdOf) != 0);
}

void Lobby::Summon(Turn& turn, UserId player) {
  turn.Send(player, ClientGameOps::PartyLobbyFound,
            PartyLobbyFoundEvent{.GameServerConnectionInfo = turn.Realm().GameAddress(),
                                 .PartyLobbyId = _id,
                                 .UserId = player,
                                 .LeagueId = _league,
                                 .IsPartyCreatedForCandidate = IsDeserted()});
  _expected[player] = ServerClock::Uptime() + TimeToCome;
}

void Lobby::Join(Turn& turn, UserId player) {
  // Joining again while here adds no second peer, but still brings the player into a race that is
  // on.
  if (!IsHere(player)) {
    Account& account = turn.Get(player);
    account.Info.LobbyId = _id;
    // The place held for the player is given up as the peer is added, so that it is not counted
    // twice.
    _expected.erase(player);
    _awaySince.erase(player);
    if (Racer* racer = FindRacer(player)) racer->IsAway = false;
    _peers.push_back({account.Profile});
    Broadcast(turn, PlayerJoinedLobbyEvent(_id, _peers.back()), player);
  }
  if (_state == PartyLobbyState::Playing) BringIntoRace(turn, player);
}

void Lobby::Leave(Turn& turn, UserId player) {
  // Marks the racer as away at first; giving up is what makes it final below.
  RemovePeer(turn, player);
  _expected.erase(player);
  _awaySince.erase(player);
  if (Racer* racer = FindRacer(player)) racer->HasGivenUp = true;
  turn.Get(player).Info.LobbyId = 0;
}

void Lobby::OnConnectionLost(Turn& turn, UserId player) {
  // Outside the race and the steps before it there is nothing to come back to, so the player
  // leaves for good.
  if (!IsUnderWay()) {
    Leave(turn, player);
    return;
  }
  RemovePeer(turn, player);
  // Keeps the earlier time if the player already counts as away, so a repeated call does not
  // extend the wait.
  _awaySince.try_emplace(player, ServerClock::Uptime());
}

void Lobby::RemovePeer(Turn& turn, UserId player) {
  // Someone who was not here is not announced as gone. The peer is erased before the broadcast,
  // which therefore reaches only those who remain.
  if (std::erase_if(_peers, [&](const auto& peer) { return IdOf(peer) == player; }) == 0) return;
  if (Racer* racer = FindRacer(player)) racer->IsAway = true;
  Broadcast(turn, LobbyEvent{LobbyAction::RemovePlayerFromLobby, _id, player});
}

Racer* Lobby::FindRacer(UserId id) {
  const auto racer = std::ranges::find(_racers, id, &Racer::Id);
  // Null as long as the lobby has no racers, which is why joining and leaving check the result.
  return racer == _racers.end() ? nullptr : &*racer;
}

void Lobby::Update(Turn& turn) {
  switch (_state) {
    case PartyLobbyState::Matchmaking: UpdateMatchmaking(turn); break;
    case PartyLobbyState::ReadyForChoosingSpells:
      // Goes on early once everybody is ready, whereas choosing spells takes its full time.
      if (IsDue() || IsEverybodyReady()) StartChoosing(turn);
      break;
    case PartyLobbyState::ChoosingSpells:
      if (IsDue()) StartRace(turn);
      break;
    case PartyLobbyState::Playing: UpdateRace(turn); break;
    case PartyLobbyState::InvitingParty:
    case PartyLobbyState::Finished: break;
  }
}

void Lobby::Enter(Turn& turn, PartyLobbyState state, TimeSpan duration) {
  _state = state;
  // Replaces the deadline of the state before, so a state that waits for its time must be given
  // its duration here.
  _nextStepAt = ServerClock::Uptime() + duration;
  Broadcast(turn, PartyLobbyStateChangedEvent(_id, state));
}

bool Lobby::IsDue() const { return ServerClock::Uptime() >= _nextStepAt; }

bool Lobby::IsEverybodyReady() const {
  const auto isReady = [this](const auto& peer) { return _ready.contains(IdOf(peer)); };
  // Without the first check an empty lobby would count as ready. Bots and players who are away are
  // not waited for.
  return !_peers.empty() && std::ranges::all_of(_peers, isReady);
}

}  // namespace zubo::backend
