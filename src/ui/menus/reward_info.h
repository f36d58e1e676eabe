// Turns a reward into the rows that show it to the player.
#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "models/economy/reward.h"
#include "models/enums/reward_enums.h"

namespace zubo {

struct RewardInfo {
  zubo::RewardType RewardType = zubo::RewardType::None;
  uint32_t Amount = 0;
  Color TextColor{0, 0, 0, 1};
  // Empty for a spell card, which has `IconObject` instead: that builds its picture under a parent.
  Sprite IconSprite;
  std::function<Object&(Object& parent)> IconObject;
  Color IconTint{1, 1, 1, 1};
  std::string LocalizedTitle;
  std::string LocalizedObjectInfo;
  std::string LocalizedDescription;
};

// An item or a spell that the catalogue lacks has no row. Nor have energy, score and the doublings.
std::vector<RewardInfo> GetInfos(const Reward& reward);
std::vector<RewardInfo> GetInfos(const Currency& currency);

// Replaces the children of `holder` with the row's picture, as large as fits the holder's box.
void ShowRewardIcon(const RewardInfo& info, Object& holder);

}  // namespace zubo
