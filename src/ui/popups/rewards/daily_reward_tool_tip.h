// The bubble that names and explains the reward of a tapped day of the calendar.
#pragma once

#include "ui_framework/widgets/tooltip_view.h"

namespace zubo {

class DailyRewardItem;
struct RewardInfo;

class DailyRewardToolTip : public TooltipView {
 public:
  void Show(Object& cell, const RewardInfo& row);

  Handle<ui::Label> _titleText;
  Handle<ui::Label> _objectTypeText;
  Handle<ui::Label> _descriptionText;
  Vec2 _shifting{0, 70};
  Vec2 _gap{0, 10};

 protected:
  void OnCreate() override;

 private:
  void OnItemSelected(Object& cell, DailyRewardItem& item);

  QenLog _log{"DailyRewardToolTip", DebugLevels::Debug};
};

}  // namespace zubo
