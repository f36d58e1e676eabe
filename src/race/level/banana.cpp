/*
 * Works out what a banana is worth, shows that as rising text, and lists the banana with the
 * campaign level above it.
 */
#include "race/level/banana.h"

#include "race/level/level_data.h"
#include "race/race_context.h"
#include "race/scenery/moving_text.h"

namespace zubo {

int Banana::Amount() {
  const RaceMatch& match = RaceMatch::Current();
  if (match.GameType() != GameType::Campaign) return 1;
  // The episode's numeric value is the amount, so renumbering the episodes would change every
  // total.
  return static_cast<int>(match.CurrentEpisode());
}

void Banana::ShowText() const {
  const Vec2 position = Host().Position();
  MovingText::Move(position, position + TextMoveDistance, TextColor, fmt::format("+{}", Amount()),
                   TextDuration, TextDelay);
}

void Banana::OnEnable() {
  if (auto* level = Host().FindInParents<CampaignLevelData>()) level->RegisterBanana(*this);
}

}  // namespace zubo
