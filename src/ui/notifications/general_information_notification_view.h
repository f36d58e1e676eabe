// A short message that slides in from the top, with a picture and a title if it has them.
#pragma once

#include "ui_framework/navigation/notification_view.h"

namespace engine::ui {
class Image;
class Label;
class StackLayout;
}  // namespace engine::ui

namespace zubo {

class GeneralInformationNotificationView : public NotificationView {
 public:
  static GeneralInformationNotificationView& Build(Object& parent);

  void Open(const NotificationParams& params) override;

 protected:
  // Gives the row of the banner, which ends with the texts.
  ui::StackLayout& LayOutBanner();
  virtual bool CentresTexts(bool hasIcon) const { return !hasIcon; }

 private:
  Handle<ui::Label> _title;
  Handle<ui::Label> _description;
  Handle<ui::Image> _backgroundImage;
  Handle<ui::Image> _backgroundOutlineImage;
  Handle<ui::Image> _notificationIcon;
};

}  // namespace zubo
