/*
 * Looks up and updates campaign progress, moves achievements from in progress to completed, and
 * lists the account's fields for the wire. The stage methods share one map keyed by level id and
 * treat a missing id as a locked stage.
 */
#include "models/account/account_info.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/log/qen_log.h"
#include "models/wire/field_forms.h"

namespace zubo {

namespace {

const QenLog Log("AccountInfo", DebugLevels::Info);

}  // namespace

// Uses the number of entries as the highest level id, which holds only while the ids run from 1
// without gaps. Three entries mean levels 1 to 3.
std::uint8_t AccountInfo::MaxAchievedLevel() const {
  return static_cast<std::uint8_t>(CampaignProgresses.size());
}

// Also true with no stage unlocked, since no entry then has a score.
bool AccountInfo::PlaysFreeStage() const {
  return std::ranges::none_of(CampaignProgresses,
                              [](const auto& entry) { return entry.second.Score > 0; });
}

std::optional<CampaignProgress> AccountInfo::GetCampaignProgress(std::uint8_t levelId) const {
  const CampaignProgress* progress = CampaignProgresses.Find(levelId);
  return progress ? std::optional(*progress) : std::nullopt;
}

bool AccountInfo::UpdateCampaignProgress(std::uint8_t levelId, const CampaignProgress& progress) {
  CampaignProgress* entry = CampaignProgresses.Find(levelId);
  if (entry) {
    *entry = progress;
  }
  return entry != nullptr;
}

void AccountInfo::BindAchievements(const AchievementDefinitions& definitions) {
  for (const auto& [id, progress] : AchievementProgressses) {
    progress->Bind(definitions);
  }
}

bool AccountInfo::MarkAchievementClaimed(AchievementRewardKey key) {
  // Holds its own shared pointer, so the progress outlives its removal from the map below.
  const auto progress = AchievementProgressses.ValueOr(key.Id, nullptr);
  if (!progress) {
    Log.Error(fmt::format("Achievement {} is not in progress.", key.Id));
    return false;
  }
  if (!progress->MarkClaimed(key.Index)) {
    return false;
  }
  // Runs only after the tier is marked, so the claim that finishes the achievement also moves it.
  if (progress->IsClaimed()) {
    CompletedAchievements.push_back(key.Id);
    AchievementProgressses.Remove(key.Id);
  }
  return true;
}

// The order of the fields is the wire order, so moving one changes the format.
void AccountInfo::Fields(Wire& wire) {
  wire(As<std::uint8_t>(AccountType), As<std::uint8_t>(PlatformType), Resource, LastEarnedResource,
       Experience, ExperienceRequirement, LobbyId);
  wire(DailyRewardLastClaimedOn, DailyRewardDay, HourlyRewardLastClaimedOn, EnergyLastIncreasedOn,
       ClaimedFacebookReward, IsLeftHanded, PushUserId, PushToken, WatchAdInfo);
  wire(SubscriptionData, SubscriptionId, DoubleXpExpire, DoubleSoftCurrencyExpire,
       DoubleEnergyExpire, RemoveAdsExpire, BoughtInAppProducts, BoughtStoreProducts,
       ActiveInAppOffers, ActiveStoreOffers);
  wire(Counted<std::int32_t>(CampaignProgresses), UsedTrialPowerUps,
       Counted<std::int16_t>(Equipments), SpellCards, SpellDeck, CardPacks, Tickets,
       UnclaimedRewards);
  wire(DailyQuest, AchievementProgressses, CompletedAchievements, CompletedTutorials,
       PlayersFromLatestMatches, LastLoggedOn, HoursPlayed, PvpStats);
}

}  // namespace zubo
