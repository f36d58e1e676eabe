/*
 * Fills a lobby up with bots when players run short, then turns its members into racers and takes
 * their fees. StartMatchmaking sets the first wait, and UpdateMatchmaking then takes at most one
 * step per call: it adds one bot or, with no place free, closes the lobby. Deadlines run on
 * ServerClock::Uptime, dates for clients and profiles on turn.Now().
 */
#include <algorithm>

#include "backend/lobbies/lobby.h"
#include "backend/lobbies/race_accounts.h"
#include "backend/servers/server_clock.h"
#include "engine/core/clock.h"
#include "models/messages/basic_messages.h"

namespace zubo::backend {
namespace {

using namespace std::chrono_literals;

// Bots wait longer while there are other players online who might yet come.
constexpr TimeSpan WaitAlone = 2s;
constexpr TimeSpan WaitInCompany = 10s;
// Between two bots, and from the last to the close.
constexpr TimeSpan StepInterval = 800ms;
// For the payment's animation and the loading of the level.
constexpr TimeSpan TimeToGetReady = 25s;

// Counts an empty lobby as one player, because LobbyService::Place starts matchmaking before it
// summons the candidate. With one session online, 1 > max(0, 1) is false, so that player's own
// session is not taken for company.
TimeSpan WaitForPlayers(const Turn& turn, std::size_t playerCount) {
  return turn.Realm().Sessions.size() > std::max<std::size_t>(playerCount, 1) ? WaitInCompany
                                                                              : WaitAlone;
}

}  // namespace

TimeSpan Lobby::ExpectedWait(const Turn& turn, std::size_t playerCount) {
  const int botCount = turn.Config().PartyLobbySize - static_cast<int>(playerCount);
  return WaitForPlayers(turn, playerCount) + StepInterval * botCount;
}

void Lobby::StartMatchmaking(Turn& turn) {
  const auto estimate = static_cast<std::uint8_t>(ExpectedWait(turn, _peers.size()).TotalSeconds());
  Enter(turn, PartyLobbyState::Matchmaking, WaitForPlayers(turn, _peers.size()));
  Broadcast(turn, MatchmakingEstimatedTimeEvent(_id, estimate));
}

void Lobby::UpdateMatchmaking(Turn& turn) {
  const TimeSpan now = ServerClock::Uptime();
  std::erase_if(_expected, [&](const auto& place) { return now >= place.second; });
  // A summoned player holds up bots and close until arriving or until the deadline in _expected
  // passes.
  if (_peers.empty() || !_expected.empty()) return;
  // Nobody else can come, so the long wait is cut. The min can only bring the step forward, and
  // repeated calls do not push it back.
  if (FreePlaces() == 0 || _peers.size() == turn.Realm().Sessions.size()) {
    _nextStepAt = std::min(_nextStepAt, now + WaitAlone);
  }
  if (!IsDue()) return;

  _nextStepAt = now + StepInterval;
  // Goes before the count of places, so that a bot can take a place freed here, and Close charges
  // only players checked in the same turn.
  SendAwayThoseWhoCannotPay(turn);
  if (FreePlaces() > 0) {
    AddBot(turn);
  } else {
    Close(turn);
  }
}

void Lobby::AddBot(Turn& turn) {
  std::vector<LobbyPeerSummary> candidates;
  for (const Bot* bot : turn.Realm().Bots.OfLeague(_league)) {
    const LobbyPeerSummary candidate{bot->ProfileAt(turn.Now()), bot->Strength()};
    if (std::ranges::count(_bots, candidate) == 0) candidates.push_back(candidate);
  }
  _bots.push_back(turn.Random().Pick(candidates));
  Broadcast(turn, BotJoinedLobbyEvent(_id, _bots.back()));
}

// Everybody could pay on joining, but may have spent the fee since.
void Lobby::SendAwayThoseWhoCannotPay(Turn& turn) {
  // Walks a copy, since Leave changes the lobby's members.
  for (const LobbyPeerSummary& peer : std::vector(_peers)) {
    const UserId player = peer.PlayerProfile.UserId;
    if (CheckEntry(turn, turn.Get(player), _league) == OpResult::Success) continue;
    Leave(turn, player);
    turn.Send(player, ClientGameOps::RemoveFromMatchMakingAsParty, BasicResponse{});
  }
}

void Lobby::Close(Turn& turn) {
  std::vector<PlayerProfile> profiles;
  for (const auto* members : {&_peers, &_bots}) {
    for (const LobbyPeerSummary& member : *members) {
      _racers.push_back({.Id = member.PlayerProfile.UserId});
      profiles.push_back(member.PlayerProfile);
      profiles.back().LastSeenAt = turn.Now();
    }
  }
  // A second loop, because each account gets the complete list of profiles, bots included.
  for (const LobbyPeerSummary& peer : _peers) {
    Account& account = turn.Get(peer.PlayerProfile.UserId);
    TakeEntranceFee(turn, account, _league);
    turn.LedgerOf(account).AddToPlayersFromLatestMatches(profiles);
  }
  Enter(turn, PartyLobbyState::ReadyForChoosingSpells, TimeToGetReady);
}

void Lobby::StartChoosing(Turn& turn) {
  const TimeSpan duration = std::chrono::seconds(turn.Config().SpellChoosingDuration);
  _spellChoosingEndDate = turn.Now() + duration;
  Enter(turn, PartyLobbyState::ChoosingSpells, duration);
}

}  // namespace zubo::backend
