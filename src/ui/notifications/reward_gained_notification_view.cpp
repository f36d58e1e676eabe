/*
 * Adds the first entry of a reward to the banner, or hides that part if there is none, before the
 * base class opens the message.
 */
#include "ui/notifications/reward_gained_notification_view.h"

#include "engine/ui/label.h"
#include "ui/menus/reward_info.h"
#include "ui_framework/params/notification_params.h"

namespace zubo {

void RewardGainedNotificationView::Open(const NotificationParams& params) {
  const auto rows = GetInfos(params.As<RewardGainedNotificationParams>().Reward);
  _reward->SetActive(!rows.empty());
  if (!rows.empty()) {
    const RewardInfo& first = rows.front();
    ShowRewardIcon(first, *_rewardIconHolder);
    // An amount of 1 shows the picture alone, while 5 shows "5" with it.
    _rewardAmount->SetText(first.Amount > 1 ? std::to_string(first.Amount) : "");
  }
  GeneralInformationNotificationView::Open(params);
}

}  // namespace zubo
