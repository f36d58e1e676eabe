// The quests popup: the day's quests with their rewards and countdown on one tab, the tiered
// achievements on the other.
#pragma once

#include "ui/menus/reward_info.h"
#include "ui_framework/navigation/popup_view.h"
#include "ui_framework/widgets/tooltip_view.h"

namespace zubo {

class DailyQuestPanelView;
class TabControl;

class QuestPopupView : public PopupView {
 public:
  static QuestPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;
  void Close() override;

  Handle<zubo::TabControl> TabControl;
  Handle<zubo::DailyQuestPanelView> DailyQuestPanelView;
};

// The heading of the reward for the whole day's set, which joins two terms, in the language of the
// moment.
class LocalizeDailyReward : public Component {
 private:
  void OnCreate() override;
  void Localize();
};

// What a reward on the quests page is, in a bubble beside its icon.
class QuestToolTip : public TooltipView {
 public:
  void OnRewardIconClicked(Object& target, const RewardInfo& info);

  Handle<ui::Label> Title;
  Handle<ui::Label> ObjectType;
  Handle<ui::Label> Description;
  Vec2 Shifting;
  Vec2 Gap;

 private:
  void OnCreate() override;
};

}  // namespace zubo
