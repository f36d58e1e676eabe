#include "race/level/banana.h"

#include "race/episodes/episode_controller.h"
#include "race/level/level_data.h"
#include "race/scenery/moving_text.h"
#include "race/zubo.h"

namespace zubo {

int Banana::Amount() {
  const ZuBo* const root = ZuBo::Instance();
  if (!root || root->GameType() != GameType::Campaign) return 1;
  return static_cast<int>(root->EpisodeController->CurrentEpisode);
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
