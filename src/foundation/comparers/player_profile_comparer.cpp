#include "foundation/comparers/player_profile_comparer.h"

#include "foundation/prelude.h"
#include "models/common/letter_case.h"

namespace zubo::PlayerProfileComparer {

bool Timewise(const PlayerProfile& x, const PlayerProfile& y) {
  return x.IsOnline != y.IsOnline ? x.IsOnline : TimewiseLastOnline(x, y);
}

bool TimewiseLastOnline(const PlayerProfile& x, const PlayerProfile& y) {
  return x.LastSeenAt.Ticks() / TimeSpan::TicksPerSecond >
         y.LastSeenAt.Ticks() / TimeSpan::TicksPerSecond;
}

bool MaxAchievedLevelwise(const PlayerProfile& x, const PlayerProfile& y) {
  return std::tie(x.MaxAchievedCampaignLevel, y.Level) <
         std::tie(y.MaxAchievedCampaignLevel, x.Level);
}

bool Namewise(const PlayerProfile& x, const PlayerProfile& y) {
  return x.IsOnline != y.IsOnline ? x.IsOnline : FoldCase(x.UserName) < FoldCase(y.UserName);
}

}  // namespace zubo::PlayerProfileComparer
