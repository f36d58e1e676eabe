/*
 * Checks how the game client applies rewards, experience and spending to the cached account by
 * itself. The fixture sets a small configuration and watches five events. A test then writes the
 * cached account or profile directly, calls the game client, and compares the account with the
 * event text collected in the trace. Taking the trace also empties it, so a check sees only the
 * events raised since the previous one.
 */
#include <gmock/gmock.h>

#include "models/common/date_time_extensions.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "support/cached_account.h"
#include "support/engine_test.h"
#include "support/equipment_named.h"
#include "support/event_trace.h"

namespace zubo {
namespace {

using testing::ElementsAre;

class LocalRewardsTest : public EngineTest {
 protected:
  LocalRewardsTest() {
    Client::Create();
    Client::SetGameConfig({.MaximumEnergy = 10, .MaximumSpellDeckSize = 2});
    Client::SetAccount({.Level = 2}, {.ExperienceRequirement = 120}, {});
    _trace.Watch("Claimed", GameClient::RewardClaimed);
    _trace.Watch("Levels", GameClient::ExperienceGained);
    _trace.Watch("Score", GameClient::ScoreChanged);
    _trace.Watch("Spent", GameClient::ResourceSpent);
    _trace.Watch("Doubled", GameClient::DoubledLastEarnings);
  }

  static GameClient& Game() { return *Client::Game(); }

  AccountInfo& _account = CachedAccount();
  PlayerProfile& _profile = CachedProfile();
  EventTrace _trace;
};

TEST_F(LocalRewardsTest, ExperienceRaisesTheLevelUpToTheHighest) {
  struct Case {
    uint8_t Level;
    bool IsVip;
    int Gain;
    uint8_t NewLevel;
    int Left;
  };
  const int most = std::numeric_limits<int>::max();
  const int lastStep = GameClient::GetExperienceRequirementForLevel(254);
  // Level 2 needs 120 experience. A gain of 119 stays below that, while a VIP's 60 counts double
  // and lands exactly on level 3 with nothing left. One gain can cross several levels: 1000
  // reaches level 5 with 112 over. Level 255 is the last, so experience piles up there, and
  // doubling the largest int must not overflow.
  for (const Case& each :
       {Case{2, false, 119, 2, 119}, Case{2, true, 60, 3, 0}, Case{2, false, 1000, 5, 112},
        Case{255, true, most, 255, most}, Case{254, false, lastStep + 900'000, 255, 900'000}}) {
    _profile = {.Level = each.Level, .IsVip = each.IsVip};
    _account = {.ExperienceRequirement = GameClient::GetExperienceRequirementForLevel(each.Level)};
    Game().GainExperience(each.Gain);
    EXPECT_EQ(_profile.Level, each.NewLevel);
    EXPECT_EQ(_account.Experience, each.Left);
    EXPECT_EQ(_trace.Take(), fmt::format("Levels({})", each.NewLevel - each.Level));
  }
}

TEST_F(LocalRewardsTest, AClaimAppliesEveryPartAndReturnsWhatWasGranted) {
  _account.Resource.Energy = 8;
  _account.DoubleSoftCurrencyExpire = Clock::UtcNow() + 1s;
  Reward reward(Resource{{.Soft = 25, .Hard = 3}, 5, 1});
  reward.Experience = 130;
  reward.Score = 7;
  reward.Equipments = {EquipmentNamed("AztecBelt"), EquipmentNamed("AztecBelt")};
  reward.Tickets = {{LeagueId::Novice, 1}};
  reward.CardPacks = {{CardPackId::Frog, 2}};
  reward.SpellCards = {{SpellId::IceRare, 1}, {SpellId::IceEpic, 2}, {SpellId::BatsRare, 3}};

  // The boost turns 25 soft into 50 and leaves the 3 hard alone. Energy stands at 8 of 10, so 2 of
  // the 5 offered fit, and the returned reward reports those 2.
  EXPECT_EQ(Game().ClaimReward(reward).Resource, (Resource{{50, 3}, 2, 1}));
  Game().ClaimReward(Reward());
  // Neither empty claim raises an event, which is why the trace below holds a single Claimed.
  Game().ClaimReward(Currency{});
  EXPECT_EQ(_trace.Take(), "Levels(1) Score(None, 7) Claimed(*)");
  EXPECT_EQ(_account.Resource, (Resource{{50, 3}, 10, 1}));
  EXPECT_EQ(_profile.PvPScore, 7);
  EXPECT_THAT(_account.Equipments, ElementsAre(EquipmentNamed("AztecBelt")));
  // The deck holds two spells, so BatsRare goes to the card collection alone.
  EXPECT_THAT(_account.SpellDeck, ElementsAre(SpellId::IceRare, SpellId::IceEpic));
  EXPECT_EQ(_account.SpellCards, reward.SpellCards);
  EXPECT_EQ(_account.CardPacks, reward.CardPacks);
  EXPECT_TRUE(Game().UseTicket(LeagueId::Novice));
  EXPECT_FALSE(Game().UseTicket(LeagueId::Novice));
}

TEST_F(LocalRewardsTest, BoostsStartAfterTheRewardThatBringsThem) {
  const DateTime now = Client::ServerTimeNow();
  _account.DoubleXpExpire = now + 24h;
  PremiumReward reward;
  reward.Resource.Currency.Soft = 10;
  reward.RemoveAdsDuration = PremiumReward::ForEver;
  reward.DoubleXpDuration = reward.DoubleSoftCurrencyDuration = 60;
  Game().ClaimReward(reward);

  // One premium claim raises Claimed twice. Durations count in minutes: 60 moves a boost running
  // until now + 24h to now + 25h, and starts an idle one at now. The 10 soft stay undoubled
  // because the currency boost begins after they are granted.
  EXPECT_EQ(_trace.Take(), "Claimed(*) Claimed(*)");
  EXPECT_EQ(_account.Resource.Currency.Soft, 10u);
  EXPECT_EQ(_account.RemoveAdsExpire, DateTimeExtensions::Max());
  EXPECT_EQ(_account.DoubleXpExpire, now + 25h);
  EXPECT_EQ(_account.DoubleSoftCurrencyExpire, now + 1h);
  EXPECT_EQ(_account.DoubleEnergyExpire, DateTime::MinValue());
}

TEST_F(LocalRewardsTest, TheLastEarningsAreRepeatedOnceAndSpendingNeedsEnough) {
  _account.DoubleSoftCurrencyExpire = Clock::UtcNow() + 1s;
  Game().EarnResource(Currency{.Soft = 10}, true);
  Game().EarnLastEarnedResource();
  Game().EarnLastEarnedResource();
  // The boost makes 20 of the 10 earned and the first repeat adds 20 more. The second repeat adds
  // nothing, so 41 is refused without an event and 40 empties the account.
  EXPECT_FALSE(Game().SpendResource(Currency{.Soft = 41}));
  EXPECT_TRUE(Game().SpendResource(Currency{.Soft = 40}));
  EXPECT_EQ(_trace.Take(), "Doubled() Spent(*)");
}

}  // namespace
}  // namespace zubo
