// The bubble with a league's whole table of rewards, by finishing place.
#pragma once

#include "ui_framework/widgets/tooltip_view.h"

namespace engine::ui {
class Image;
}

namespace zubo {

struct League;

class LeagueToolTip : public TooltipView {
 public:
  // With as many rows as the most generous league has rewards.
  static LeagueToolTip& Build(Object& parent, int rewardRows);

  void OnLeagueInfoClicked(Object& button, const League& league);
  void ShowLeagueInfo(const League& league);

 private:
  std::vector<Handle<ui::Label>> _currencyRewards;
  std::vector<Handle<ui::Label>> _scoreRewards;
  Handle<ui::Image> _currencyRewardImage;
  std::vector<Handle<ui::Image>> _toolTipBoardImages;
  Vec2 _shifting{0, 40};
};

}  // namespace zubo
