/*
 * Checks the arithmetic of holdings, rewards and prizes: what counts as a value, how sums wrap or
 * stop at a cap, and when time grants something. Currency is the innermost piece, Resource adds
 * energy to it, and Reward holds a Resource beside items and tickets, so the later tests rely on
 * the rules shown by the earlier ones. Spending and earning also announce what really changed,
 * which the tests hear through subscriptions. The rest covers packed reward keys, product expiry,
 * signed receipts and leaderboard shares.
 */
#include <gtest/gtest.h>

#include <functional>

#include "models/account/energy_regrowth.h"
#include "models/catalogue/product.h"
#include "models/economy/prizes.h"
#include "models/economy/reward_keys.h"
#include "models/economy/store_receipt.h"
#include "models/samples/nested_records.h"
#include "support/equipment_named.h"

namespace zubo {

namespace {

using namespace std::chrono_literals;

// The cap is passed into each call that needs it. The regrowth cases are written relative to it.
constexpr std::uint8_t MaximumEnergy = 30;

TEST(Currency, NeitherTheVipMarkNorDebtIsAValue) {
  EXPECT_FALSE((Currency{.Pvp = -5, .IsVip = true}).HasValue());
  // The first element names the type because the list takes its element type from there.
  for (const Currency unit :
       {Currency{.Soft = 1}, {.Hard = 1}, {.Pvp = 1}, {.WatchAd = 1}, {.InvitePlayer = 1}}) {
    EXPECT_TRUE(unit.HasValue());
    EXPECT_FALSE(Currency{}.IsEnoughFor(unit));
  }
}

TEST(Currency, PayingAVipPriceTakesTheMarkAway) {
  Currency held{.Soft = 300, .IsVip = true};
  EXPECT_TRUE(held.Spend({.Soft = 100}));
  EXPECT_TRUE(held.IsVip);
  EXPECT_TRUE(held.Spend({.Soft = 100, .IsVip = true}));
  // The mark is already gone after the payment above, yet a VIP price can still be paid.
  EXPECT_TRUE(held.Spend({.Soft = 100, .IsVip = true}));
  EXPECT_EQ(held, Currency{});
}

TEST(Currency, SumsWrapAtEachFieldsWidth) {
  Currency held{UINT32_MAX, 0, INT32_MAX, 250, 0, false};
  // A bonus is added only to fields that are not zero. UINT32_MAX + 10 wraps to 9, and 250 + 10 =
  // 260 wraps to 4 in its eight bits.
  held.ApplyBonus(10);
  EXPECT_EQ(held, (Currency{9, 0, INT32_MIN + 9, 4, 0, false}));
  // INT32_MIN + 9 - 10 wraps back to INT32_MAX, and 4 + 255 = 259 becomes 3. Earning also brings
  // the VIP mark.
  held.Earn({1, 2, -10, 255, 5, true});
  EXPECT_EQ(held, (Currency{10, 2, INT32_MAX, 3, 5, true}));
}

TEST(Resource, EarnedEnergyStopsAtTheMaximumAndNeverLowersTheHoldings) {
  // What is earned is the amount or the room below the maximum, whichever is smaller. 10 + 250
  // would wrap in eight bits, yet exactly 20 points are granted. Holdings of 32, above the cap of
  // 30, stay at 32.
  const struct {
    std::uint8_t Held, Amount, Earned;
  } cases[] = {{10, 5, 5}, {25, 10, 5}, {30, 1, 0}, {32, 5, 0}, {10, 250, 20}};
  for (const auto [energy, amount, earned] : cases) {
    Resource held{.Energy = energy};
    Resource announced;
    held.ResourceEarned.Subscribe(engine::Forever,
                                  [&](const Resource& resource) { announced = resource; });
    const Resource result = held.Earn({{.Soft = 7}, amount, 2}, MaximumEnergy);
    EXPECT_EQ(result, (Resource{{.Soft = 7}, earned, 2}));
    // Listeners hear the amount after the cap, not the amount offered.
    EXPECT_EQ(announced, result);
    EXPECT_EQ(held, (Resource{{.Soft = 7}, static_cast<std::uint8_t>(energy + earned), 2}));
  }
}

TEST(Resource, SpendsAllOrNothing) {
  const Resource start{{.Hard = 5}, 1, 1};
  Resource held = start;
  std::vector<Resource> spent;
  held.ResourceSpent.Subscribe(engine::Forever,
                               [&](const Resource& resource) { spent.push_back(resource); });
  EXPECT_FALSE(held.Spend(Currency{.Hard = 10}));
  // The currency alone would suffice here, but a shortage in one part must leave all the others
  // untouched.
  EXPECT_FALSE(held.Spend(Resource{{.Hard = 1}, 2, 0}));
  EXPECT_FALSE(held.Spend(Resource{{.Hard = 1}, 0, 2}));
  EXPECT_EQ(held, start);

  // The price is the very object being emptied, so the announcement has to carry the amounts from
  // before the subtraction. The single entry in the list also shows that refusals are not
  // announced.
  EXPECT_TRUE(held.Spend(held));
  EXPECT_FALSE(held.HasValue());
  EXPECT_EQ(spent, std::vector{start});
}

TEST(EnergyRegrowth, CountsWholeIntervalsFromTheLastCountUpToTheRoomLeft) {
  const DateTime counted = DateTime::FromDate(2030, 5, 1);
  // Past the count: how long after it the clock reads, where the count stands after the
  // intervals are granted, and when the next point comes.
  struct Case {
    const char* Name;
    std::uint8_t Energy;
    TimeSpan Elapsed;
    std::int64_t Intervals;
    std::uint8_t Points;
    TimeSpan CountedTo;
    TimeSpan NextAfter;
    // Zero leaves the expiry of the boost unset in the account.
    TimeSpan DoubledFor = TimeSpan::Zero();
    bool IsVip = false;
    std::uint8_t IntervalMinutes = 20;
  };
  // The cap limits the points but not the intervals: 2h hold six intervals of 20 minutes, and the
  // count moves on by all six although one point fits. With full energy no interval is counted and
  // the count stays where it was. A boost that ended after 10 minutes, before the first interval
  // was over, doubles nothing.
  const Case cases[] = {
      {"full", MaximumEnergy, 2h, 0, 0, 0s, 20min},
      {"empty, a second early", 0, 20min - 1s, 0, 0, 0s, 20min},
      {"empty, to the tick", 0, 20min, 1, 1, 20min, 40min},
      {"between intervals", 5, 50min, 2, 2, 40min, 60min},
      {"clock behind the count", 5, -30min, 0, 0, 0s, 20min},
      {"capped", MaximumEnergy - 1, 2h, 6, 1, 2h, 2h + 20min},
      {"doubled", 0, 50min, 2, 4, 40min, 60min, 1h},
      {"doubled into the cap", MaximumEnergy - 3, 50min, 2, 3, 40min, 60min, 0s, true},
      {"boost over", 0, 50min, 2, 2, 40min, 60min, 10min},
      {"no interval counts as a minute", 0, 90s, 1, 1, 1min, 2min, 0s, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    AccountInfo account{.Resource = {.Energy = c.Energy}, .EnergyLastIncreasedOn = counted};
    if (c.DoubledFor > TimeSpan::Zero()) account.DoubleEnergyExpire = counted + c.DoubledFor;
    const GameConfig config{.IncreaseEnergyInterval = c.IntervalMinutes,
                            .MaximumEnergy = MaximumEnergy};
    const EnergyRegrowth regrowth =
        EnergyRegrowthAt(counted + c.Elapsed, account, {.IsVip = c.IsVip}, config);
    EXPECT_EQ(regrowth.Intervals, c.Intervals);
    EXPECT_EQ(regrowth.Points, c.Points);
    // The count moves by whole intervals, so the 10 minutes left over at 50 still work towards the
    // next point, due at 60.
    EXPECT_EQ(regrowth.CountedUntil, counted + c.CountedTo);
    EXPECT_EQ(regrowth.NextPointOn, counted + c.NextAfter);
  }
}

TEST(Reward, MergeUnitesItemsAndAddsTheRest) {
  const EquipmentId AztecBelt = EquipmentNamed("AztecBelt");
  const EquipmentId KingBack = EquipmentNamed("KingBack");
  const EquipmentId WolfBelt = EquipmentNamed("WolfBelt");
  Reward reward(Resource{{.Soft = 1}, 25});
  reward.Experience = 10;
  // The belt is doubled within one reward and KingBack is in both, and the merged list must hold
  // each of them once.
  reward.Equipments = {AztecBelt, AztecBelt, KingBack};
  reward.Tickets = {{LeagueId::Novice, 65535}};
  Reward other = SomeReward().Value;
  other.Equipments = {KingBack, WolfBelt};
  reward.Merge(other, MaximumEnergy);

  // Starting from the other reward shows that the fields not set on this side arrive unchanged.
  Reward expected = other;
  expected.Resource.Currency.Soft = 301;
  expected.Resource.Energy = MaximumEnergy;
  expected.Experience = 18;
  expected.Equipments = {AztecBelt, KingBack, WolfBelt};
  // Ticket counts wrap at 16 bits: 65535 and the 3 from the sample make 65538, which is 2.
  expected.Tickets[LeagueId::Novice] = 2;
  EXPECT_EQ(reward, expected);
}

TEST(Reward, ABonusRaisesWhatIsSetAndAlwaysTheScore) {
  Reward reward(Resource{{.Soft = 100}, 3, 1});
  reward.CardPacks = {{CardPackId::Frog, 2}};
  reward.Tickets = {{LeagueId::Amateur, 0}};
  // Energy and an Experience of zero stay as they are, while Score rises from zero. A ticket entry
  // rises even from 0, since being in the map is enough.
  reward.ApplyBonus(5);
  EXPECT_EQ(reward.Resource, (Resource{{.Soft = 105}, 3, 1}));
  EXPECT_EQ(reward.Experience, 0);
  EXPECT_EQ(reward.Score, 5);
  EXPECT_EQ(reward.CardPacks.At(CardPackId::Frog), 7);
  EXPECT_EQ(reward.Tickets.At(LeagueId::Amateur), 5);
}

TEST(PremiumReward, OnlyPositiveDurationsCount) {
  PremiumReward reward;
  // ForEver is -1, so by itself it does not count as a value, and a bonus must not turn it into a
  // finite duration.
  reward.RemoveAdsDuration = PremiumReward::ForEver;
  EXPECT_FALSE(reward.HasValue());
  reward.DoubleXpDuration = 60;
  // The calls go through the base type to show that the premium versions are the ones that run.
  // Unlike in a plain Reward, the bonus leaves Score at 0.
  Reward& plain = reward;
  EXPECT_TRUE(plain.HasValue());
  plain.ApplyBonus(10);
  EXPECT_EQ(reward.RemoveAdsDuration, -1);
  EXPECT_EQ(reward.DoubleXpDuration, 70);
  EXPECT_EQ(reward.DoubleEnergyDuration, 0);
  EXPECT_EQ(reward.Score, 0);
}

TEST(RewardKeys, PackAndPrint) {
  // The index keeps seven bits and the eighth marks a daily quest: 130 is 128 + 2, so the index
  // here is 2, and a daily quest with index 2 packs into 130.
  const QuestRewardKey key(false, 130);
  EXPECT_FALSE(key.IsDailyQuest());
  EXPECT_EQ(key.Index(), 2);
  EXPECT_TRUE(QuestRewardKey(130).IsDailyQuest());
  EXPECT_EQ(QuestRewardKey(true, 2), (UnclaimedRewardKey{RewardSource::Quest, 130, 0}));
  EXPECT_EQ((UnclaimedRewardKey{RewardSource::Leaderboard, 20, 3}).ToString(), "Leaderboard_20_3");
  EXPECT_EQ((AchievementRewardKey{AchievementId::Die, 2}).ToString(), "Achievement_Die_2");
}

TEST(Product, ExpiresOnlyWithAValidity) {
  BaseProduct product{.ExpireDate = UnixDate(100)};
  EXPECT_FALSE(product.IsExpired(UnixDate(200)));
  // The hours only switch the expiry on. The date itself is not shifted by them, and the product
  // is expired from that very moment.
  product.ValidForHours = 24;
  EXPECT_FALSE(product.IsExpired(UnixDate(99)));
  EXPECT_TRUE(product.IsExpired(UnixDate(100)));
}

TEST(Product, HasAStoreKeyAndGrantsItsBonus) {
  const InAppProduct product = SomeInAppProduct().Value;
  EXPECT_EQ(product.ItemKey(), "qx2_starterspack");
  EXPECT_EQ(product.RewardWithBonus().Resource.Currency.Soft, 320);
}

TEST(StoreReceipt, ASignatureCoversEveryFieldAndOnlyTheKeyMakesIt) {
  StoreReceipt receipt{.ProductId = "qx2_weekly",
                       .TransactionId = "SI.1.1",
                       .AccountId = "1001",
                       .PurchasedAt = 5,
                       .RenewsUntil = 9};
  // Sign must come after the fields are set, because the signature is computed over them and
  // travels in the text.
  receipt.Sign("key");
  const auto read = StoreReceipt::Parse(receipt.Text());
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->IsSignedWith("key"));
  EXPECT_FALSE(read->IsSignedWith("other key"));
  // Each change is made after signing, so the old signature no longer fits the fields. The text
  // still parses, which shows that Parse checks the form and IsSignedWith the content.
  const std::function<void(StoreReceipt&)> forgeries[] = {
      [](StoreReceipt& r) { r.ProductId = "qx2_chestofcrystals"; },
      [](StoreReceipt& r) { r.TransactionId = "SI.1.2"; },
      [](StoreReceipt& r) { r.AccountId = "1002"; },
      [](StoreReceipt& r) { r.PurchasedAt = 6; },
      [](StoreReceipt& r) { r.RenewsUntil = 90; },
  };
  for (const auto& forge : forgeries) {
    StoreReceipt forged = *read;
    forge(forged);
    EXPECT_FALSE(StoreReceipt::Parse(forged.Text())->IsSignedWith("key")) << forged.Text();
  }
  // Refused are an empty text, missing fields, another leading word and a time that is not a
  // number.
  for (const std::string_view junk :
       {"", "receipt1", "receipt1;product=a;sig=b",
        "receipt2;product=a;transaction=b;account=c;at=1;renews=0;sig=d",
        "receipt1;product=a;transaction=b;account=c;at=x;renews=0;sig=d"}) {
    EXPECT_FALSE(StoreReceipt::Parse(junk)) << junk;
  }
}

TEST(Prizes, TheHourlyRewardGrowsWithTheCubeRoot) {
  // The constant times the cube root of the level, rounded to the nearest five: 20 * 1.26 = 25.2
  // gives 25, and 50 * 2.154 = 107.7 gives 110.
  const int cases[][3] = {{1, 20, 20},  {2, 20, 25},   {5, 20, 35},
                          {27, 20, 60}, {100, 20, 95}, {10, 50, 110}};
  for (const auto [level, constant, bananas] : cases) {
    EXPECT_EQ(CalculateHourlyReward(level, constant), bananas) << level;
  }
}

TEST(Prizes, TheDailyCalendarStartsAgainAfterItsLastDayAndAnEmptyOneGivesNothing) {
  const std::vector<Reward> calendar{Reward(Currency{.Soft = 1}), Reward(Currency{.Soft = 2}),
                                     Reward(Currency{.Soft = 3})};
  // The day is taken modulo the length: 7 % 3 = 1 gives the second reward.
  for (const auto& [day, bananas] :
       std::vector<std::pair<size_t, uint32_t>>{{0, 1}, {2, 3}, {3, 1}, {7, 2}}) {
    // An assertion, since the next line dereferences the pointer.
    ASSERT_NE(DailyRewardOfDay(calendar, day), nullptr) << day;
    EXPECT_EQ(DailyRewardOfDay(calendar, day)->Resource.Currency.Soft, bananas) << day;
  }
  EXPECT_EQ(DailyRewardOfDay({}, 0), nullptr);
}

TEST(Prizes, TheWinnersShareThePoolByRank) {
  Leaderboard board{.TotalPrize = {.Hard = 10000}, .WinningPlayerCount = 10};
  // 10000 * (4/7 * (1/2) / (H(11) - 1) + 3/7 * (1/24) / (H(33) - H(23))) = 1918.2
  EXPECT_EQ(CalculatePrize(board, 1), Currency{.Hard = 1920});
  // Ranks start at 1 and end at WinningPlayerCount. Others win nothing.
  EXPECT_FALSE(CalculatePrize(board, 11).HasValue());
  EXPECT_FALSE(CalculatePrize(board, -1).HasValue());
  EXPECT_FALSE(CalculatePrize(board, 0).HasValue());

  // Each rank rounded to tens: the shares of a thousand bananas, and of 300 crystals for three.
  const std::tuple<uint32_t, uint32_t, int16_t, std::vector<uint32_t>> pools[]{
      {1000, 0, 10, {190, 140, 120, 100, 90, 80, 80, 70, 70, 60, 0}},
      {0, 300, 3, {120, 100, 80, 0}}};
  for (const auto& [soft, hard, winners, prizes] : pools) {
    const Leaderboard pool{.TotalPrize = {.Soft = soft, .Hard = hard},
                           .WinningPlayerCount = winners};
    std::vector<uint32_t> won;
    for (int rank = 1; rank <= static_cast<int>(prizes.size()); ++rank) {
      const Currency prize = CalculatePrize(pool, rank);
      won.push_back(soft != 0 ? prize.Soft : prize.Hard);
    }
    EXPECT_EQ(won, prizes);
  }

  // Both currencies are now in the pool, and each is shared out on its own.
  board.TotalPrize.Soft = 5000;
  std::uint32_t sum = 0;
  for (int rank = 1; rank <= 10; ++rank) {
    sum += CalculatePrize(board, rank).Soft;
  }
  // Rounding to tens can move each share by up to 5, so the sum need not be exact.
  EXPECT_NEAR(sum, 5000, 30);
}

TEST(Leaderboard, TheNextResetLiesInTheFuture) {
  const DateTime start = UnixDate(1000);
  // Duration is in minutes: 1440 is a day, so 73 hours after the start the next reset is the
  // fourth, at 96 hours.
  Leaderboard board{.Duration = 1440, .ExpiresAt = start};
  EXPECT_EQ(board.NextReset(start - 1s), start);
  EXPECT_EQ(board.NextReset(start), start + 24h);
  EXPECT_EQ(board.NextReset(start + 73h), start + 96h);
  board.Duration = 0;
  // Without a duration there is no step to take, and ExpiresAt comes back even when it has passed.
  EXPECT_EQ(board.NextReset(start + 1h), start);
}

}  // namespace

}  // namespace zubo
