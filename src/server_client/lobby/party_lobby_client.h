// The lobby client of a party or an online race: it sends what this client's racers do, and tells
// of what the others do.
#pragma once

#include <vector>

#include "models/catalogue/spell.h"
#include "models/lobby/lobby_events.h"
#include "models/lobby/lobby_requests.h"
#include "server_client/lobby/lobby_client.h"

namespace zubo {

// Make it with `std::make_shared`. A `userId` names the racer concerned: in a request, that is the
// player or a bot that this client drives.
class PartyLobbyClient final : public LobbyClient {
 public:
  static inline Event<int64_t, EmotionType> EmotionReceived;
  // The caster, the spell, and those whom it hits.
  static inline Event<int64_t, const Spell&, const std::vector<int64_t>&> SpellUsed;
  // The collector, the box and what was in it.
  static inline Event<int64_t, uint8_t, const Spell&> SpellCollected;
  static inline Event<uint8_t> BoxIndexReceived;
  static inline Event<uint8_t> EstimatedMatchmakingTimeSet;
  static inline Event<const PlayerSnapshotMap&> PlayerSnapshotsReceived;
  // A death of another client's racer: the lobby does not tell a client of its own racers' deaths.
  static inline Event<int64_t, DeathReason> PlayerDied;
  // A death of a racer that this client drives, as it is reported to the lobby.
  static inline Event<int64_t, DeathReason> DeathReported;
  static inline Event<int64_t> PlayerFinishedMatch;
  static inline Event<const MatchResultLobbyEvent&> MatchResultReceived;
  // With the time at which the match ends.
  static inline Event<DateTime> MatchTimerStarted;

  explicit PartyLobbyClient(std::shared_ptr<PartyLobbySummary> summary)
      : LobbyClient(std::move(summary)) {}

  // The host drives the bots.
  bool IsHost() const;

  void ReadyForSpellChoosing();
  void ChooseSpells(const std::vector<SpellId>& spells);
  void SendEmotion(EmotionType emotionType, int64_t userId);
  void UseSpell(SpellId spell, int64_t userId);
  void CollectSpellBox(uint8_t index, int64_t userId);
  void Died(int64_t userId, DeathReason deathReason);
  void FinishMatch(int64_t userId);
  // Unlike the others, it is lost when it cannot be sent.
  void SendSnapshot(const PlayerSnapshotMap& playerSnapshots);

  // Takes one card from the cached account.
  void UseSpellCard(SpellId spellId);

 private:
  void OnLobbyEventReceived(LobbyAction action, NetworkMessage& message) override;
  void OnSpellUsed(const SpellUsedPartyLobbyEvent& event);
  void OnSpellCollected(const SpellCollectedFromBoxEvent& event);
  void OnBoxIndexReceived(const SendSpellBoxIndexEvent& event);
  void OnPlayerFinishedMatchReceived(const LobbyEvent& event);
  void RemoveBoxIndex(uint8_t index);

  const QenLog _partyLog{"PartyLobbyClient", DebugLevels::Warning};
  // Kept from one send to the next, so that the snapshots' entries are reused.
  SendPlayerSnapshotPartyLobbyRequest _snapshotRequest{0, 0, {}};
};

}  // namespace zubo
