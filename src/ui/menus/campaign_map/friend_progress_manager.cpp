/*
 * Keeps one friend for each campaign level that a friend has reached, and finds them by episode
 * and stage.
 */
#include "ui/menus/campaign_map/friend_progress_manager.h"

#include "foundation/comparers/player_profile_comparer.h"
#include "server_client/client.h"
#include "ui/menus/campaign_map/map_numbering.h"

namespace zubo {

void FriendProgressManager::GenerateFriendListByEpisodes() {
  std::vector<PlayerProfile> friends = Client::SocialInfo.GetAllFriends();
  std::ranges::sort(friends, PlayerProfileComparer::PlayerProfileMaxAchievedLevelwiseComparer());
  _friendsOnMap.clear();
  for (const PlayerProfile& profile : friends) {
    // `try_emplace` leaves an existing entry alone, so the first friend in sorted order keeps the
    // level.
    _friendsOnMap.try_emplace(profile.MaxAchievedCampaignLevel, profile);
  }
}

// Stage 3 of the second episode is looked up as level 15. The result points into the map, so it
// must not be kept past the next `GenerateFriendListByEpisodes`.
const PlayerProfile* FriendProgressManager::GetPlayerProfileFromStageAndEpisode(
    int stage, EpisodeType episode) const {
  const auto entry = _friendsOnMap.find(MapNumbering::LevelOf(episode, stage));
  return entry == _friendsOnMap.end() ? nullptr : &entry->second;
}

}  // namespace zubo
