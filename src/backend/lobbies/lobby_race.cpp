#include <algorithm>
#include <tuple>

#include "backend/lobbies/lobby.h"
#include "backend/lobbies/race_accounts.h"
#include "backend/operations/tasks.h"
#include "backend/servers/server_clock.h"
#include "engine/core/clock.h"

namespace zubo::backend {
namespace {

using namespace std::chrono_literals;
using engine::Channel;

constexpr TimeSpan TimeLimit = 180s;
// How long the others, once they are all done, wait for a player who has lost the connection.
constexpr TimeSpan TimeToComeBack = 20s;
// How long the bots still racing get once no player is: a bot stuck in a rock must not keep the
// players from their result until the time limit.
constexpr TimeSpan TimeForBotsAfterPlayers = 30s;
// Snapshots keep coming when nobody else reports, because a client that loads late or comes back
// needs one to start.
constexpr TimeSpan LongestSilence = 200ms;

// Those who did not finish follow by how far they came, and those who gave up come last.
bool IsAhead(const Racer& first, const Racer& second) {
  const auto standing = [](const Racer& it) {
    return std::tuple(!it.HasGivenUp, it.Progress(), it.Id);
  };
  return standing(first) > standing(second);
}

}  // namespace

void Lobby::StartRace(Turn& turn) {
  _raceStartedAt = ServerClock::Uptime();
  _matchTimeoutDate = turn.Now() + TimeLimit;
  _playersDoneAt.reset();
  Enter(turn, PartyLobbyState::Playing, TimeLimit);
  for (const LobbyPeerSummary& peer : _peers) BringIntoRace(turn, peer.PlayerProfile.UserId);
  CountRaceWithFriends(turn);
}

// As each player's client does on seeing the race begin: once, if a friend is in the lobby.
void Lobby::CountRaceWithFriends(Turn& turn) {
  for (const LobbyPeerSummary& peer : _peers) {
    Account* account = turn.Find(peer.PlayerProfile.UserId);
    if (!account || !turn.IsOnline(account->Id())) continue;
    const auto isFriend = [&](const LobbyPeerSummary& other) {
      return std::ranges::find(account->Friends, other.PlayerProfile.UserId) !=
             account->Friends.end();
    };
    const auto friendPeer = std::ranges::find_if(_peers, isFriend);
    if (friendPeer == _peers.end()) continue;
    JoinPvPWithFriendsTaskEvent joined;
    joined.OtherUser = friendPeer->PlayerProfile.UserId;
    joined.Response = true;
    CountTask(turn, *account, TaskType::JoinPvPWithFriends, joined);
  }
}

void Lobby::BringIntoRace(Turn& turn, UserId player) {
  turn.Send(player, ClientGameOps::LobbyEvent,
            MatchTimerStartedPartyLobbyEvent(_id, _matchTimeoutDate));
  SendSnapshots(turn, player, Channel::ReliableSequenced);
}

// Always of every racer: a client forgets one that is missing.
void Lobby::SendSnapshots(Turn& turn, UserId player, Channel channel) {
  PlayerSnapshotMap snapshots;
  for (const Racer& racer : _racers) snapshots.Add(racer.Id, racer.Snapshot);
  turn.Send(player, ClientGameOps::LobbyEvent,
            UpdatePlayersPartyLobbyEvent(_id, std::move(snapshots)), channel);
  _snapshotsSentAt[player] = ServerClock::Uptime();
}

void Lobby::UpdateRace(Turn& turn) {
  const TimeSpan now = ServerClock::Uptime();
  const auto isPlayerAwaited = [this](const Racer& racer) {
    return !racer.IsBot() && IsAwaited(racer);
  };
  if (!_playersDoneAt && std::ranges::none_of(_racers, isPlayerAwaited)) _playersDoneAt = now;
  if (IsDue() || std::ranges::none_of(_racers, [this](const Racer& it) { return IsAwaited(it); })) {
    FinishRace(turn);
    return;
  }
  while (const auto position = _boxes.Respawn(now)) {
    Broadcast(turn, SendSpellBoxIndexEvent(_id, *position));
  }
  for (const LobbyPeerSummary& peer : _peers) {
    const UserId player = peer.PlayerProfile.UserId;
    if (now - _snapshotsSentAt[player] >= LongestSilence) {
      SendSnapshots(turn, player, Channel::StateUpdate);
    }
  }
}

bool Lobby::IsAwaited(const Racer& racer) const {
  if (racer.FinishTime || racer.HasGivenUp) return false;
  const TimeSpan now = ServerClock::Uptime();
  if (racer.IsBot()) {
    // Bots stand still for good once no player is left to drive them.
    return !IsDeserted() && (!_playersDoneAt || now - *_playersDoneAt < TimeForBotsAfterPlayers);
  }
  return !racer.IsAway || _peers.empty() || now - _awaySince.at(racer.Id) < TimeToComeBack;
}

void Lobby::FinishRace(Turn& turn) {
  const MatchResultLobbyEvent result = Result();
  Enter(turn, PartyLobbyState::Finished, {});
  for (std::size_t place = 0; place < result.Rankings.size(); ++place) {
    const Racer& racer = *FindRacer(result.Rankings[place]);
    Account* account = turn.Find(racer.Id);
    if (!account) continue;
    if (!racer.HasGivenUp) account->Info.LobbyId = 0;
    if (racer.FinishTime || !racer.IsAway) CreditPlace(turn, *account, _league, place);
  }
  _awaySince.clear();
  for (const LobbyPeerSummary& peer : _peers) {
    SendNewRank(turn, turn.Get(peer.PlayerProfile.UserId));
  }
  CountResult(turn, result);
  Broadcast(turn, result);
}

// For those who hear of the result, as their task handlers count it.
void Lobby::CountResult(Turn& turn, const MatchResultLobbyEvent& result) {
  for (const LobbyPeerSummary& peer : _peers) {
    const UserId player = peer.PlayerProfile.UserId;
    Account* account = turn.Find(player);
    if (!account || !turn.IsOnline(player)) continue;
    if (const auto finished = TaskEvents::OfMatchResult(result, player)) {
      CountTask(turn, *account, TaskType::CompletePvPMatches, *finished);
    }
    if (const auto spells = TaskEvents::OfSpellsInMatch(result, player)) {
      CountTask(turn, *account, TaskType::UseSpell, *spells);
    }
  }
}

MatchResultLobbyEvent Lobby::Result() const {
  const auto placeAtFinish = [this](const Racer& racer) {
    return std::ranges::find(_finishers, racer.Id);
  };
  std::vector<Racer> ranked = _racers;
  std::ranges::sort(ranked, [&](const Racer& first, const Racer& second) {
    if (!first.FinishTime && !second.FinishTime) return IsAhead(first, second);
    return placeAtFinish(first) < placeAtFinish(second);
  });

  MatchResultLobbyEvent result(_id);
  for (const Racer& racer : ranked) {
    const TimeSpan duration = racer.FinishTime.value_or(TimeLimit);
    result.Rankings.push_back(racer.Id);
    result.Durations.push_back(duration.Ticks() / TimeSpan::TicksPerMillisecond);
    result.DeathCounts.push_back(racer.Deaths);
    result.SpellUseCounts.push_back(racer.SpellsUsed);
    result.SpellTargetCounts.push_back(racer.TimesTargeted);
  }
  return result;
}

}  // namespace zubo::backend
