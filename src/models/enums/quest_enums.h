// The quests and achievements, and the kinds of task that they count.
#pragma once

#include <cstdint>

namespace zubo {

// Sorts the things a player can do into kinds of task, and gives quests, achievements and their
// finer events numbers of one byte each. Zero is not a member here, so a value-initialised
// TaskType matches no case. The enums are scoped, so the member LevelEvents and the type
// LevelEvents further down don't clash.
enum class TaskType : std::uint8_t {
  CollectStars = 1,
  CompletePvPMatches = 2,
  JoinPvPWithFriends = 3,
  InviteFriends = 4,
  CompleteCampaignLevel = 5,
  LevelUp = 6,
  UseSpell = 7,
  Die = 8,
  CollectBananas = 9,
  BuyEquipment = 10,
  WatchAds = 11,
  LevelEvents = 12,
  LobbyEvents = 13,
  UserEvents = 14,
  SpendResource = 15,
};

enum class QuestCategory : std::uint8_t {
  None = 0,
  Campaign = 1,
  PvP = 2,
  Social = 3,
  Misc = 4,
};

// The name keys the quest's icon and texts. `Daily` stands for the whole daily set.
enum class QuestId : std::uint8_t {
  // Many names recur in AchievementId under other numbers: LevelUp is 3 here and 1 there, Die is
  // 31 here and 22 there. Casting one to the other would therefore pick a wrong entry.
  None = 0,
  CollectAllStars = 1,
  CompleteCampaignLevels = 2,
  LevelUp = 3,
  UsePowerUps = 4,
  CollectBanana = 5,
  DoubleRewards = 6,
  CompleteCampWODying = 7,
  CompletePvP1st = 10,
  CompletePvP2nd = 11,
  FinishPvPUnder60sec = 12,
  FinishPvPWODying = 13,
  FinishPvPWOSpellUse = 14,
  FinishPvPWOSpellTarget = 15,
  CastSpellsSingleMatch = 16,
  OpenCardPack = 17,
  HaveFriends = 20,
  JoinPvPWFriends = 21,
  InviteFriendsToGame = 22,
  InvitePlayersToBeFriends = 23,
  FollowFacebook = 24,
  SendEmoji = 25,
  Die = 31,
  DieInSingleLevel = 32,
  DrownInRiver = 33,
  HitRocksSwamp = 34,
  BurnFlamesVolcano = 35,
  TouchedBatsHorror = 36,
  SmashedRocksTemple = 37,
  CompletePvP4th = 38,
  Daily = 51,
};

// The name keys the achievement's icon and texts.
enum class AchievementId : std::uint8_t {
  // The numbers leave gaps, so a loop over them has to expect values that are no member, such as 2
  // to 5.
  None = 0,
  LevelUp = 1,
  CollectStarsRiver = 6,
  CollectStarsSwamp = 7,
  CollectStarsVolcano = 8,
  CollectStarsHorror = 9,
  CollectStarsTemple = 10,
  DieInSingleLevel = 21,
  Die = 22,
  CompleteCampWODying = 23,
  CollectBanana = 26,
  UsePowerUps = 40,
  CompletePvP4th = 51,
  CompletePvP2nd = 52,
  CompletePvP1st = 53,
  FinishPvPUnder60sec = 57,
  FinishPvPWODying = 58,
  FinishPvPWOSpellUse = 59,
  FinishPvPWOSpellTarget = 60,
  CastSpellsSingleMatch = 70,
  CastSpellsCommon = 71,
  CastSpellsRare = 72,
  CastSpellsEpic = 73,
  OpenCardPack = 80,
  CollectSpellCommon = 81,
  CollectSpellRare = 82,
  CollectSpellEpic = 83,
  JoinPvPWFriends = 90,
  HaveFriends = 92,
  PartyInvCancelledByOthers = 93,
  SendEmoji = 100,
  DoubleRewards = 110,
  SpendBanana = 111,
  SpendCrystal = 112,
  FirstInLeaderboard = 120,
  TopTenInLeaderboard = 121,
};

// Zero is a real choice here, not a missing one.
enum class InvitationTaskType : std::uint8_t {
  All = 0,
  Absolute = 1,
  Incremental = 2,
  Declined = 3,
  SelfDecline = 4,
};

enum class LevelEvents : std::uint8_t {
  None = 0,
  CollectSpells = 1,
};

enum class LobbyEventType : std::uint8_t {
  EmotionSent = 0,
};

// Without a None, a value-initialised resource reads as Banana.
enum class ResourceType : std::uint8_t {
  Banana = 0,
  Crystal = 1,
};

// Zero stands for DoubleEarnings, so it can't be used to mean that there was no event.
enum class UserEventTypes : std::uint8_t {
  DoubleEarnings = 0,
  LeaderboardRanking = 1,
  OpenCardPack = 2,
};

}  // namespace zubo
