// Everything that the server keeps about the player's own account and the client mirrors.
#pragma once

#include <memory>
#include <optional>

#include "models/account/player_profile.h"
#include "models/account/pvp_stats.h"
#include "models/campaign/campaign_progress.h"
#include "models/catalogue/product.h"
#include "models/economy/purchases.h"
#include "models/enums/account_enums.h"
#include "models/enums/campaign_enums.h"
#include "models/quests/achievement.h"
#include "models/quests/daily_quest.h"

namespace zubo {

// A plain copy shares the progress of quests and achievements with the original; `Clone` does not.
struct AccountInfo {
  zubo::AccountType AccountType{};
  zubo::PlatformType PlatformType{};
  zubo::Resource Resource;
  // What a rewarded ad can double.
  zubo::Resource LastEarnedResource;
  // Towards the next level.
  std::int32_t Experience = 0;
  std::int32_t ExperienceRequirement = 0;
  std::int64_t LobbyId = 0;
  // One entry for each unlocked stage, by level id.
  OrderedMap<std::uint8_t, CampaignProgress> CampaignProgresses;

  DateTime DailyRewardLastClaimedOn;
  // The index of the next daily reward.
  std::uint8_t DailyRewardDay = 0;
  DateTime HourlyRewardLastClaimedOn;
  DateTime EnergyLastIncreasedOn;
  bool ClaimedFacebookReward = false;
  bool IsLeftHanded = false;
  std::string PushUserId;
  std::string PushToken;
  zubo::WatchAdInfo WatchAdInfo;

  zubo::SubscriptionData SubscriptionData;
  std::string SubscriptionId;
  DateTime DoubleXpExpire;
  DateTime DoubleSoftCurrencyExpire;
  DateTime DoubleEnergyExpire;
  DateTime RemoveAdsExpire;
  // Like most collections here, these two can carry 255 entries at most.
  std::vector<BoughtInAppProduct> BoughtInAppProducts;
  std::vector<BoughtStoreProduct> BoughtStoreProducts;
  OrderedMap<InAppProductType, InAppProduct> ActiveInAppOffers;
  OrderedMap<StoreProductType, StoreProduct> ActiveStoreOffers;

  std::vector<PowerUpType> UsedTrialPowerUps;
  std::vector<EquipmentId> Equipments;
  OrderedMap<SpellId, std::uint16_t> SpellCards;
  std::vector<SpellId> SpellDeck;
  // Unopened.
  OrderedMap<CardPackId, std::uint16_t> CardPacks;
  OrderedMap<LeagueId, std::uint16_t> Tickets;
  OrderedMap<UnclaimedRewardKey, Reward> UnclaimedRewards;

  zubo::DailyQuest DailyQuest;
  // Never null. An achievement moves from here to the completed ones with its last claim.
  OrderedMap<AchievementId, std::shared_ptr<AchievementProgress>> AchievementProgressses;
  std::vector<AchievementId> CompletedAchievements;
  std::vector<std::uint8_t> CompletedTutorials;
  // Newest first.
  std::vector<PlayerProfile> PlayersFromLatestMatches;
  DateTime LastLoggedOn;
  double HoursPlayed = 0;
  zubo::PvpStats PvpStats;

  // The highest stage that the player may play.
  std::uint8_t MaxAchievedLevel() const;
  // A player who has finished no stage yet plays one without paying energy.
  bool PlaysFreeStage() const;
  std::optional<CampaignProgress> GetCampaignProgress(std::uint8_t levelId) const;
  // False, and no change, for a stage that is not unlocked.
  bool UpdateCampaignProgress(std::uint8_t levelId, const CampaignProgress& progress);

  // Hands each achievement its definition. Call it once after reading an account.
  void BindAchievements(const AchievementDefinitions& definitions);

  // Records a claimed tier, and completes the achievement with its last. A key that names no tier
  // of an achievement in progress is logged and gives false.
  bool MarkAchievementClaimed(AchievementRewardKey key);

  void Fields(Wire& wire);
};

}  // namespace zubo
