#include "ui/notifications/general_information_notification_view.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui_framework/params/notification_params.h"

namespace zubo {

void GeneralInformationNotificationView::Open(const NotificationParams& params) {
  const auto& message = params.As<GeneralInformationNotificationParams>();
  const bool hasIcon = static_cast<bool>(message.NotificationIcon);
  _notificationIcon->Host().SetActive(hasIcon);
  _notificationIcon->SetSprite(message.NotificationIcon);
  for (const auto& text : {_title, _description}) {
    text->SetAlignment(CentresTexts(hasIcon) ? HorizontalAlign::Center : HorizontalAlign::Left);
  }

  _title->Host().SetActive(!message.Title.empty());
  _title->SetTint(message.AccentColor);
  _title->SetMarkup(message.Title);
  _description->SetMarkup(message.Description);
  _backgroundImage->SetTint(message.BackgroundColor);
  _backgroundOutlineImage->SetTint(message.AccentColor);
  OnClicked.Clear();
  NotificationView::Open(params);
}

}  // namespace zubo
