// What a lobby tells its members. The constructors that take values set the action.
#pragma once

#include "models/enums/campaign_enums.h"
#include "models/enums/spell_enums.h"
#include "models/lobby/lobby_summary.h"
#include "models/lobby/player_snapshot.h"

namespace zubo {

// The head of every event, and by itself the news that a racer has left or finished.
struct LobbyEvent {
  zubo::LobbyAction LobbyAction{};
  std::int64_t LobbyId = 0;
  // The racer concerned; zero when it is the whole lobby.
  std::int64_t UserId = 0;

  void Fields(Wire& wire);
};

struct PlayerJoinedLobbyEvent : LobbyEvent {
  zubo::LobbyPeerSummary LobbyPeerSummary;

  PlayerJoinedLobbyEvent() = default;
  PlayerJoinedLobbyEvent(std::int64_t lobbyId, const zubo::LobbyPeerSummary& peer);

  void Fields(Wire& wire);
};

struct BotJoinedLobbyEvent : PlayerJoinedLobbyEvent {
  BotJoinedLobbyEvent() = default;
  BotJoinedLobbyEvent(std::int64_t lobbyId, const zubo::LobbyPeerSummary& bot);
};

// The head of the events of a party's race. It adds nothing to what every event has.
struct PartyLobbyEvent : LobbyEvent {};

struct PartyLobbyStateChangedEvent : LobbyEvent {
  PartyLobbyState LobbyState{};

  PartyLobbyStateChangedEvent() = default;
  PartyLobbyStateChangedEvent(std::int64_t lobbyId, PartyLobbyState lobbyState);

  void Fields(Wire& wire);
};

struct MatchmakingEstimatedTimeEvent : PartyLobbyEvent {
  std::uint8_t EstimatedTime = 0;

  MatchmakingEstimatedTimeEvent() = default;
  MatchmakingEstimatedTimeEvent(std::int64_t lobbyId, std::uint8_t estimatedTime);

  void Fields(Wire& wire);
};

struct EmotionSentPartyLobbyEvent : PartyLobbyEvent {
  zubo::EmotionType EmotionType{};

  EmotionSentPartyLobbyEvent() = default;
  EmotionSentPartyLobbyEvent(std::int64_t lobbyId, std::int64_t userId,
                             zubo::EmotionType emotionType);

  void Fields(Wire& wire);
};

struct MatchTimerStartedPartyLobbyEvent : PartyLobbyEvent {
  DateTime MatchTimeoutDate;

  MatchTimerStartedPartyLobbyEvent() = default;
  MatchTimerStartedPartyLobbyEvent(std::int64_t lobbyId, DateTime matchTimeoutDate);

  void Fields(Wire& wire);
};

struct UpdatePlayersPartyLobbyEvent : PartyLobbyEvent {
  PlayerSnapshotMap Snapshots;

  UpdatePlayersPartyLobbyEvent() = default;
  UpdatePlayersPartyLobbyEvent(std::int64_t lobbyId, PlayerSnapshotMap snapshots);

  void Fields(Wire& wire);
};

// `UserId` is the caster.
struct SpellUsedPartyLobbyEvent : PartyLobbyEvent {
  SpellId Spell{};
  std::vector<std::int64_t> AffectedPlayers;

  SpellUsedPartyLobbyEvent() = default;
  SpellUsedPartyLobbyEvent(std::int64_t lobbyId, std::int64_t userId, SpellId spell,
                           std::vector<std::int64_t> affectedPlayers);

  void Fields(Wire& wire);
};

struct SpellCollectedFromBoxEvent : LobbyEvent {
  SpellId Spell{};
  std::uint8_t SpellBoxIndex = 0;

  SpellCollectedFromBoxEvent() = default;
  SpellCollectedFromBoxEvent(std::int64_t lobbyId, std::int64_t userId, SpellId spell,
                             std::uint8_t spellBoxIndex);

  void Fields(Wire& wire);
};

// A box appears at a new position.
struct SendSpellBoxIndexEvent : PartyLobbyEvent {
  std::uint8_t NewIndex = 0;

  SendSpellBoxIndexEvent() = default;
  SendSpellBoxIndexEvent(std::int64_t lobbyId, std::uint8_t newIndex);

  void Fields(Wire& wire);
};

struct APlayerDiedPartyLobbyEvent : PartyLobbyEvent {
  zubo::DeathReason DeathReason{};

  APlayerDiedPartyLobbyEvent() = default;
  APlayerDiedPartyLobbyEvent(std::int64_t lobbyId, std::int64_t userId,
                             zubo::DeathReason deathReason);

  void Fields(Wire& wire);
};

// The lists are meant to be parallel, but a peer may send them in different lengths.
struct MatchResultLobbyEvent : PartyLobbyEvent {
  // User ids, the winner first.
  std::vector<std::int64_t> Rankings;
  // Milliseconds.
  std::vector<std::int64_t> Durations;
  std::vector<std::int16_t> DeathCounts;
  std::vector<std::int16_t> SpellUseCounts;
  std::vector<std::int16_t> SpellTargetCounts;

  MatchResultLobbyEvent() = default;
  explicit MatchResultLobbyEvent(std::int64_t lobbyId);

  void Fields(Wire& wire);
};

}  // namespace zubo
