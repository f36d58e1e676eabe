// The rules by which an account gains and loses things.
//
// The client never fetches its account a second time: it repeats on its copy what the server has
// done to the original. Both do it through this class, so that the two cannot drift apart.
#pragma once

#include <algorithm>
#include <cstdint>

#include "models/account/account_info.h"
#include "models/account/social_info.h"
#include "models/config/game_config.h"

namespace zubo {

// What a claim came to.
struct Grant {
  // With its bananas doubled if that boost is on, and only the energy that found room.
  zubo::Reward Reward;
  std::uint8_t LevelsGained = 0;
};

enum class ProductAvailability : std::uint8_t { Available, AlreadyBought, Expired, LevelTooLow };

// A short-lived view of one account at one moment. It never changes a reward that it is handed.
// The client's view also holds its friends and invitations, which the backend keeps elsewhere.
class AccountLedger {
 public:
  AccountLedger(AccountInfo& account, PlayerProfile& profile, const GameConfig& config,
                DateTime now, SocialInfo* social = nullptr)
      : _account(account), _profile(profile), _config(config), _now(now), _social(social) {}

  // The first grants only the plain part, even of a premium reward; the second extends its boosts
  // afterwards, so that they do not double what came with them.
  Grant ClaimReward(const Reward& reward);
  void ExtendBoosts(const PremiumReward& reward);
  // By minutes or `PremiumReward::ForEver`. A date that has passed counts from now.
  void IncreaseDuration(DateTime& expireDate, int duration) const;

  // Returns the levels gained. At the highest level, experience only piles up.
  std::uint8_t GainExperience(std::int32_t experience);
  // Returns what was really earned.
  Resource EarnResource(Resource resource, bool shouldSaveAsLastEarned);
  // Once more and undoubled. False when nothing is remembered.
  bool EarnLastEarnedResource();
  void EarnScore(std::uint16_t score);
  void EarnTicket(LeagueId leagueId, std::uint16_t ticketCount);
  void AddEquipment(EquipmentId equipmentId);
  void AddSpellCard(SpellId spellId, bool shouldAddToDeck, std::uint16_t spellCardCount);
  void AddCardPack(CardPackId cardPackId, std::uint16_t cardPackCount);
  // Merges with a reward that waits under the same key.
  void AddUnclaimedReward(const UnclaimedRewardKey& key, const Reward& reward);
  // Empties the waiting rewards, and gives what they were.
  OrderedMap<UnclaimedRewardKey, Reward> TakeUnclaimedRewards();

  // These return false, and change nothing, when the account lacks what they take.
  bool CouldUseTicket(LeagueId leagueId) const;
  bool UseTicket(LeagueId leagueId);
  // The last card takes its spell out of the deck.
  bool UseSpellCard(SpellId spellId);
  bool UseCardPack(CardPackId cardPackId);
  // The first use of each type is free.
  bool UsePowerUp(const PowerUp& powerUp);
  // False when the free use was spent already.
  bool MarkTrialUsed(PowerUpType type);
  // Without an event: a stage's victory credits the bananas that it won as it counts them up.
  void TakeBackBananas(std::uint32_t count);

  bool IsHourlyRewardDue() const;
  bool IsDailyRewardDue() const;
  // Moves on to the next day of the cycle.
  void MarkDailyRewardClaimed();

  // The tutorial of online play gives away the first pack, at the level that opens online play.
  bool IsFirstFreeCardPack(CardPackId cardPackId, int minPvPLevel) const;
  // That tutorial is still ahead, so the player's first spells are to come from its free pack.
  bool AwaitsCardPackTutorial() const;
  ProductAvailability AvailabilityOf(const StoreProduct& product) const;
  void RemoveExpiredOffers();
  // The player no longer needs it: the remove-ads offer while ads are removed.
  void RemoveInAppOffer(InAppProductType type);
  // Returns the remove-ads product if it is on offer again because of this.
  const InAppProduct* EndSubscription();

  // The newest come first, and the oldest fall off. The player's own profile is left out.
  void AddToPlayersFromLatestMatches(const std::vector<PlayerProfile>& racers);
  // For showing them in that order, which the next match's additions then start from.
  template <class Less>
  void SortPlayersFromLatestMatches(Less less) {
    std::ranges::sort(_account.PlayersFromLatestMatches, less);
  }
  // An invitation that no server hears of, to a bot. Only the client's view holds invitations.
  void RecordInvitationSent(const PlayerProfile& invitee);

  // The next stage, empty.
  void UnlockNextStage();
  // For testers. Stages that these unlock count as passed with one star.
  void SetStageCount(int count);
  void CompleteAllTutorials();

 private:
  AccountInfo& _account;
  PlayerProfile& _profile;
  const GameConfig& _config;
  DateTime _now;
  SocialInfo* _social;
};

}  // namespace zubo
