// The server's whole tuning of the game: the catalogues and the scalar settings.
#pragma once

#include <string_view>

#include "models/catalogue/equipment.h"
#include "models/catalogue/league.h"
#include "models/catalogue/power_up.h"
#include "models/catalogue/product.h"
#include "models/catalogue/spell.h"
#include "models/catalogue/stage.h"
#include "models/quests/achievement.h"

namespace zubo {

// It arrives with the login, and a push may replace it whole at any time.
struct GameConfig {
  // The level from which the client opens online play is not `MinPvPLevel` but this remote setting.
  static constexpr std::string_view MinPvPLevelGMKey = "pvpTutorialLevel";
  static constexpr int MinPvPLevelGMDefault = 5;

  OrderedMap<EquipmentId, Equipment> Equipments;
  // By level id, from 1.
  OrderedMap<std::uint8_t, Stage> Stages;
  OrderedMap<PowerUpType, PowerUp> PowerUps;
  OrderedMap<InAppProductType, InAppProduct> InAppProducts;
  OrderedMap<StoreProductType, StoreProduct> StoreProducts;
  OrderedMap<LeagueId, League> Leagues;
  OrderedMap<SpellId, Spell> Spells;
  OrderedMap<CardPackId, CardPack> CardPacks;
  OrderedMap<LeaderboardId, Leaderboard> Leaderboards;
  // One for each day of the cycle.
  std::vector<Reward> DailyRewards;
  AchievementDefinitions Achievements;
  OrderedMap<AdReason, Reward> AdRewards;

  // Players and bots together.
  std::uint8_t PartyLobbySize = 0;
  // Seconds.
  std::uint8_t SpellChoosingDuration = 0;
  // Bananas.
  std::int16_t RetentionBonusReward = 0;
  std::int16_t RetentionBonusInterval = 0;
  // Minutes for one point of energy.
  std::uint8_t IncreaseEnergyInterval = 0;
  std::uint8_t MaximumEnergy = 0;
  // The stars of one episode that open the next.
  std::uint8_t RequiredStarForEpisodes = 0;
  std::string StoryVideoUrl;
  std::uint8_t MaximumSpellDeckSize = 0;
  // Bananas for one crystal.
  std::uint8_t CrystalToBananaRate = 0;
  std::uint8_t MinPvPLevel = 0;
  // Minutes between two hourly rewards, and the factor of their amount.
  std::uint8_t HourlyRewardInterval = 0;
  std::uint8_t HourlyRewardConstant = 0;
  std::uint8_t PlayersFromLatestMatchesLimit = 0;
  // Minutes after which a loaded ranking is stale.
  std::uint8_t LeaderboardResetInterval = 0;
  // How many occasions for an interstitial pass before one is shown.
  std::uint8_t CampaignAdFrequency = 0;
  std::uint8_t MultiplayerAdFrequency = 0;
  std::uint16_t SubscriptionPopupOffsetInSeconds = 0;
  std::uint16_t SubscriptionPopupOffsetInSecondsForFirstSession = 0;
  std::uint16_t MinimumExclusiveOfferPopupIntervalInSeconds = 0;
  Reward ForcedUpdateReward;
  Currency FacebookLoginReward;

  void Fields(Wire& wire);
};

}  // namespace zubo
