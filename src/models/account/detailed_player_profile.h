// What the profile screen shows of a player.
#pragma once

#include "models/account/player_profile.h"
#include "models/account/pvp_stats.h"
#include "models/campaign/campaign_progress.h"
#include "models/enums/quest_enums.h"

namespace zubo {

struct AccountInfo;

struct DetailedPlayerProfile {
  zubo::PlayerProfile PlayerProfile;
  OrderedMap<std::uint8_t, CampaignProgress> CampaignProgresses;
  // How many tiers of each achievement are reached.
  OrderedMap<AchievementId, std::uint8_t> AchivementProgresses;
  double HoursPlayed = 0;
  zubo::PvpStats PvpStats;

  DetailedPlayerProfile() = default;
  // Achievements of the account that are not bound to a definition are left out.
  DetailedPlayerProfile(const AccountInfo& account, zubo::PlayerProfile profile);

  void Fields(Wire& wire);
};

}  // namespace zubo
