#include <algorithm>

#include "ui/kit/kit.h"
#include "ui/notifications/reward_gained_notification_view.h"

namespace zubo {
namespace {

using namespace kit;

// The banner rests anywhere in this box, which hangs from the top edge: a notification slides out
// by its own height, and so the whole box leaves the screen.
constexpr Vec2 RoomSize{1400, 360};
constexpr Vec2 FullSize{980, 180};
constexpr Vec2 CompactSize{1360, 80};
// Over the panels, below the currency bar.
constexpr float BelowTheBar = 160;
constexpr float PictureSize = 112;
constexpr float CompactPictureSize = 64;
constexpr float DescriptionSize = 36;
// Smaller than this, a description on one line is no longer read at a glance.
constexpr float SmallestDescriptionSize = 28;
constexpr ui::Insets FullPadding{36, 20, 36, 28};
constexpr ui::Insets CompactPadding{28, 10, 28, 18};

TextStyle OnOneLine(TextStyle style, float smallest) {
  style.Wraps = false;
  style.MinSize = smallest;
  return style;
}

}  // namespace

ui::StackLayout& GeneralInformationNotificationView::LayOutBanner() {
  ui::BoxOf(*this).Place(Anchor::Top, {0, 0}, RoomSize);
  auto& banner = ui::Add<ui::Button>(*this, "Banner");
  banner.Bounds().Place(Anchor::Top, {0, -BelowTheBar}, FullSize);
  NotificationCloseButton = banner;
  _banner = banner.Host();
  _backgroundOutlineImage = AddPlate(banner, "Outline", Plate::White);
  _backgroundOutlineImage->Bounds().Stretch();
  _backgroundImage = AddPlate(banner, "Background", Plate::Plain);
  _backgroundImage->Bounds().Stretch({16, 14, 16, 22});

  ui::StackLayout& row = ui::AddRow(banner, "Content", 22, FullPadding);
  row.Bounds().Stretch();
  _content = row;
  _notificationIcon = AddIcon(row, "Icon", "", PictureSize);
  ui::StackLayout& texts = ui::AddColumn(row, "Texts");
  texts.Bounds().Stretch();
  texts.SetFillsAcross();
  _texts = texts;
  _title = AddText(texts, "Title", Outlined(FontSize::Body));
  _description = AddText(texts, "Description", Inked(DescriptionSize, Palette::Cream));
  _description->Bounds().Stretch();
  return row;
}

void GeneralInformationNotificationView::SetCompact(bool isCompact) {
  ui::BoxOf(*_banner).SetSize(isCompact ? CompactSize : FullSize);
  _content->SetPadding(isCompact ? CompactPadding : FullPadding);
  ui::BoxOf(*_notificationIcon).SetSize(Vec2(isCompact ? CompactPictureSize : PictureSize));
  _texts->SetDirection(isCompact ? ui::Axis::X : ui::Axis::Y);
  _texts->SetSpacing(isCompact ? 20 : 0);
  _texts->SetFillsAcross(!isCompact);
  const TextStyle title = Outlined(FontSize::Body);
  const TextStyle description = Inked(DescriptionSize, Palette::Cream);
  _title->SetStyle(isCompact ? OnOneLine(title, FontSize::Body) : title);
  _description->SetStyle(isCompact ? OnOneLine(description, SmallestDescriptionSize) : description);
  // On one line the title and the description read as one sentence, so they stand together in
  // the middle; stacked, the description takes the room below the title.
  if (isCompact) {
    _description->Bounds().SetAnchors(Anchor::Center, Anchor::Center).SetSize({ui::Fit, ui::Fit});
  } else {
    _description->Bounds().Stretch();
  }
}

void GeneralInformationNotificationView::RestInTheFreeRoom() {
  const float canvasTop = ui::Canvas::Height / 2;
  const float belowTheBar = canvasTop - BelowTheBar;
  const Room room = FreeRoomOverAPopup().value_or(Room{belowTheBar, belowTheBar - FullSize.y});
  const float free = room.Top - room.Bottom;
  const bool isCompact = free < FullSize.y;
  SetCompact(isCompact);
  const float height = isCompact ? CompactSize.y : FullSize.y;
  // In the middle of the room, and never deeper than the box that slides.
  const float top = canvasTop - room.Top + std::max(0.0f, (free - height) / 2);
  const float highest = std::min(top, RoomSize.y - height);
  ui::BoxOf(*_banner).Place(Anchor::Top, {0, -std::max(0.0f, highest)},
                            isCompact ? CompactSize : FullSize);
}

void RewardGainedNotificationView::SetCompact(bool isCompact) {
  GeneralInformationNotificationView::SetCompact(isCompact);
  ui::BoxOf(*_rewardIconHolder).SetSize(Vec2(isCompact ? CompactPictureSize : PictureSize));
  _rewardAmount->SetFontSize(isCompact ? FontSize::Body : FontSize::Heading);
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
