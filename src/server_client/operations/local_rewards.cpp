// How the game client mirrors grants and charges: by the ledger's rules, and with its own events.
#include "models/account/account_ledger.h"
#include "models/campaign/campaign_helpers.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo {
namespace {

// Leaves in `reward` what was really granted.
void GrantPlainPart(Reward& reward) {
  // An empty reward leaves before the ledger is called, so it raises no events.
  if (!reward.HasValue()) return;
  const Grant grant = Client::Ledger().ClaimReward(reward);
  // Only the resource part is replaced by what the ledger granted. If 5 energy was offered and 2
  // fitted, the callers return 2.
  reward.Resource = grant.Reward.Resource;
  if (reward.Experience > 0) GameClient::ExperienceGained.Raise(grant.LevelsGained);
  if (reward.Score != 0) {
    GameClient::ScoreChanged.Raise(Client::PlayerProfile.CurrentLeaderboard, reward.Score);
  }
  // Energy that found no room may have been all of it.
  if (reward.HasValue()) GameClient::RewardClaimed.Raise(reward);
}

}  // namespace

Reward GameClient::ClaimReward(const Reward& reward) {
  // Works on a copy, as GrantPlainPart rewrites its argument and the caller's reward must stay as
  // offered.
  Reward granted = reward;
  GrantPlainPart(granted);
  return granted;
}

PremiumReward GameClient::ClaimReward(const PremiumReward& reward) {
  PremiumReward granted = reward;
  GrantPlainPart(granted);
  // Boosts are handled outside GrantPlainPart, so a reward of boosts alone still takes effect.
  Client::Ledger().ExtendBoosts(granted);
  // A premium reward with a plain part can raise RewardClaimed twice: first from GrantPlainPart,
  // then here for the whole reward.
  if (granted.HasValue()) RewardClaimed.Raise(granted);
  return granted;
}

Currency GameClient::ClaimReward(const Currency& currency) {
  // Wraps the currency in a reward to use the same path, then returns only the currency that was
  // granted.
  return ClaimReward(Reward(currency)).Resource.Currency;
}

void GameClient::ClaimFacebookReward() {
  // Sets the flag and tests its old value in one step. It is set before the grant, so a listener
  // that calls back in cannot claim a second time.
  if (std::exchange(AccountInfo().ClaimedFacebookReward, true)) return;
  ClaimReward(Client::GameConfig.FacebookLoginReward);
}

Resource GameClient::EarnResource(const Resource& resource, bool shouldSaveAsLastEarned) {
  return Client::Ledger().EarnResource(resource, shouldSaveAsLastEarned);
}

Currency GameClient::EarnResource(const Currency& currency, bool shouldSaveAsLastEarned) {
  return EarnResource(Resource{currency}, shouldSaveAsLastEarned).Currency;
}

void GameClient::EarnLastEarnedResource() {
  // The event depends on the ledger's answer, so nothing is announced when it returns false.
  if (Client::Ledger().EarnLastEarnedResource()) DoubledLastEarnings.Raise();
}

void GameClient::ReplaceDailyQuest(const DailyQuest& dailyQuest) {
  // MarkQuestClaimed works on this same object, so later claims are marked on the new quest.
  AccountInfo().DailyQuest = dailyQuest;
}

bool GameClient::MarkQuestClaimed(const QuestRewardKey& key) {
  return AccountInfo().DailyQuest.MarkClaimed(key);
}

bool GameClient::MarkAchievementClaimed(AchievementRewardKey key) {
  return AccountInfo().MarkAchievementClaimed(key);
}

bool GameClient::SpendResource(const Resource& resource) {
  // Spending comes first and decides the rest: if it is refused, the caller gets false and
  // ResourceSpent stays silent.
  if (!AccountInfo().Resource.Spend(resource)) return false;
  ResourceSpent.Raise(resource);
  return true;
}

bool GameClient::SpendResource(const Currency& currency) {
  return SpendResource(Resource{currency});
}

void GameClient::GainExperience(int experience) {
  // Raised on every call, whereas GrantPlainPart raises it only for experience above 0.
  ExperienceGained.Raise(Client::Ledger().GainExperience(experience));
}

int GameClient::GetExperienceRequirementForLevel(uint8_t levelId) {
  return CampaignHelpers::GetExperienceRequirementForLevel(levelId);
}

void GameClient::IncreaseDuration(DateTime& expireDate, int duration) {
  Client::Ledger().IncreaseDuration(expireDate, duration);
}

void GameClient::EarnScore(uint16_t score) {
  Client::Ledger().EarnScore(score);
  // Raised after the ledger has booked the score, and also when the score is 0.
  ScoreChanged.Raise(PlayerProfile().CurrentLeaderboard, score);
}

void GameClient::EarnTicket(LeagueId leagueId, uint16_t ticketCount) {
  Client::Ledger().EarnTicket(leagueId, ticketCount);
}

bool GameClient::UseTicket(LeagueId leagueId) { return Client::Ledger().UseTicket(leagueId); }

bool GameClient::CouldUseTicket(LeagueId leagueId) const {
  return Client::Ledger().CouldUseTicket(leagueId);
}

void GameClient::AddEquipment(EquipmentId equipmentId) {
  Client::Ledger().AddEquipment(equipmentId);
}

void GameClient::AddSpellCard(SpellId spellId, bool shouldAddToDeck, uint16_t spellCardCount) {
  Client::Ledger().AddSpellCard(spellId, shouldAddToDeck, spellCardCount);
}

void GameClient::AddCardPack(CardPackId cardPackId, uint16_t cardPackCount) {
  Client::Ledger().AddCardPack(cardPackId, cardPackCount);
}

void GameClient::AddUnclaimedReward(const UnclaimedRewardKey& key, const Reward& reward) {
  Client::Ledger().AddUnclaimedReward(key, reward);
}

}  // namespace zubo
