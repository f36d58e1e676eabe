// Once a day: the fifteen days of the daily reward calendar, today's reward large beside them, and
// the button that claims it.
#pragma once

#include "foundation/log/qen_log.h"
#include "models/economy/reward.h"
#include "models/enums/op_result.h"
#include "ui_framework/navigation/popup_view.h"

namespace zubo {

class DailyRewardItem;

class DailyRewardPopupView : public PopupView {
 public:
  static constexpr int DayCount = 15;

  static DailyRewardPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;
  void OnClaimButtonClicked();

 private:
  void OnDisable() override;

  void OnDailyRewardClaimed(OpResult result, const Reward* reward);

  Handle<Object> _dailyRewardItemsContainer;
  // Makes one day's cell under the container.
  std::function<DailyRewardItem&(Object& container, int day)> _dayCellTemplate;
  Handle<DailyRewardItem> _previewingDailyRewardItem;
  Handle<ui::Button> _claimButton;
  std::vector<Handle<DailyRewardItem>> _dailyRewards;
  QenLog _log{"DailyRewardPopupView", DebugLevels::Debug};
};

}  // namespace zubo
