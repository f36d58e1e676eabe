/*
 * Turns the racers' actions into lobby requests, and the lobby's events into changes of the
 * summary and static events. All requests leave under the one type `LobbyRequest`; what comes back
 * arrives through the base class as lobby events, told apart by their action. Actions not known
 * here go back to the base class, which keeps the member list. Spells used or collected by the
 * local player also change the cached account's cards.
 */
#include "server_client/lobby/party_lobby_client.h"

#include "models/account/account_ledger.h"
#include "models/lobby/lobby_requests.h"
#include "models/messages/message_types.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/reply.h"

namespace zubo {
namespace {

// Read afresh on each call, so it follows a change of the cached profile.
int64_t LocalUserId() { return Client::PlayerProfile.UserId; }

// For requests that should go through the game client's normal `Send`; snapshots take another way.
// Needs a game client.
template <WireRecord Request>
void Send(const Request& request) {
  Client::Game()->Send(ClientGameOps::LobbyRequest, request);
}

}  // namespace

// The host is the first peer in the list, so the role moves on when the base class removes that
// peer. With peers 7 and 9, user 9 is not the host until 7 has left.
bool PartyLobbyClient::IsHost() const {
  const auto& peers = LobbySummary->LobbyPeers;
  // An empty list counts as being the host. The test must come first, since `front()` on an empty
  // vector is undefined.
  return peers.empty() || peers.front().PlayerProfile.UserId == LocalUserId();
}

// This and `ChooseSpells` speak for the local player. The requests that take a `userId` can speak
// for a bot as well.
void PartyLobbyClient::ReadyForSpellChoosing() {
  Send(PartyLobbyRequest{{LobbyAction::ReadyForSpellChoosing, LobbySummary->LobbyId},
                         LocalUserId()});
}

void PartyLobbyClient::ChooseSpells(const std::vector<SpellId>& spells) {
  Send(ChooseSpellsPartyLobbyRequest(LobbySummary->LobbyId, LocalUserId(), spells));
}

void PartyLobbyClient::SendEmotion(EmotionType emotionType, int64_t userId) {
  Send(SendEmotionPartyLobbyRequest(LobbySummary->LobbyId, userId, emotionType));
}

void PartyLobbyClient::UseSpell(SpellId spell, int64_t userId) {
  Send(UseSpellPartyLobbyRequest(LobbySummary->LobbyId, userId, spell));
}

void PartyLobbyClient::CollectSpellBox(uint8_t index, int64_t userId) {
  Send(CollectSpellBoxPartyLobbyRequest(LobbySummary->LobbyId, userId, index));
}

void PartyLobbyClient::Died(int64_t userId, DeathReason deathReason) {
  Send(SendPlayerDiedPartyLobbyRequest(LobbySummary->LobbyId, userId, deathReason));
  // Raised at once, without waiting for the lobby, as the lobby sends no `PlayerDied` for this
  // client's own racers.
  DeathReported.Raise(userId, deathReason);
}

void PartyLobbyClient::FinishMatch(int64_t userId) {
  Send(FinishMatchPartyLobbyRequest(LobbySummary->LobbyId, userId));
}

void PartyLobbyClient::SendSnapshot(const PlayerSnapshotMap& playerSnapshots) {
  // The request is a member that starts with zero ids, so both ids are filled in before each send
  // and follow a change of lobby or user.
  _snapshotRequest.LobbyId = LobbySummary->LobbyId;
  _snapshotRequest.PeerId = LocalUserId();
  _snapshotRequest.PlayerSnapshots = playerSnapshots;
  Client::Game()->SendPosition(ClientGameOps::LobbyRequest, _snapshotRequest);
}

// Changes nothing and only warns if the card is not in the account or if the ledger refuses
// because none is left.
void PartyLobbyClient::UseSpellCard(SpellId spellId) {
  if (!Client::AccountInfo.SpellCards.Contains(spellId)) {
    _partyLog.Warning("User does NOT own used spell");
  } else if (!Client::Ledger().UseSpellCard(spellId)) {
    _partyLog.Warning(fmt::format("User {} count is ZERO!", spellId));
  }
}

// Each case decodes its own event type. If the message cannot be read, nothing is raised and the
// summary stays unchanged.
void PartyLobbyClient::OnLobbyEventReceived(LobbyAction action, NetworkMessage& message) {
  switch (action) {
    case LobbyAction::SendEmotion:
      if (const auto event = ReadMessage<EmotionSentPartyLobbyEvent>(message)) {
        EmotionReceived.Raise(event->UserId, event->EmotionType);
      }
      break;
    case LobbyAction::UseSpell:
      if (const auto event = ReadMessage<SpellUsedPartyLobbyEvent>(message)) OnSpellUsed(*event);
      break;
    case LobbyAction::PlayerFinishedMatch:
      if (const auto event = ReadMessage<LobbyEvent>(message)) {
        OnPlayerFinishedMatchReceived(*event);
      }
      break;
    case LobbyAction::SendMatchResult:
      if (const auto event = ReadMessage<MatchResultLobbyEvent>(message)) {
        // Subscribers get a reference to a local object that is gone after this case, so they must
        // copy what they want to keep. The same holds for the snapshots below.
        MatchResultReceived.Raise(*event);
      }
      break;
    case LobbyAction::MatchTimerStarted:
      if (const auto event = ReadMessage<MatchTimerStartedPartyLobbyEvent>(message)) {
        MatchTimerStarted.Raise(event->MatchTimeoutDate);
      }
      break;
    case LobbyAction::SpellCollected:
      if (const auto event = ReadMessage<SpellCollectedFromBoxEvent>(message)) {
        OnSpellCollected(*event);
      }
      break;
    case LobbyAction::SendSpellBoxIndex:
      if (const auto event = ReadMessage<SendSpellBoxIndexEvent>(message)) {
        OnBoxIndexReceived(*event);
      }
      break;
    case LobbyAction::UpdatePlayers:
      if (const auto event = ReadMessage<UpdatePlayersPartyLobbyEvent>(message)) {
        PlayerSnapshotsReceived.Raise(event->Snapshots);
      }
      break;
    case LobbyAction::APlayerDied:
      if (const auto event = ReadMessage<APlayerDiedPartyLobbyEvent>(message)) {
        PlayerDied.Raise(event->UserId, event->DeathReason);
      }
      break;
    case LobbyAction::MatchmakingEstimatedTime:
      if (const auto event = ReadMessage<MatchmakingEstimatedTimeEvent>(message)) {
        EstimatedMatchmakingTimeSet.Raise(event->EstimatedTime);
      }
      break;
    // Joins, leaves and status changes are handled in the base class; without this call the member
    // list would go stale.
    default: LobbyClient::OnLobbyEventReceived(action, message);
  }
}

// A spell that the catalogue does not know is ignored altogether: no card is taken and no event
// raised.
void PartyLobbyClient::OnSpellUsed(const SpellUsedPartyLobbyEvent& event) {
  const Spell* spell = Client::GameConfig.Spells.Find(event.Spell);
  if (!spell) return;
  // Only the local player pays with a card; a bot's spell takes none, even if this client drives
  // the bot. The card is gone before `SpellUsed` is raised, so subscribers see the new count.
  if (event.UserId == LocalUserId()) UseSpellCard(event.Spell);
  SpellUsed.Raise(event.UserId, *spell, event.AffectedPlayers);
}

void PartyLobbyClient::OnSpellCollected(const SpellCollectedFromBoxEvent& event) {
  // Other racers' finds do not touch the cached account.
  if (event.UserId == LocalUserId()) Client::Game()->AddSpellCard(event.Spell, false, 1);
  const Spell* spell = Client::GameConfig.Spells.Find(event.Spell);
  if (!spell) return;
  // Done before the event, so subscribers find the summary already updated.
  RemoveBoxIndex(event.SpellBoxIndex);
  SpellCollected.Raise(event.UserId, event.SpellBoxIndex, *spell);
}

void PartyLobbyClient::OnBoxIndexReceived(const SendSpellBoxIndexEvent& event) {
  RemoveBoxIndex(event.NewIndex);
  BoxIndexReceived.Raise(event.NewIndex);
}

// Erases the first match, and does nothing if the index is absent. From 2, 5, 5, removing 5 leaves
// 2, 5, and removing 3 changes nothing.
void PartyLobbyClient::RemoveBoxIndex(uint8_t index) {
  auto& boxes = LobbySummary->BoxIndexes;
  if (const auto box = std::ranges::find(boxes, index); box != boxes.end()) boxes.erase(box);
}

// `FinishedPlayers` gets each id once, in order of arrival. A repeat is logged and not stored, but
// `PlayerFinishedMatch` is raised for it too, so subscribers must cope with the same id twice.
void PartyLobbyClient::OnPlayerFinishedMatchReceived(const LobbyEvent& event) {
  auto& finished = LobbySummary->FinishedPlayers;
  if (std::ranges::count(finished, event.UserId) != 0) {
    _partyLog.Error(fmt::format("Duplicate finished match event for {}", event.UserId),
                    "OnPlayerFinishedMatchReceived");
  } else {
    finished.push_back(event.UserId);
  }
  PlayerFinishedMatch.Raise(event.UserId);
}

}  // namespace zubo
