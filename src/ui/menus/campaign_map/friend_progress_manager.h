// Decides which friend stands on which stone of the map.
#pragma once

#include <map>

#include "foundation/prelude.h"
#include "models/account/player_profile.h"
#include "models/enums/campaign_enums.h"

namespace zubo {

class FriendProgressManager final : public Component {
 public:
  // Of the friends who stopped at one level, the one with the highest player level gets the stone.
  void GenerateFriendListByEpisodes();
  // Null for a stone with no friend.
  const PlayerProfile* GetPlayerProfileFromStageAndEpisode(int stage, EpisodeType episode) const;

 private:
  void OnEnable() override { GenerateFriendListByEpisodes(); }

  std::map<int, PlayerProfile> _friendsOnMap;
};

}  // namespace zubo
