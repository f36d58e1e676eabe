// Shows, where a racer dies, what killed it: water splashes, fire leaves smoke, a blow scatters
// stars. The racer itself is back at its start at once, so this is what the player sees of it.
#pragma once

#include <string_view>

#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"

namespace zubo::DeathEffect {

// Every piece of an effect is an object of this name, which destroys itself within a second or
// so, when the last of its particles is gone.
inline constexpr std::string_view PieceName = "DeathEffect";

// The episode gives the colour of its water, or of what stands for it.
void Show(DeathReason reason, Vec2 at, EpisodeType episode);

}  // namespace zubo::DeathEffect
