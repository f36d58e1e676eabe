// A short message that slides in from the top, with a picture and a title if it has them. It rests
// in the room that the screen in front leaves free, in a one-line form where that room is narrow.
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
  // Lays the banner out in full, or on one line.
  virtual void SetCompact(bool isCompact);

 private:
  // Canvas heights between which the banner may rest, the upper first.
  struct Room {
    float Top;
    float Bottom;
  };
  // Above the popup in front and below the currency bar. None while no popup is open.
  std::optional<Room> FreeRoomOverAPopup() const;
  void RestInTheFreeRoom();

  Handle<ui::Label> _title;
  Handle<ui::Label> _description;
  Handle<ui::Image> _backgroundImage;
  Handle<ui::Image> _backgroundOutlineImage;
  Handle<ui::Image> _notificationIcon;
  Handle<Object> _banner;
  Handle<ui::StackLayout> _content;
  Handle<ui::StackLayout> _texts;
};

}  // namespace zubo
