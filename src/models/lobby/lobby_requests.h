// What a client sends to its lobby. The constructors that take values set the action.
#pragma once

#include "models/enums/campaign_enums.h"
#include "models/enums/lobby_enums.h"
#include "models/enums/spell_enums.h"
#include "models/lobby/player_snapshot.h"

namespace zubo {

// The head of every request, and by itself the request to leave.
struct LobbyRequest {
  zubo::LobbyAction LobbyAction{};
  std::int64_t LobbyId = 0;

  void Fields(Wire& wire);
};

// By itself, the request that says a racer is ready to choose spells.
struct PartyLobbyRequest : LobbyRequest {
  // The racer concerned: the sender, or a bot that the sender drives.
  std::int64_t PeerId = 0;

  void Fields(Wire& wire);
};

struct SendEmotionPartyLobbyRequest : PartyLobbyRequest {
  zubo::EmotionType EmotionType{};

  SendEmotionPartyLobbyRequest() = default;
  SendEmotionPartyLobbyRequest(std::int64_t lobbyId, std::int64_t peerId,
                               zubo::EmotionType emotionType);

  void Fields(Wire& wire);
};

// One snapshot for each racer that the sender drives.
struct SendPlayerSnapshotPartyLobbyRequest : PartyLobbyRequest {
  PlayerSnapshotMap PlayerSnapshots;

  SendPlayerSnapshotPartyLobbyRequest() = default;
  SendPlayerSnapshotPartyLobbyRequest(std::int64_t lobbyId, std::int64_t peerId,
                                      PlayerSnapshotMap playerSnapshots);

  void Fields(Wire& wire);
};

struct ChooseSpellsPartyLobbyRequest : PartyLobbyRequest {
  std::vector<SpellId> Spells;

  ChooseSpellsPartyLobbyRequest() = default;
  ChooseSpellsPartyLobbyRequest(std::int64_t lobbyId, std::int64_t peerId,
                                std::vector<SpellId> spells);

  void Fields(Wire& wire);
};

struct UseSpellPartyLobbyRequest : PartyLobbyRequest {
  SpellId Id{};

  UseSpellPartyLobbyRequest() = default;
  UseSpellPartyLobbyRequest(std::int64_t lobbyId, std::int64_t peerId, SpellId id);

  void Fields(Wire& wire);
};

struct SendPlayerDiedPartyLobbyRequest : PartyLobbyRequest {
  zubo::DeathReason DeathReason{};

  SendPlayerDiedPartyLobbyRequest() = default;
  SendPlayerDiedPartyLobbyRequest(std::int64_t lobbyId, std::int64_t peerId,
                                  zubo::DeathReason deathReason);

  void Fields(Wire& wire);
};

struct FinishMatchPartyLobbyRequest : PartyLobbyRequest {
  FinishMatchPartyLobbyRequest() = default;
  FinishMatchPartyLobbyRequest(std::int64_t lobbyId, std::int64_t peerId);
};

struct CollectSpellBoxPartyLobbyRequest : PartyLobbyRequest {
  std::uint8_t BoxIndex = 0;

  CollectSpellBoxPartyLobbyRequest() = default;
  CollectSpellBoxPartyLobbyRequest(std::int64_t lobbyId, std::int64_t peerId,
                                   std::uint8_t boxIndex);

  void Fields(Wire& wire);
};

}  // namespace zubo
