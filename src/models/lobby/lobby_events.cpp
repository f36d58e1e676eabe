/*
 * Builds the events of a lobby and lists the fields that each one puts on the wire. A constructor
 * fills the common header with the action, the lobby and, where one is concerned, the user; Fields
 * then passes the header before the event's own data. That order is the message format, so both
 * ends have to agree on it.
 */
#include "models/lobby/lobby_events.h"

#include <utility>

#include "models/wire/field_forms.h"

namespace zubo {

// The action goes first because the first byte tells which record follows.
void LobbyEvent::Fields(Wire& wire) { wire(LobbyAction, LobbyId, UserId); }

// The header's user is the joining peer, taken from its profile. The parameter's type needs zubo::
// because the member of the same name hides it inside the class.
PlayerJoinedLobbyEvent::PlayerJoinedLobbyEvent(std::int64_t lobbyId,
                                               const zubo::LobbyPeerSummary& peer)
    : LobbyEvent{LobbyAction::AddPlayerToLobby, lobbyId, peer.PlayerProfile.UserId},
      LobbyPeerSummary(peer) {}

void PlayerJoinedLobbyEvent::Fields(Wire& wire) {
  LobbyEvent::Fields(wire);
  wire(LobbyPeerSummary);
}

BotJoinedLobbyEvent::BotJoinedLobbyEvent(std::int64_t lobbyId, const zubo::LobbyPeerSummary& bot)
    : PlayerJoinedLobbyEvent(lobbyId, bot) {
  // The base constructor has already set AddPlayerToLobby, so the action is replaced here. On the
  // left is the member; before the :: only a type or namespace is looked up, so the right side
  // finds the enum.
  LobbyAction = LobbyAction::AddBotToLobby;
}

// The change concerns the whole lobby, so no user is given and UserId keeps its default.
PartyLobbyStateChangedEvent::PartyLobbyStateChangedEvent(std::int64_t lobbyId,
                                                         PartyLobbyState lobbyState)
    : LobbyEvent{LobbyAction::ChangeLobbyStatus, lobbyId}, LobbyState(lobbyState) {}

void PartyLobbyStateChangedEvent::Fields(Wire& wire) {
  LobbyEvent::Fields(wire);
  wire(LobbyState);
}

// The inner braces fill the common header within PartyLobbyEvent. The time has to fit one byte, so
// 255 is the most it can say.
MatchmakingEstimatedTimeEvent::MatchmakingEstimatedTimeEvent(std::int64_t lobbyId,
                                                             std::uint8_t estimatedTime)
    : PartyLobbyEvent{{LobbyAction::MatchmakingEstimatedTime, lobbyId}},
      EstimatedTime(estimatedTime) {}

void MatchmakingEstimatedTimeEvent::Fields(Wire& wire) {
  PartyLobbyEvent::Fields(wire);
  wire(EstimatedTime);
}

EmotionSentPartyLobbyEvent::EmotionSentPartyLobbyEvent(std::int64_t lobbyId, std::int64_t userId,
                                                       zubo::EmotionType emotionType)
    : PartyLobbyEvent{{LobbyAction::SendEmotion, lobbyId, userId}}, EmotionType(emotionType) {}

void EmotionSentPartyLobbyEvent::Fields(Wire& wire) {
  PartyLobbyEvent::Fields(wire);
  // The enum is 32 bits wide in memory but travels as one byte, so its values have to stay within
  // 0 to 255.
  wire(As<std::uint8_t>(EmotionType));
}

MatchTimerStartedPartyLobbyEvent::MatchTimerStartedPartyLobbyEvent(std::int64_t lobbyId,
                                                                   DateTime matchTimeoutDate)
    : PartyLobbyEvent{{LobbyAction::MatchTimerStarted, lobbyId}},
      MatchTimeoutDate(matchTimeoutDate) {}

void MatchTimerStartedPartyLobbyEvent::Fields(Wire& wire) {
  PartyLobbyEvent::Fields(wire);
  wire(MatchTimeoutDate);
}

// The map is taken by value and moved in, so a caller that gives up its own map pays for no copy.
UpdatePlayersPartyLobbyEvent::UpdatePlayersPartyLobbyEvent(std::int64_t lobbyId,
                                                           PlayerSnapshotMap snapshots)
    : PartyLobbyEvent{{LobbyAction::UpdatePlayers, lobbyId}}, Snapshots(std::move(snapshots)) {}

void UpdatePlayersPartyLobbyEvent::Fields(Wire& wire) {
  PartyLobbyEvent::Fields(wire);
  wire(Snapshots);
}

SpellUsedPartyLobbyEvent::SpellUsedPartyLobbyEvent(std::int64_t lobbyId, std::int64_t userId,
                                                   SpellId spell,
                                                   std::vector<std::int64_t> affectedPlayers)
    : PartyLobbyEvent{{LobbyAction::UseSpell, lobbyId, userId}},
      Spell(spell),
      AffectedPlayers(std::move(affectedPlayers)) {}

void SpellUsedPartyLobbyEvent::Fields(Wire& wire) {
  PartyLobbyEvent::Fields(wire);
  // The caster is already in the header as UserId; the list holds the players that the spell
  // affects.
  wire(Spell, AffectedPlayers);
}

SpellCollectedFromBoxEvent::SpellCollectedFromBoxEvent(std::int64_t lobbyId, std::int64_t userId,
                                                       SpellId spell, std::uint8_t spellBoxIndex)
    : LobbyEvent{LobbyAction::SpellCollected, lobbyId, userId},
      Spell(spell),
      SpellBoxIndex(spellBoxIndex) {}

void SpellCollectedFromBoxEvent::Fields(Wire& wire) {
  LobbyEvent::Fields(wire);
  wire(Spell, SpellBoxIndex);
}

SendSpellBoxIndexEvent::SendSpellBoxIndexEvent(std::int64_t lobbyId, std::uint8_t newIndex)
    : PartyLobbyEvent{{LobbyAction::SendSpellBoxIndex, lobbyId}}, NewIndex(newIndex) {}

void SendSpellBoxIndexEvent::Fields(Wire& wire) {
  PartyLobbyEvent::Fields(wire);
  wire(NewIndex);
}

APlayerDiedPartyLobbyEvent::APlayerDiedPartyLobbyEvent(std::int64_t lobbyId, std::int64_t userId,
                                                       zubo::DeathReason deathReason)
    : PartyLobbyEvent{{LobbyAction::APlayerDied, lobbyId, userId}}, DeathReason(deathReason) {}

void APlayerDiedPartyLobbyEvent::Fields(Wire& wire) {
  PartyLobbyEvent::Fields(wire);
  // Narrowed to one byte like the emotion, since this enum is 32 bits wide too.
  wire(As<std::uint8_t>(DeathReason));
}

// Only the header is set here; the rankings and counts have to be filled in afterwards.
MatchResultLobbyEvent::MatchResultLobbyEvent(std::int64_t lobbyId)
    : PartyLobbyEvent{{LobbyAction::SendMatchResult, lobbyId}} {}

void MatchResultLobbyEvent::Fields(Wire& wire) {
  PartyLobbyEvent::Fields(wire);
  wire(Rankings, Durations, DeathCounts, SpellUseCounts, SpellTargetCounts);
}

}  // namespace zubo
