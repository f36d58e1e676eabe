// A message that also shows the first thing in a reward.
#pragma once

#include "ui/notifications/general_information_notification_view.h"

namespace zubo {

class RewardGainedNotificationView : public GeneralInformationNotificationView {
 public:
  static RewardGainedNotificationView& Build(Object& parent);

  void Open(const NotificationParams& params) override;

 private:
  bool CentresTexts(bool /*hasIcon*/) const override { return false; }
  void SetCompact(bool isCompact) override;

  Handle<Object> _reward;
  Handle<Object> _rewardIconHolder;
  Handle<ui::Label> _rewardAmount;
};

}  // namespace zubo
