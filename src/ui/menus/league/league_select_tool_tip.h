// The bubble that a league card's info button opens, with the league's whole reward table.
#pragma once

#include "ui/menus/league/league_tool_tip.h"

namespace zubo {

class LeagueCellItem;
namespace kit {
class PushButton;
}

class LeagueSelectToolTip : public TooltipView {
 public:
  static LeagueSelectToolTip& Build(Object& parent, int rewardRows);

  void OnLeagueInfoClicked(LeagueCellItem& card);
  void ShowLeagueInfo(const LeagueCellItem& card);

  // The card whose bubble was last asked for.
  const LeagueCellItem* LastLeagueCellItem() const { return _lastLeagueCellItem.Get(); }

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  LeagueRewardTable _table;
  Vec2 _shifting{0, 40};
  // Kept from being pressed again while its bubble is up.
  Handle<kit::PushButton> _infoButton;
  Handle<LeagueCellItem> _lastLeagueCellItem;
  const QenLog _log{"LeagueSelectToolTip", DebugLevels::Debug};
};

}  // namespace zubo
