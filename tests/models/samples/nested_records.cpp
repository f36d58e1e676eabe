/*
 * Builds filled records together with the bytes they should encode to, for use alone or inside
 * larger records. Small records are composed into bigger ones by nesting their values and joining
 * their texts in the same step, so a change to the currency reaches the reward, the products, the
 * account and the configuration. The two largest records are filled in stretches, each setting
 * some fields and returning their bytes, and the stretches are joined in wire order. Every call
 * builds its record anew, so callers share no state, not even through the pointers to tasks and
 * quests.
 */
#include "models/samples/nested_records.h"

#include "support/equipment_named.h"

namespace zubo {

namespace {

// Both product records start with these bytes and append their own. The reward leads the text
// although it is assigned last, because the text follows the wire and not the order of the
// statements.
Spelled<BaseProduct> SomeBaseProduct() {
  BaseProduct product{.LevelRequirement = 9,
                      .BonusAmount = 20,
                      .OneTimeOnly = true,
                      .ValidForHours = 48,
                      .StartDate = UnixDate(1),
                      .ExpireDate = UnixDate(2),
                      .DiscountPercentage = 50,
                      .IsOffer = false};
  // Assigning through Reward& replaces only that part of product.Reward and leaves the durations
  // alone, so they are set one by one. They follow the reward in the text, -1 as ffffffff.
  static_cast<Reward&>(product.Reward) = SomeReward().Value;
  product.Reward.RemoveAdsDuration = -1;
  product.Reward.DoubleXpDuration = 1;
  product.Reward.DoubleEnergyDuration = 2;
  product.Reward.DoubleSoftCurrencyDuration = 3;
  return {product,
          SomeReward().Text +
              " ffffffff 01000000 02000000 03000000 09 14000000 01 3000 01000000 02000000 32 00 "};
}

// Progress takes four bytes (60 is 3c000000), the id one, and each claim one byte after a count of
// three.
Spelled<std::shared_ptr<AchievementProgress>> SomeAchievementProgress() {
  auto progress = std::make_shared<AchievementProgress>();
  progress->Progress = 60;
  progress->Id = AchievementId::Die;
  progress->RewardClaims = {true, false, false};
  return {progress, " 3c000000 16 #03 01 00 00 "};
}

// Each of these fills a stretch of the record's fields and returns their bytes.
std::string FillHoldings(AccountInfo& account) {
  // LastEarnedResource gets only its soft currency, yet all 17 bytes of a resource are written:
  // 01000000 and then zeros for the rest.
  account.AccountType = AccountType::FacebookAndGameService;
  account.PlatformType = PlatformType::Android;
  account.Resource = SomeResource().Value;
  account.LastEarnedResource.Currency.Soft = 1;
  account.Experience = 2;
  account.ExperienceRequirement = 3;
  account.LobbyId = 4;
  return " 0b 02 " + SomeResource().Text +
         " 01000000 00000000 00000000 000000 0000 "
         " 02000000 03000000 0400000000000000 ";
}

std::string FillTimers(AccountInfo& account) {
  // The 00 between 08000000 and the 01 of IsLeftHanded stands for nothing assigned here. It has to
  // stay in the text, or the bytes after it would move up by one.
  account.DailyRewardLastClaimedOn = UnixDate(5);
  account.DailyRewardDay = 6;
  account.HourlyRewardLastClaimedOn = UnixDate(7);
  account.EnergyLastIncreasedOn = UnixDate(8);
  account.IsLeftHanded = true;
  account.PushUserId = "a";
  account.PushToken = "b";
  account.WatchAdInfo = {AdReason::Energy, UnixDate(9)};
  return " 05000000 06 07000000 08000000 00 01 #0100 61 #0100 62 05 09000000 ";
}

std::string FillPurchases(AccountInfo& account) {
  // The 00000080 after the three expiry dates is likewise not set here. It is the lowest 32-bit
  // integer, the same bytes that an unset LastSeenAt gives in SomeSocialInfo.
  account.SubscriptionData = SomeSubscription().Value;
  account.SubscriptionId = "c";
  account.DoubleXpExpire = UnixDate(10);
  account.DoubleSoftCurrencyExpire = UnixDate(11);
  account.DoubleEnergyExpire = UnixDate(12);
  account.BoughtInAppProducts = {{InAppProductType::Weekly, UnixDate(13), 1.5, "EUR"}};
  account.BoughtStoreProducts = {{StoreProductType::EnergyPack, UnixDate(14)}};
  // The offers are keyed by type, and the key is written before the product, whose own text ends
  // in that same type. So 1e stands on both sides of the in-app product and 0b on both sides of
  // the store product.
  account.ActiveInAppOffers = {{InAppProductType::StartersPack, SomeInAppProduct().Value}};
  account.ActiveStoreOffers = {{StoreProductType::EnergyPack, SomeStoreProduct().Value}};
  return SomeSubscription().Text +
         " #0100 63 0a000000 0b000000 0c000000 00000080 "
         " #01 0f 0d000000 000000000000f83f #0300 455552  #01 0b 0e000000 "
         " #01 1e " +
         SomeInAppProduct().Text + " #01 0b " + SomeStoreProduct().Text;
}

std::string FillCollections(AccountInfo& account) {
  // Level 13 is listed and written before level 1, so a container that sorted its keys would give
  // other bytes. The second entry sets only LevelId: key 01, then 01 and four zero bytes for the
  // remaining fields.
  account.CampaignProgresses = {{13, SomeProgress().Value}, {1, {.LevelId = 1}}};
  account.UsedTrialPowerUps = {PowerUpType::NoBats};
  account.Equipments = {EquipmentNamed("PharaohBack")};
  // 256 needs the second byte of its field and reads 0001, which shows that the low byte comes
  // first.
  account.SpellCards = {{SpellId::GhostEpic, 256}};
  account.SpellDeck = {SpellId::IceCommon, SpellId::ShieldRare};
  account.CardPacks = {{CardPackId::Dragon, 2}};
  account.Tickets = {{LeagueId::Legendary, 3}};
  account.UnclaimedRewards = {{{RewardSource::Leaderboard, 20, 3}, SomeReward().Value}};
  return " #02000000 0d " + SomeProgress().Text +
         " 01 0100000000 #01 06 #0100 3c01 #01 1c 0001 "
         " #02 0b 02 #01 1e 0200 #01 28 0300 #01 0a 14 03 " +
         SomeReward().Text;
}

std::string FillHistory(AccountInfo& account) {
  account.DailyQuest = SomeDailyQuest().Value;
  // The key 16 is written here and again inside the progress record, after its four bytes of
  // progress.
  account.AchievementProgressses = {{AchievementId::Die, SomeAchievementProgress().Value}};
  account.CompletedAchievements = {AchievementId::SendEmoji};
  account.CompletedTutorials = {11, 12};
  account.PlayersFromLatestMatches = {SomeProfile().Value};
  account.LastLoggedOn = UnixDate(15);
  account.HoursPlayed = 2;
  account.PvpStats = SomeStats().Value;
  return SomeDailyQuest().Text + " #01 16 " + SomeAchievementProgress().Text +
         " #01 64 #02 0b 0c #01 " + SomeProfile().Text + " 0f000000 0000000000000040 " +
         SomeStats().Text;
}

std::string FillGoods(GameConfig& config) {
  const auto [price, priceText] = SomeCurrency();
  const auto karateJacket = EquipmentNamed("KarateJacket");
  // Equipment and power-ups carry their id twice, once as the key and once in the record: 7300
  // 7300 and 03 03. A stage has no id of its own, so its key 3c (60) is followed directly by 5a00
  // (90).
  config.Equipments = {
      {karateJacket,
       {karateJacket, EquipmentSlot::Jacket, EquipmentSetId::Karate, price, 3, true}}};
  config.Stages = {{60, {90, 30, 1000, 12}}};
  config.PowerUps = {{PowerUpType::StopJaw, {PowerUpType::StopJaw, price}}};
  config.InAppProducts = {{InAppProductType::StartersPack, SomeInAppProduct().Value}};
  config.StoreProducts = {{StoreProductType::EnergyPack, SomeStoreProduct().Value}};
  return " #0100 7300 7300 32 0b " + priceText + " 03 01  #01 3c 5a00 1e00 e803 0c  #01 03 03 " +
         priceText + " #01 1e " + SomeInAppProduct().Text + " #01 0b " + SomeStoreProduct().Text;
}

std::string FillOnlinePlay(GameConfig& config) {
  const auto [price, priceText] = SomeCurrency();
  // Unlike the equipment in FillGoods, the leagues, spells, card packs and leaderboards here put
  // their id on the wire once, though it is given twice in the code. Novice is a single 14 before
  // the price.
  config.Leagues = {
      {LeagueId::Novice,
       {LeagueId::Novice, price, 10, 255, {SomeReward().Value}, 300, UnixDate(1), 7, true}}};
  config.Spells = {{SpellId::IceEpic,
                    {SpellId::IceEpic, SpellEffectType::Ice, Rarity::Epic,
                     SpellPlayerAffection::Front, 1000, 14, 3, 4}}};
  config.CardPacks = {{CardPackId::Gorilla, {CardPackId::Gorilla, price, 7, 4, 1, 12}}};
  config.Leaderboards = {
      {LeaderboardId::Fantastic, {LeaderboardId::Fantastic, 1440, UnixDate(2), price, 10}}};
  return " #01 14 " + priceText + " 0a ff #01 " + SomeReward().Text +
         " 2c01 01000000 07 01 "
         " #01 0d 0b 02 05 e803 0e 03 04  #01 14 " +
         priceText +
         " 07 04 01 0c "
         " #01 32 a0050000 02000000 " +
         priceText + " 0a00 ";
}

std::string FillRewards(GameConfig& config) {
  const auto [reward, rewardText] = SomeReward();
  config.DailyRewards = {reward};
  // Here the id is doubled again (16 16), and the claim steps 5 and 10 take four bytes each after
  // a count of one byte.
  config.Achievements = {
      {AchievementId::Die,
       {AchievementId::Die, SomeTask().Value, {SomeCurrency().Value}, {5, 10}, true}}};
  config.AdRewards = {{AdReason::Crystal, reward}};
  return " #01 " + rewardText + " #01 16 16 " + SomeTask().Text + " #01 " + SomeCurrency().Text +
         " #02 05000000 0a000000 01  #01 02 " + rewardText;
}

std::string FillSettings(GameConfig& config) {
  // The numbers run from 1 to 19 without a repeat, so swapping two settings changes the bytes. A
  // new setting should get a value not used yet.
  config.PartyLobbySize = 1;
  config.SpellChoosingDuration = 2;
  config.RetentionBonusReward = 3;
  config.RetentionBonusInterval = 4;
  config.IncreaseEnergyInterval = 5;
  config.MaximumEnergy = 6;
  config.RequiredStarForEpisodes = 7;
  config.StoryVideoUrl = "u";
  config.MaximumSpellDeckSize = 8;
  config.CrystalToBananaRate = 9;
  config.MinPvPLevel = 10;
  config.HourlyRewardInterval = 11;
  config.HourlyRewardConstant = 12;
  config.PlayersFromLatestMatchesLimit = 13;
  config.LeaderboardResetInterval = 14;
  config.CampaignAdFrequency = 15;
  config.MultiplayerAdFrequency = 16;
  config.SubscriptionPopupOffsetInSeconds = 17;
  config.SubscriptionPopupOffsetInSecondsForFirstSession = 18;
  config.MinimumExclusiveOfferPopupIntervalInSeconds = 19;
  // These two rewards are assigned last but come before the three popup settings on the wire,
  // which is why 1100 1200 1300 closes the text.
  config.ForcedUpdateReward = SomeReward().Value;
  config.FacebookLoginReward = SomeCurrency().Value;
  return " 01 02 0300 0400 05 06 07 #0100 75 08 09 0a 0b 0c 0d 0e 0f 10 " + SomeReward().Text +
         SomeCurrency().Text + " 1100 1200 1300 ";
}

// Runs the stretches in the order given on one record and joins what they return, so the list must
// follow the wire order. Fields that no stretch sets keep the defaults of T, and their bytes still
// have to appear in some stretch's text.
template <class T>
Spelled<T> Filled(std::initializer_list<std::string (*)(T&)> stretches) {
  Spelled<T> record;
  for (const auto fill : stretches) {
    record.Text += fill(record.Value);
  }
  return record;
}

}  // namespace

// The first three amounts take four bytes whatever their size: 300 is 0x12C, written 2c010000, and
// -3 is fdffffff.
Spelled<Currency> SomeCurrency() {
  return {{300, 2, -3, 4, 5, true}, " 2c010000 02000000 fdffffff 04 05 01 "};
}

Spelled<Resource> SomeResource() {
  return {{SomeCurrency().Value, 6, 7}, SomeCurrency().Text + " 06 07 "};
}

Spelled<Reward> SomeReward() {
  Reward reward(SomeResource().Value);
  reward.Experience = 8;
  reward.Score = 258;
  reward.Equipments = {EquipmentNamed("AztecNecklace"), EquipmentNamed("WorkerNecklace")};
  // Novice (14) is listed and written before Amateur (0a), so the tickets keep the order of
  // insertion instead of being sorted by id.
  reward.Tickets = {{LeagueId::Novice, 3}, {LeagueId::Amateur, 1}};
  reward.CardPacks = {{CardPackId::Frog, 9}};
  reward.SpellCards = {{SpellId::IceRare, 2}};
  return {reward, SomeResource().Text +
                      " 08000000 0201 #02 1200 de01 #02 14 0300 0a 0100 #01 0a 0900 #01 0c 0200 "};
}

Spelled<InAppProduct> SomeInAppProduct() {
  return {{SomeBaseProduct().Value, InAppProductType::StartersPack},
          SomeBaseProduct().Text + " 1e "};
}

Spelled<StoreProduct> SomeStoreProduct() {
  return {{SomeBaseProduct().Value, SomeCurrency().Value, StoreProductType::EnergyPack},
          SomeBaseProduct().Text + SomeCurrency().Text + " 0b "};
}

Spelled<SubscriptionData> SomeSubscription() {
  return {{UnixDate(3), UnixDate(4), true, InAppProductType::Weekly}, " 03000000 04000000 01 0f "};
}

// The bytes are the type 08, the target 20 in four bytes, three zero bytes for the level limits
// left unset, then InPvP as 00 and InSingleLevel as 01.
Spelled<TaskPtr> SomeTask() {
  auto task = std::make_shared<DieTask>();
  task->TargetValue = 20;
  task->InSingleLevel = true;
  return {task, " 08 14000000 00 00 00 00 01 "};
}

Spelled<DailyQuest> SomeDailyQuest() {
  const auto [reward, rewardText] = SomeReward();
  auto quest = std::make_shared<QuestProgress>(
      QuestDefinition{SomeTask().Value, reward, QuestCategory::Misc, QuestId::Die});
  quest->Progress = 18;
  // This date is written as eight bytes of ticks, 0200000000000000, whereas dates made by UnixDate
  // appear as four bytes of seconds. The quest's definition is split around it: task and reward
  // come before, category 04 and id 1f after IsClaimed.
  quest->ExpiresOn = DateTime(2);
  quest->IsClaimed = true;
  // The first tick of 2000 is 0x08C1220247E44000, and UTC sets bit 62.
  return {{{quest}, reward, DateTime::FromDate(2000, 1, 1), false},
          " #01 12000000 " + SomeTask().Text + rewardText + " 0200000000000000 01 04 1f " +
              rewardText + " 0040e4470222c148 00 "};
}

Spelled<CampaignProgress> SomeProgress() { return {{13, 2, 1000, 3}, " 0d 02 e803 03 "}; }

Spelled<PvpStats> SomeStats() {
  return {{{{LeagueId::Novice, 3}}, {{SpellEffectType::Bats, 4}}, {0, 2}},
          " #01 14 0300 #01 0d 0400 #02 00 02 "};
}

Spelled<PlayerProfile> SomeProfile() {
  // The length of a string counts bytes and not characters: "Zé" is 5a c3a9 in UTF-8, so its
  // length is 3.
  PlayerProfile profile{1000, "p", "gs", "Zé", 7, 2, 300, LeaderboardId::Novice, 13, true};
  // A new profile already has six slots, each with set 00. This changes only the helmet's, from
  // 0a00 to 0a01, and the count stays 06000000.
  profile.CharacterCustomization.ActiveEquipments[EquipmentSlot::Helmet] = EquipmentSetId::Aztec;
  profile.LastSeenAt = UnixDate(5);
  profile.UseProfilePic = true;
  return {profile,
          " e803000000000000 #0100 70 #0200 6773 #0300 5ac3a9 07 02000000 2c010000 14 0d 01 "
          " #06000000 3c00 3200 2800 2300 1400 0a01 05000000 00 01 "};
}

Spelled<SocialInfo> SomeSocialInfo() {
  const auto [profile, text] = SomeProfile();
  SocialInfo social;
  social.AddFriend(profile);
  // The explicit empty ActiveEquipments replaces the six default slots, so the outfit shrinks to a
  // count of 00000000. The closing #0000 is a third list, which stays empty.
  social.AddReceivedInvitation({.UserId = 1, .CharacterCustomization = {.ActiveEquipments = {}}});
  return {social, " #0100 " + text +
                      " #0100 0100000000000000 0000 0000 0000 00 00000000 00000000 "
                      " 00 00 00 00000000 00000080 00 00  #0000 "};
}

Spelled<AccountInfo> SomeAccount() {
  return Filled<AccountInfo>(
      {FillHoldings, FillTimers, FillPurchases, FillCollections, FillHistory});
}

Spelled<GameConfig> SomeConfig() {
  return Filled<GameConfig>({FillGoods, FillOnlinePlay, FillRewards, FillSettings});
}

// The port has a variable length: f9 1571 is 2288 + 256 * 21 + 113 = 7777.
Spelled<ConnectionInfo> SomeEndpoint() {
  return {{"h", "::1", 7777}, " #0100 68 #0300 3a3a31 f91571 "};
}

}  // namespace zubo
