/*
 * Builds the first state of a player's account from the server's configuration, and draws the
 * daily quests, for a newcomer or for any given level. Chance comes only from the generator passed
 * in, and time only from `now`; nothing is saved here.
 */
#include "backend/accounts/new_account.h"

#include <fmt/format.h>

#include "models/common/list_extensions.h"

namespace zubo::backend {
namespace {

// Draws by weight: with rates 70 and 30, a roll of 75 falls to 5, then to -25, and picks the
// second. The list must not be empty, since the first choice is the fallback.
const Reward& DrawReward(const std::vector<QuestRewardDefinition>& choices,
                         engine::Random& random) {
  int total = 0;
  for (const QuestRewardDefinition& choice : choices) total += choice.DropRate;
  int roll = random.Range(0, total);
  for (const QuestRewardDefinition& choice : choices) {
    roll -= choice.DropRate;
    if (roll < 0) return choice.Reward;
  }
  return choices.front().Reward;
}

}  // namespace

Account NewAccount(UserId id, const ServerConfig& config, DateTime now, engine::Random& random) {
  Account account;
  PlayerProfile& profile = account.Profile;
  profile.UserId = id;
  profile.UserName = fmt::format("guest{}", id);
  profile.Level = 1;
  profile.CurrentLeaderboard = LeaderboardId::Amateur;
  profile.MaxAchievedCampaignLevel = 1;

  AccountInfo& info = account.Info;
  info.Resource = config.NewAccount.Resource;
  info.ExperienceRequirement = config.NewAccount.ExperienceRequirement;
  info.CampaignProgresses.Add(1, {.LevelId = 1});
  info.EnergyLastIncreasedOn = now;
  // A newcomer meets the menu itself first; the calendar of daily rewards opens the next day, and
  // brings them back.
  info.DailyRewardLastClaimedOn = now;
  // Reads the level, so it must be set before this.
  info.DailyQuest = DrawDailyQuest(profile.Level, config, now, random);
  for (const auto& [achievementId, definition] : config.Game.Achievements) {
    info.AchievementProgressses.Add(achievementId,
                                    std::make_shared<AchievementProgress>(definition));
  }
  return account;
}

DailyQuest DrawDailyQuest(std::uint8_t playerLevel, const ServerConfig& config, DateTime now,
                          engine::Random& random) {
  // The quests last until the next midnight, however late in the day they are drawn.
  DailyQuest daily{.Reward = DrawReward(config.DailyQuestRewards, random),
                   .ExpiresOn = now.Date() + std::chrono::days(1)};
  std::vector<QuestDefinition> pool = config.QuestsFor(playerLevel);
  // Shuffling a copy and keeping its head draws without repeating an entry.
  ListExtensions::Shuffle(pool, random);
  pool.resize(config.QuestsPerDay);
  for (const QuestDefinition& definition : pool) {
    daily.Quests.push_back(std::make_shared<QuestProgress>(definition));
    daily.Quests.back()->ExpiresOn = daily.ExpiresOn;
  }
  return daily;
}

}  // namespace zubo::backend
