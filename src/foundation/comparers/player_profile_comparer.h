// The orders of lists of players. Each tells a sort whether `x` goes before `y`.
#pragma once

#include "models/account/player_profile.h"

namespace zubo::PlayerProfileComparer {

// Who is online, then who was seen last. Times count to the second.
struct PlayerProfileTimewiseComparer {
  bool operator()(const PlayerProfile& x, const PlayerProfile& y) const;
};
struct PlayerProfileTimewiseLastOnlineComparer {
  bool operator()(const PlayerProfile& x, const PlayerProfile& y) const;
};
// The lower campaign progress, then the higher level.
struct PlayerProfileMaxAchievedLevelwiseComparer {
  bool operator()(const PlayerProfile& x, const PlayerProfile& y) const;
};
// Who is online, then by name without regard to case.
struct PlayerProfileNamewiseComparer {
  bool operator()(const PlayerProfile& x, const PlayerProfile& y) const;
};

}  // namespace zubo::PlayerProfileComparer
