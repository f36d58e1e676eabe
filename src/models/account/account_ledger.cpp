/*
 * Applies gains, spending and claims straight to the account and profile it holds by reference.
 * `ClaimReward` spreads a reward over the narrower methods, which can also be called alone, and
 * boosts are looked up inside those methods rather than by their callers. Every time check uses
 * the one `_now` of construction, so a chain of calls agrees on which boosts run and what has
 * expired. Tickets, spell cards and card packs are checked before they are taken.
 */
#include "models/account/account_ledger.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "models/account/account_helper.h"
#include "models/campaign/campaign_helpers.h"
#include "models/common/date_time_extensions.h"
#include "models/common/wrapping.h"

namespace zubo {
namespace {

// The level is a byte; stopping at 255 keeps `GainExperience` from wrapping it to 0.
constexpr int MaxPlayerLevel = std::numeric_limits<std::uint8_t>::max();
// Level ids are bytes too, and a 256th entry would make `MaxAchievedLevel` return 0.
constexpr int MaxStageCount = std::numeric_limits<std::uint8_t>::max();
// Lies within the ids 0 to 34 that `CompleteAllTutorials` adds, so that method also ends the wait
// for the free pack.
constexpr std::uint8_t CardPackTutorial = 5;
constexpr std::uint8_t TutorialCount = 35;
constexpr int StagesAfterTutorials = 15;
constexpr std::uint8_t LevelAfterTutorials = 10;

template <class T>
bool Holds(const std::vector<T>& list, const T& item) {
  return std::ranges::find(list, item) != list.end();
}

// False when the item was there already.
template <class T>
bool AddOnce(std::vector<T>& list, const T& item) {
  if (Holds(list, item)) return false;
  list.push_back(item);
  return true;
}

// The entry goes with its last piece.
template <class Key>
bool TakeOne(OrderedMap<Key, std::uint16_t>& counts, Key key) {
  // Must precede the decrement, which would turn an unsigned 0 into 65535.
  if (counts.ValueOr(key, 0) == 0) return false;
  if (--counts[key] == 0) counts.Remove(key);
  return true;
}

}  // namespace

Grant AccountLedger::ClaimReward(const Reward& reward) {
  // Works on a copy, so trimming and doubling never reach the caller's reward.
  Grant grant{reward};
  Reward& granted = grant.Reward;
  if (granted.Resource.HasValue()) granted.Resource = EarnResource(granted.Resource, false);
  // Experience is doubled inside `GainExperience`, so the grant still reports the plain amount.
  if (granted.Experience > 0) grant.LevelsGained = GainExperience(granted.Experience);
  for (EquipmentId equipment : granted.Equipments) AddEquipment(equipment);
  EarnScore(granted.Score);
  for (const auto& [league, count] : granted.Tickets) EarnTicket(league, count);
  for (const auto& [spell, count] : granted.SpellCards) AddSpellCard(spell, true, count);
  for (const auto& [pack, count] : granted.CardPacks) AddCardPack(pack, count);
  return grant;
}

void AccountLedger::ExtendBoosts(const PremiumReward& reward) {
  const auto extend = [this](DateTime& expireDate, int duration) {
    if (duration > 0) IncreaseDuration(expireDate, duration);
  };
  // Ad removal skips the test for a positive duration that the other three go through, so
  // `ForEver` gets here whatever its sign.
  IncreaseDuration(_account.RemoveAdsExpire, reward.RemoveAdsDuration);
  extend(_account.DoubleXpExpire, reward.DoubleXpDuration);
  extend(_account.DoubleEnergyExpire, reward.DoubleEnergyDuration);
  extend(_account.DoubleSoftCurrencyExpire, reward.DoubleSoftCurrencyDuration);
}

// With 10 minutes left, 30 more end 40 minutes from now; on a date long past they end 30 minutes
// from now.
void AccountLedger::IncreaseDuration(DateTime& expireDate, int duration) const {
  expireDate = duration == PremiumReward::ForEver
                   ? DateTimeExtensions::Max()
                   : std::max(expireDate, _now) + std::chrono::minutes(duration);
}

// Carries the surplus over from level to level. With 80 of 100 points, a doubled gain of 30 makes
// 140: one level up, and 40 points towards the next.
std::uint8_t AccountLedger::GainExperience(std::int32_t experience) {
  using Limits = std::numeric_limits<std::int32_t>;
  // The 64-bit factor makes the sum below 64-bit as well, so doubling a large gain cannot overflow
  // before the clamp.
  const std::int64_t factor = AccountHelper::IsDoubleXpActive(_now, _account, _profile) ? 2 : 1;
  std::int64_t total = _account.Experience + factor * experience;
  std::uint8_t levels = 0;
  while (total >= _account.ExperienceRequirement && _profile.Level < MaxPlayerLevel) {
    total -= _account.ExperienceRequirement;
    ++_profile.Level;
    ++levels;
    // Has to be renewed within the loop, since one gain can pass several levels and each pass
    // compares with the new level's requirement.
    _account.ExperienceRequirement =
        CampaignHelpers::GetExperienceRequirementForLevel(_profile.Level);
  }
  _account.Experience =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(total, Limits::min(), Limits::max()));
  return levels;
}

Resource AccountLedger::EarnResource(Resource resource, bool shouldSaveAsLastEarned) {
  // Doubling comes before the amount is remembered: 50 under the boost is stored as 100, and
  // `EarnLastEarnedResource` later adds that 100 without doubling it again.
  if (AccountHelper::IsDoubleSoftCurrencyActive(_now, _account, _profile)) {
    resource.Currency.Soft *= 2;
  }
  _account.Resource.ModifyTargetWithMaxLimits(resource, _config.MaximumEnergy);
  if (shouldSaveAsLastEarned) _account.LastEarnedResource = resource;
  return _account.Resource.Earn(resource, _config.MaximumEnergy);
}

bool AccountLedger::EarnLastEarnedResource() {
  if (!_account.LastEarnedResource.HasValue()) return false;
  _account.Resource.Earn(_account.LastEarnedResource, _config.MaximumEnergy);
  // Cleared so that the same earnings can be repeated only once; the next call returns false.
  _account.LastEarnedResource = {};
  return true;
}

void AccountLedger::EarnScore(std::uint16_t score) {
  _profile.PvPScore = WrappingAdd(_profile.PvPScore, score);
}

void AccountLedger::EarnTicket(LeagueId leagueId, std::uint16_t ticketCount) {
  _account.Tickets[leagueId] += ticketCount;
}

void AccountLedger::AddEquipment(EquipmentId equipmentId) {
  AddOnce(_account.Equipments, equipmentId);
}

void AccountLedger::AddSpellCard(SpellId spellId, bool shouldAddToDeck,
                                 std::uint16_t spellCardCount) {
  _account.SpellCards[spellId] += spellCardCount;
  // A full deck drops nothing: the cards are still counted above, but the spell stays out of the
  // deck. One already in the deck is not added twice.
  if (shouldAddToDeck && _account.SpellDeck.size() < _config.MaximumSpellDeckSize) {
    AddOnce(_account.SpellDeck, spellId);
  }
}

void AccountLedger::AddCardPack(CardPackId cardPackId, std::uint16_t cardPackCount) {
  _account.CardPacks[cardPackId] += cardPackCount;
}

void AccountLedger::AddUnclaimedReward(const UnclaimedRewardKey& key, const Reward& reward) {
  // `Add` refuses a key that is present, and only then are the two rewards merged.
  if (!_account.UnclaimedRewards.Add(key, reward)) {
    _account.UnclaimedRewards.At(key).Merge(reward, _config.MaximumEnergy);
  }
}

OrderedMap<UnclaimedRewardKey, Reward> AccountLedger::TakeUnclaimedRewards() {
  return std::exchange(_account.UnclaimedRewards, {});
}

bool AccountLedger::CouldUseTicket(LeagueId leagueId) const {
  return _account.Tickets.ValueOr(leagueId, 0) != 0;
}

bool AccountLedger::UseTicket(LeagueId leagueId) {
  if (!CouldUseTicket(leagueId)) return false;
  // Unlike `TakeOne`, this leaves an entry of 0 behind, which `CouldUseTicket` treats like a
  // missing one.
  --_account.Tickets[leagueId];
  return true;
}

bool AccountLedger::UseSpellCard(SpellId spellId) {
  if (!TakeOne(_account.SpellCards, spellId)) return false;
  // `TakeOne` has removed the entry if that was the last card, so a missing entry means the deck
  // must lose the spell.
  if (!_account.SpellCards.Contains(spellId)) std::erase(_account.SpellDeck, spellId);
  return true;
}

bool AccountLedger::UseCardPack(CardPackId cardPackId) {
  return TakeOne(_account.CardPacks, cardPackId);
}

bool AccountLedger::UsePowerUp(const PowerUp& powerUp) {
  // The order matters: a first use succeeds on the left and never reaches `Spend`, while later
  // uses depend on the price being paid.
  return MarkTrialUsed(powerUp.Type) || _account.Resource.Spend(powerUp.Price);
}

bool AccountLedger::MarkTrialUsed(PowerUpType type) {
  return AddOnce(_account.UsedTrialPowerUps, type);
}

void AccountLedger::TakeBackBananas(std::uint32_t count) {
  _account.Resource.Currency.Soft -= count;
}

bool AccountLedger::IsHourlyRewardDue() const {
  const TimeSpan interval = std::chrono::minutes(_config.HourlyRewardInterval);
  return _now - _account.HourlyRewardLastClaimedOn >= interval;
}

// Counts 24 full hours from the last claim, not calendar days: claimed at 20:00, it is due again
// at 20:00 the next day.
bool AccountLedger::IsDailyRewardDue() const {
  return _now - _account.DailyRewardLastClaimedOn >= TimeSpan(std::chrono::days(1));
}

void AccountLedger::MarkDailyRewardClaimed() {
  ++_account.DailyRewardDay;
  // With seven rewards, index 6 moves to 7 and wraps to 0. The check avoids a remainder by zero
  // when none are configured.
  if (!_config.DailyRewards.empty()) _account.DailyRewardDay %= _config.DailyRewards.size();
  _account.DailyRewardLastClaimedOn = _now;
}

bool AccountLedger::IsFirstFreeCardPack(CardPackId cardPackId, int minPvPLevel) const {
  return cardPackId == CardPackId::Frog && _profile.Level == minPvPLevel &&
         _account.SpellCards.empty() && AwaitsCardPackTutorial();
}

bool AccountLedger::AwaitsCardPackTutorial() const {
  return !Holds(_account.CompletedTutorials, CardPackTutorial);
}

// The order of the checks picks the reason reported: a one-time product that was bought and has
// also expired gives `AlreadyBought`.
ProductAvailability AccountLedger::AvailabilityOf(const StoreProduct& product) const {
  const bool wasBought = std::ranges::count(_account.BoughtStoreProducts, product.StoreProductType,
                                            &BoughtStoreProduct::Type) != 0;
  if (product.OneTimeOnly && wasBought) return ProductAvailability::AlreadyBought;
  if (product.IsExpired(_now)) return ProductAvailability::Expired;
  if (_profile.Level < product.LevelRequirement) return ProductAvailability::LevelTooLow;
  return ProductAvailability::Available;
}

void AccountLedger::RemoveExpiredOffers() {
  const auto isExpired = [this](const BaseProduct& product) { return product.IsExpired(_now); };
  _account.ActiveInAppOffers.RemoveIf(isExpired);
  _account.ActiveStoreOffers.RemoveIf(isExpired);
}

void AccountLedger::RemoveInAppOffer(InAppProductType type) {
  _account.ActiveInAppOffers.Remove(type);
}

const InAppProduct* AccountLedger::EndSubscription() {
  // Must come first: `IsRemoveAdsActive` is true for any VIP, so the offer below would otherwise
  // never return.
  _profile.IsVip = false;
  _account.SubscriptionId.clear();
  _account.SubscriptionData = {};
  const InAppProduct* removeAds = _config.InAppProducts.Find(InAppProductType::RemoveAds);
  if (!removeAds || AccountHelper::IsRemoveAdsActive(_now, _account, _profile)) return nullptr;
  const bool isNew = _account.ActiveInAppOffers.Add(InAppProductType::RemoveAds, *removeAds);
  // Null also when the offer was already active. The pointer leads into the configuration, not
  // into the account's copy.
  return isNew ? removeAds : nullptr;
}

// Profiles are equal when their user ids are, so a repeated player keeps the newer copy. With room
// for three, racers A and B before an old list of B, C and D leave A, B, C.
void AccountLedger::AddToPlayersFromLatestMatches(const std::vector<PlayerProfile>& racers) {
  std::vector<PlayerProfile> latest;
  for (const auto* profiles : {&racers, &std::as_const(_account.PlayersFromLatestMatches)}) {
    for (const PlayerProfile& profile : *profiles) {
      const bool hasRoom = latest.size() < _config.PlayersFromLatestMatchesLimit;
      if (hasRoom && profile != _profile) AddOnce(latest, profile);
    }
  }
  _account.PlayersFromLatestMatches = std::move(latest);
}

void AccountLedger::RecordInvitationSent(const PlayerProfile& invitee) {
  if (_social) _social->AddSentInvitation(invitee);
}

void AccountLedger::UnlockNextStage() {
  // One more than 255 would wrap the next id to 0.
  if (_account.MaxAchievedLevel() == MaxStageCount) return;
  const auto next = static_cast<std::uint8_t>(_account.MaxAchievedLevel() + 1);
  _account.CampaignProgresses.Add(next, {.LevelId = next});
}

// Works both ways and leaves the stages that stay as they are. From three stages, a count of 5
// adds 4 and 5, and a count of 2 removes 3.
void AccountLedger::SetStageCount(int count) {
  count = std::clamp(count, 0, MaxStageCount);
  // Counts in `int` because a byte could never exceed a count of 255, and the loop would not end.
  for (int level = _account.MaxAchievedLevel() + 1; level <= count; ++level) {
    const auto levelId = static_cast<std::uint8_t>(level);
    _account.CampaignProgresses.Add(levelId, {.LevelId = levelId, .Stars = 1});
  }
  _account.CampaignProgresses.RemoveIf(
      [count](const CampaignProgress& progress) { return progress.LevelId > count; });
  _profile.MaxAchievedCampaignLevel = _account.MaxAchievedLevel();
}

void AccountLedger::CompleteAllTutorials() {
  // Repeats would soon outgrow the 255 entries that a login can carry.
  for (std::uint8_t id = 0; id < TutorialCount; ++id) AddOnce(_account.CompletedTutorials, id);
  // Taking the larger value keeps `SetStageCount` from removing stages of a player beyond the
  // fifteenth.
  SetStageCount(std::max<int>(_account.MaxAchievedLevel(), StagesAfterTutorials));
  _profile.Level = LevelAfterTutorials;
}

}  // namespace zubo
