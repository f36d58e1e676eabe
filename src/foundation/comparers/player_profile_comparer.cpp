/*
 * Orders player profiles for sorting. Two of the orders put online players first and compare
 * further only when both have the same status; equal profiles give false either way round, as a
 * sort requires.
 */
#include "foundation/comparers/player_profile_comparer.h"

#include "foundation/prelude.h"
#include "models/common/letter_case.h"

namespace zubo::PlayerProfileComparer {

bool PlayerProfileTimewiseComparer::operator()(const PlayerProfile& x,
                                               const PlayerProfile& y) const {
  return x.IsOnline != y.IsOnline ? x.IsOnline : PlayerProfileTimewiseLastOnlineComparer()(x, y);
}

bool PlayerProfileTimewiseLastOnlineComparer::operator()(const PlayerProfile& x,
                                                         const PlayerProfile& y) const {
  // Whole seconds are compared, the later first: 10.2 and 10.9 seconds both count as 10, so
  // neither goes before the other.
  return x.LastSeenAt.Ticks() / TimeSpan::TicksPerSecond >
         y.LastSeenAt.Ticks() / TimeSpan::TicksPerSecond;
}

bool PlayerProfileMaxAchievedLevelwiseComparer::operator()(const PlayerProfile& x,
                                                           const PlayerProfile& y) const {
  // The levels are swapped between the sides to sort them downwards. At equal progress, level 9
  // goes before level 7, since 7 < 9.
  return std::tie(x.MaxAchievedCampaignLevel, y.Level) <
         std::tie(y.MaxAchievedCampaignLevel, x.Level);
}

bool PlayerProfileNamewiseComparer::operator()(const PlayerProfile& x,
                                               const PlayerProfile& y) const {
  return x.IsOnline != y.IsOnline ? x.IsOnline : FoldCase(x.UserName) < FoldCase(y.UserName);
}

}  // namespace zubo::PlayerProfileComparer
