// The vocabulary of a lobby: its messages, its states and the racers' emotions.
#pragma once

#include <cstdint>

namespace zubo {

// The first byte of every lobby message; it says which record the body holds.
enum class LobbyAction : std::uint8_t {
  AddPlayerToLobby = 1,
  AddBotToLobby = 2,
  RemovePlayerFromLobby = 10,
  ChangeLobbyStatus = 20,
  SendEmotion = 110,
  SendPlayerSnapshot = 111,
  ReadyForSpellChoosing = 120,
  ChooseSpells = 130,
  UseSpell = 131,
  Died = 132,
  FinishMatch = 140,
  PlayerFinishedMatch = 141,
  SendMatchResult = 151,
  MatchTimerStarted = 152,
  CollectSpellBox = 161,
  SpellCollected = 162,
  SendSpellBoxIndex = 163,
  UpdatePlayers = 171,
  APlayerDied = 172,
  MatchmakingEstimatedTime = 173,
};

// Later states have higher values.
enum class PartyLobbyState : std::uint8_t {
  InvitingParty = 1,
  Matchmaking = 10,
  ReadyForChoosingSpells = 30,
  ChoosingSpells = 31,
  Playing = 40,
  Finished = 50,
};

// It travels as one byte.
enum class EmotionType : std::int32_t {
  None = 0,
  Bored = 1,
  Confused = 2,
  Crying = 3,
  Dance = 4,
  Determined = 5,
  Frightened = 6,
  Hello = 7,
  KissFace = 8,
  Laugh = 9,
  Mad = 10,
  Scary = 11,
  TongueOut = 12,
};

}  // namespace zubo
