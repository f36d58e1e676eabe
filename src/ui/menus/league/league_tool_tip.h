// The bubble with a league's whole table of rewards, by finishing place.
#pragma once

#include "ui_framework/widgets/tooltip_view.h"

namespace engine::ui {
class Image;
}

namespace zubo {

struct League;

// The rows of the table, which the bubbles of both league screens hold.
struct LeagueRewardTable {
  // With as many rows as the most generous league has rewards.
  static LeagueRewardTable Add(TooltipView& view, int rewardRows);

  // Fills the rows that there are, and tints the board when the league has a colour.
  void Show(const League& league) const;

  std::vector<Handle<ui::Label>> CurrencyRewards;
  std::vector<Handle<ui::Label>> ScoreRewards;
  Handle<ui::Image> CurrencyRewardImage;
  // The heading's card, in the league's colour: the bubble itself stays paper, as every bubble.
  Handle<ui::Image> HeadingCard;
};

class LeagueToolTip : public TooltipView {
 public:
  static LeagueToolTip& Build(Object& parent, int rewardRows);

  void OnLeagueInfoClicked(Object& button, const League& league);
  void ShowLeagueInfo(const League& league) { _table.Show(league); }

 private:
  LeagueRewardTable _table;
  Vec2 _shifting{0, 40};
};

}  // namespace zubo
