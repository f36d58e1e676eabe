// The orders of lists of players. Each tells a sort whether `x` goes before `y`.
#pragma once

#include "models/account/player_profile.h"

namespace zubo::PlayerProfileComparer {

// Who is online, then who was seen last. Times count to the second.
bool Timewise(const PlayerProfile& x, const PlayerProfile& y);
bool TimewiseLastOnline(const PlayerProfile& x, const PlayerProfile& y);
// The lower campaign progress, then the higher level.
bool MaxAchievedLevelwise(const PlayerProfile& x, const PlayerProfile& y);
// Who is online, then by name without regard to case.
bool Namewise(const PlayerProfile& x, const PlayerProfile& y);

}  // namespace zubo::PlayerProfileComparer
