/*
 * Checks how daily quests and tiered achievements turn progress into rewards that can be claimed.
 * A definition holds the targets and the rewards of its tiers, a progress holds the count and the
 * claims, and the account keeps the progress until the last claim moves it to the completed list.
 * Definitions have to be bound again after an account was read, before the tiers can be computed.
 * Bad keys and unknown ids are logged and skipped, so several tests read the error log as well.
 */
#include "foundation/log/qen_log.h"
#include "models/account/detailed_player_profile.h"
#include "models/samples/nested_records.h"
#include "models/wire/codec.h"
#include "support/engine_test.h"

namespace zubo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Achievements = engine::EngineTest;

constexpr auto Die = AchievementId::Die;

AchievementDefinition FiveTiers(bool isCumulative = false) {
  auto task = std::make_shared<DieTask>();
  task->TargetValue = 1000;
  // Four intervals make five tiers, because the target of the task, 1000, closes the last one. The
  // rewards are worth 1 to 5, so a reward tells its tier.
  return {Die, task, {{1}, {2}, {3}, {4}, {5}}, {10, 50, 100, 500}, isCumulative};
}

AchievementProgress At(std::uint32_t progress,
                       const AchievementDefinition& definition = FiveTiers()) {
  AchievementProgress achievement(definition);
  achievement.Progress = progress;
  return achievement;
}

// The account gets its own copy, keyed by Die.
AccountInfo AccountWith(const AchievementProgress& achievement) {
  return {.AchievementProgressses = {{Die, std::make_shared<AchievementProgress>(achievement)}}};
}

TEST(Quests, ProgressPassesTheTargetAndIsAnnounced) {
  const DailyQuest daily = SomeDailyQuest().Value;
  // The set is const, but the quests are reached through pointers and can still change.
  QuestProgress& quest = *daily.Quests[0];
  quest.IsClaimed = false;
  std::vector<std::uint32_t> heard;
  quest.ProgressMade.Subscribe(engine::Forever,
                               [&](TaskProgress& progress, std::uint32_t previous) {
                                 heard = {previous, progress.Progress};
                               });
  EXPECT_FLOAT_EQ(quest.GetProgressPercentageInDecimal(), 0.9F);
  EXPECT_FALSE(daily.IsCompleted());
  EXPECT_EQ(daily.UnclaimedRewardCount(), 0);

  quest.IncrementProgress(5);
  // The sample stands at 18 of 20. Adding 5 gives 23, which is not cut back to the target, and the
  // listener also gets the value from before.
  EXPECT_THAT(heard, ElementsAre(18, 23));
  EXPECT_TRUE(daily.IsCompleted());
  EXPECT_EQ(daily.UnclaimedRewardCount(), 1);
  EXPECT_FALSE(daily.IsExpired(daily.ExpiresOn));
  // The moment of expiry still belongs to the quest. One tick later it is over.
  EXPECT_TRUE(daily.IsExpired(daily.ExpiresOn + TimeSpan::FromTicks(1)));
}

TEST(Quests, AClaimKeyNamesAQuestTheSetOrNothing) {
  DailyQuest daily = SomeDailyQuest().Value;
  daily.Quests[0]->IsClaimed = false;
  // In a daily key, index 0 names the quest, 1 the whole set and 2 nothing. A key that is not
  // daily is refused whatever its index.
  EXPECT_FALSE(daily.MarkClaimed({true, 2}));
  EXPECT_FALSE(daily.MarkClaimed({false, 0}));
  EXPECT_TRUE(daily.MarkClaimed({true, 1}));
  EXPECT_TRUE(daily.IsClaimed);
  // Claiming the set leaves the quest inside it unclaimed.
  EXPECT_FALSE(daily.Quests[0]->IsClaimed);
  EXPECT_TRUE(daily.MarkClaimed({true, 0}));
  EXPECT_TRUE(daily.Quests[0]->IsClaimed);
}

TEST_F(Achievements, TiersFollowTheProgress) {
  // Progress is shown from the last target reached: at 60 that is 60 - 50 = 10 of 100 - 50 = 50,
  // or 0.2. From 1000 on the tier is 4 but the display still starts at 500, so the last tier reads
  // 500 of 500 and then runs past 1.
  const struct {
    std::uint32_t Progress;
    int Tier;
    std::uint32_t PreviousTarget, PreviousInterval, Shown, ShownTarget;
    float Fraction;
  } cases[] = {
      {0, -1, 0, 0, 0, 10, 0},
      {10, 0, 10, 10, 0, 40, 0},
      {60, 1, 50, 40, 10, 50, 0.2F},
      {1000, 4, 500, 400, 500, 500, 1},
      {1200, 4, 500, 400, 700, 500, 1.4F},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.Progress);
    const AchievementProgress achievement = At(expected.Progress);
    EXPECT_EQ(achievement.PreviousTargetIndex(), expected.Tier);
    // Nothing has been claimed, so each tier reached is available, and -1 means none.
    EXPECT_EQ(achievement.AvailableRewardCount(), expected.Tier + 1);
    EXPECT_EQ(achievement.PreviousTarget(), expected.PreviousTarget);
    EXPECT_EQ(achievement.PreviousInterval(), expected.PreviousInterval);
    EXPECT_EQ(achievement.DisplayProgress(), expected.Shown);
    EXPECT_EQ(achievement.DisplayTarget(), expected.ShownTarget);
    EXPECT_FLOAT_EQ(achievement.GetProgressPercentageInDecimal(), expected.Fraction);
  }
  // A cumulative achievement shows the full count against the next target, 60 of 100, while its
  // fraction is taken of the final target: 60 / 1000.
  const AchievementProgress cumulative = At(60, FiveTiers(true));
  EXPECT_EQ(cumulative.DisplayProgress(), 60);
  EXPECT_EQ(cumulative.DisplayTarget(), 100);
  EXPECT_FLOAT_EQ(cumulative.GetProgressPercentageInDecimal(), 0.06F);
}

TEST_F(Achievements, TheNextClaimFollowsTheLeadingClaims) {
  AchievementProgress achievement = At(60);
  // The first open claim is the next one, so the claim on tier 2 behind the gap does not count.
  achievement.RewardClaims = {true, false, true, false, false};
  EXPECT_EQ(achievement.NextClaimKey(), (AchievementRewardKey{Die, 1}));
  EXPECT_TRUE(achievement.ReadyForClaim());

  // The third tier needs 100 and the progress is 60, so nothing is ready, though its reward and
  // the interval from 50 to 100 can already be shown.
  achievement.RewardClaims = {true, true, false, false, false};
  EXPECT_FALSE(achievement.ReadyForClaim());
  EXPECT_EQ(achievement.AvailableRewardCount(), 0);
  EXPECT_EQ(achievement.NextReward().Soft, 3);
  EXPECT_EQ(achievement.UnclaimedIntervalStart(), 50);
  EXPECT_EQ(achievement.UnclaimedInterval(), 50);
}

TEST_F(Achievements, TheLastClaimCompletesIt) {
  AccountInfo account = AccountWith(At(1000));
  for (std::uint8_t tier = 0; tier < AchievementDefinition::TierCount; ++tier) {
    // Looked at before each claim, so the list must stay empty until the fifth one has succeeded.
    EXPECT_TRUE(account.CompletedAchievements.empty());
    EXPECT_TRUE(account.MarkAchievementClaimed({Die, tier}));
  }
  EXPECT_THAT(account.CompletedAchievements, ElementsAre(Die));
  EXPECT_TRUE(account.AchievementProgressses.empty());
}

TEST_F(Achievements, AnIndexFromTheServerIsCheckedLoggedAndSkipped) {
  QenLog::IsDebugModeOn = true;
  AccountInfo account = AccountWith(At(1000));
  // Comparing the encoded accounts shows that a refused claim changes nothing that is encoded.
  const auto before = Encode(account);
  EXPECT_FALSE(account.MarkAchievementClaimed({Die, 5}));
  EXPECT_FALSE(account.MarkAchievementClaimed({AchievementId::LevelUp, 0}));
  EXPECT_EQ(Encode(account), before);

  // Without intervals or rewards the target of the task is the only tier. Asking for its reward
  // gives an empty one and logs a line.
  const AchievementProgress bare = At(2000, {Die, FiveTiers().Task});
  EXPECT_FALSE(bare.NextReward().HasValue());
  EXPECT_EQ(bare.PreviousTarget(), 0);
  EXPECT_EQ(bare.UnclaimedInterval(), 1000);
  EXPECT_THAT(TakeLog(engine::LogChannel::Error),
              ElementsAre(HasSubstr("no tier 5"), HasSubstr("LevelUp is not in progress"),
                          HasSubstr("no reward for tier 0")));
}

TEST_F(Achievements, OneThatWasReadNeedsItsDefinition) {
  QenLog::IsDebugModeOn = true;
  // A cloned account has its progress but not the definitions, which have to be bound again.
  AccountInfo account = Clone(AccountWith(At(60)));
  const AchievementProgress& achievement = *account.AchievementProgressses.At(Die);
  // An id missing from the config is logged here without throwing. The exception comes later, when
  // the progress needs its definition, and the profile leaves such an entry out.
  account.BindAchievements({});
  EXPECT_THAT(TakeLog(engine::LogChannel::Error),
              ElementsAre(HasSubstr("Given AchievementId: Die does not exist in the config.")));
  EXPECT_THROW(achievement.IsCompleted(), std::out_of_range);
  EXPECT_TRUE(DetailedPlayerProfile(account, {}).AchivementProgresses.empty());

  account.BindAchievements({{Die, FiveTiers()}});
  // The reference taken before binding sees the new definition, so the progress was updated in
  // place.
  EXPECT_EQ(achievement.PreviousTargetIndex(), 1);
}

TEST_F(Achievements, TheOwnProfileShowsTheTiersReached) {
  AccountInfo account = AccountWith(At(100));
  // Progress without a reached tier is left out of the profile.
  account.AchievementProgressses.Add(AchievementId::SendEmoji,
                                     std::make_shared<AchievementProgress>(At(0)));
  // Die is both in progress and completed, and the progress wins: 100 reaches three tiers. LevelUp
  // is only completed and shows all five.
  account.CompletedAchievements = {Die, AchievementId::LevelUp};
  const OrderedMap<AchievementId, std::uint8_t> expected{{Die, 3}, {AchievementId::LevelUp, 5}};
  EXPECT_EQ(DetailedPlayerProfile(account, {}).AchivementProgresses, expected);
}

}  // namespace

}  // namespace zubo
