/*
 * Builds the profile view from an account, joining achievements in progress and completed ones
 * into one map of tiers reached, and lists its fields for the wire.
 */
#include "models/account/detailed_player_profile.h"

#include <utility>

#include "models/account/account_info.h"
#include "models/wire/field_forms.h"

namespace zubo {

DetailedPlayerProfile::DetailedPlayerProfile(const AccountInfo& account,
                                             zubo::PlayerProfile profile)
    : PlayerProfile(std::move(profile)),
      CampaignProgresses(account.CampaignProgresses),
      HoursPlayed(account.HoursPlayed),
      PvpStats(account.PvpStats) {
  for (const auto& [id, progress] : account.AchievementProgressses) {
    // Turns a zero-based index into a count: index 0 means one tier, while -1 gives 0 and no
    // entry.
    const int tiersReached = progress->HasDefinition() ? progress->PreviousTargetIndex() + 1 : 0;
    if (tiersReached > 0) {
      AchivementProgresses.Add(id, static_cast<std::uint8_t>(tiersReached));
    }
  }
  // Completed achievements have left the progress map, so they are added here with every tier
  // reached.
  for (const AchievementId id : account.CompletedAchievements) {
    AchivementProgresses.Add(id, AchievementDefinition::TierCount);
  }
}

void DetailedPlayerProfile::Fields(Wire& wire) {
  wire(PlayerProfile, KeyedBy(CampaignProgresses, &CampaignProgress::LevelId), AchivementProgresses,
       HoursPlayed, PvpStats);
}

}  // namespace zubo
