#include "ui/kit/kit.h"
#include "ui/notifications/reward_gained_notification_view.h"

namespace zubo {
namespace {

using namespace kit;

// With the gap above the banner, since a notification slides out by its own height. The gap
// keeps the banner below the currency bar, which is drawn in front of it.
constexpr Vec2 NotificationSize{980, 344};
constexpr float GapAbove = 160;
constexpr float PictureSize = 112;

}  // namespace

ui::StackLayout& GeneralInformationNotificationView::LayOutBanner() {
  ui::BoxOf(*this).Place(Anchor::Top, {0, 0}, NotificationSize);
  auto& banner = ui::Add<ui::Button>(*this, "Banner");
  banner.Bounds().Stretch({0, GapAbove, 0, 4});
  NotificationCloseButton = banner;
  _backgroundOutlineImage = AddPlate(banner, "Outline", Plate::White);
  _backgroundOutlineImage->Bounds().Stretch();
  _backgroundImage = AddPlate(banner, "Background", Plate::Plain);
  _backgroundImage->Bounds().Stretch({16, 14, 16, 22});

  ui::StackLayout& row = ui::AddRow(banner, "Content", 22, {36, 20, 36, 28});
  row.Bounds().Stretch();
  _notificationIcon = AddIcon(row, "Icon", "", PictureSize);
  ui::StackLayout& texts = ui::AddColumn(row, "Texts");
  texts.Bounds().Stretch();
  texts.SetFillsAcross();
  _title = AddText(texts, "Title", Outlined(FontSize::Body));
  _description = AddText(texts, "Description", Inked(36, Palette::Cream));
  _description->Bounds().Stretch();
  return row;
}

GeneralInformationNotificationView& GeneralInformationNotificationView::Build(Object& parent) {
  auto& view =
      AddScreen<GeneralInformationNotificationView>(parent, "GeneralInformationNotification");
  view.LayOutBanner();
  return view;
}

RewardGainedNotificationView& RewardGainedNotificationView::Build(Object& parent) {
  auto& view = AddScreen<RewardGainedNotificationView>(parent, "RewardGainedNotification");
  ui::StackLayout& reward = ui::AddRow(view.LayOutBanner(), "Reward", 8);
  view._reward = reward.Host();
  view._rewardIconHolder = ui::AddBox(reward, "Picture").SetSize(Vec2(PictureSize)).Host();
  view._rewardAmount = AddText(reward, "Amount", Outlined(FontSize::Heading));
  return view;
}

}  // namespace zubo
