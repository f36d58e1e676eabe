// One row of the unclaimed rewards popup: where a reward comes from, and one thing that it gives.
#pragma once

#include "engine/ui/list_cell.h"
#include "foundation/prelude.h"
#include "models/enums/reward_enums.h"
#include "ui/menus/reward_info.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class UnclaimedRewardItem : public ui::ListCell {
 public:
  static constexpr float Height = 104;

  static ui::CellTemplate<UnclaimedRewardItem> Template();

  // `subIdentifyer` is the leaderboard of a leaderboard's prize, and else -1.
  void SetData(const RewardInfo& info, RewardSource source, int subIdentifyer);

  Handle<ui::Label> _identifier;
  Handle<ui::Label> _source;
  Handle<ui::Image> _rewardIcon;
  Handle<Object> _complexRewardObjectParent;
  Handle<ui::Label> _rewardAmount;
};

}  // namespace zubo
