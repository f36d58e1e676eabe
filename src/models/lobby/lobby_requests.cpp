/*
 * Sets the action of each client request and the order in which its fields travel. The
 * constructors fill the inherited head (action, lobby id, racer id) and then their own value.
 * Where a request has a body, its Fields runs the base's first, so the head leads. Fields is not
 * virtual, so call it on the concrete type: through a reference to a base, the body would be left
 * out.
 */
#include "models/lobby/lobby_requests.h"

#include <utility>

#include "models/wire/field_forms.h"

namespace zubo {

void LobbyRequest::Fields(Wire& wire) { wire(LobbyAction, LobbyId); }

void PartyLobbyRequest::Fields(Wire& wire) {
  LobbyRequest::Fields(wire);
  wire(PeerId);
}

// The nested braces fill the bases as aggregates: the inner pair sets LobbyRequest, the outer one
// adds PeerId. Declaring a constructor in either base would stop it being an aggregate.
SendEmotionPartyLobbyRequest::SendEmotionPartyLobbyRequest(std::int64_t lobbyId,
                                                           std::int64_t peerId,
                                                           zubo::EmotionType emotionType)
    : PartyLobbyRequest{{LobbyAction::SendEmotion, lobbyId}, peerId}, EmotionType(emotionType) {}

void SendEmotionPartyLobbyRequest::Fields(Wire& wire) {
  PartyLobbyRequest::Fields(wire);
  // The cast fixes the emotion at one byte, whatever the enum's own width.
  wire(As<std::uint8_t>(EmotionType));
}

// The map is taken by value and moved into place, so a caller that passes a temporary pays for no
// copy.
SendPlayerSnapshotPartyLobbyRequest::SendPlayerSnapshotPartyLobbyRequest(
    std::int64_t lobbyId, std::int64_t peerId, PlayerSnapshotMap playerSnapshots)
    : PartyLobbyRequest{{LobbyAction::SendPlayerSnapshot, lobbyId}, peerId},
      PlayerSnapshots(std::move(playerSnapshots)) {}

void SendPlayerSnapshotPartyLobbyRequest::Fields(Wire& wire) {
  PartyLobbyRequest::Fields(wire);
  wire(PlayerSnapshots);
}

ChooseSpellsPartyLobbyRequest::ChooseSpellsPartyLobbyRequest(std::int64_t lobbyId,
                                                             std::int64_t peerId,
                                                             std::vector<SpellId> spells)
    : PartyLobbyRequest{{LobbyAction::ChooseSpells, lobbyId}, peerId}, Spells(std::move(spells)) {}

void ChooseSpellsPartyLobbyRequest::Fields(Wire& wire) {
  PartyLobbyRequest::Fields(wire);
  wire(Spells);
}

UseSpellPartyLobbyRequest::UseSpellPartyLobbyRequest(std::int64_t lobbyId, std::int64_t peerId,
                                                     SpellId id)
    : PartyLobbyRequest{{LobbyAction::UseSpell, lobbyId}, peerId}, Id(id) {}

void UseSpellPartyLobbyRequest::Fields(Wire& wire) {
  PartyLobbyRequest::Fields(wire);
  wire(Id);
}

SendPlayerDiedPartyLobbyRequest::SendPlayerDiedPartyLobbyRequest(std::int64_t lobbyId,
                                                                 std::int64_t peerId,
                                                                 zubo::DeathReason deathReason)
    : PartyLobbyRequest{{LobbyAction::Died, lobbyId}, peerId}, DeathReason(deathReason) {}

void SendPlayerDiedPartyLobbyRequest::Fields(Wire& wire) {
  PartyLobbyRequest::Fields(wire);
  wire(As<std::uint8_t>(DeathReason));
}

// With no Fields of its own, this request sends just the head, and its action alone tells it from
// the other requests that have no body.
FinishMatchPartyLobbyRequest::FinishMatchPartyLobbyRequest(std::int64_t lobbyId,
                                                           std::int64_t peerId)
    : PartyLobbyRequest{{LobbyAction::FinishMatch, lobbyId}, peerId} {}

CollectSpellBoxPartyLobbyRequest::CollectSpellBoxPartyLobbyRequest(std::int64_t lobbyId,
                                                                   std::int64_t peerId,
                                                                   std::uint8_t boxIndex)
    : PartyLobbyRequest{{LobbyAction::CollectSpellBox, lobbyId}, peerId}, BoxIndex(boxIndex) {}

void CollectSpellBoxPartyLobbyRequest::Fields(Wire& wire) {
  PartyLobbyRequest::Fields(wire);
  wire(BoxIndex);
}

}  // namespace zubo
