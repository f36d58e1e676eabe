/*
 * Builds the daily reward popup and stores handles to its parts in the view and the cells. AddCell
 * makes both the small calendar cells and the large preview, which differ only in name, size and
 * looks. The preview is made here once, while the calendar cells come from a factory that the view
 * calls for each day as it opens.
 */
#include "engine/ui/label.h"
#include "ui/kit/kit.h"
#include "ui/kit/tooltip.h"
#include "ui/popups/rewards/daily_reward_item.h"
#include "ui/popups/rewards/daily_reward_popup_view.h"
#include "ui/popups/rewards/daily_reward_tool_tip.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 FrameSize{1320, 840};
constexpr int Columns = 5;
constexpr Vec2 DayCellSize{140, 178};
constexpr Vec2 DaySpacing{12, 14};
constexpr Vec2 PreviewSize{320, 420};

// Icon is the side of the square picture, Status and Amount are font sizes, and Rim is how far the
// paper is inset from the border.
struct CellLooks {
  float Icon;
  float Status;
  float Amount;
  float Rim;
};
constexpr CellLooks DayLooks{78, FontSize::Small - 6, FontSize::Body - 4, 9};
constexpr CellLooks PreviewLooks{210, FontSize::Heading, FontSize::Huge - 20, 14};

// A tinted rim around paper: the tint tells past days from those to come.
DailyRewardItem& AddCell(Parent parent, std::string_view name, Vec2 size, const CellLooks& looks) {
  PushButton& button = AddBareButton(parent, name, size);
  auto& item = button.Host().Add<DailyRewardItem>();
  // The border fills the cell and the paper is added after it, so only the rim shows the tint. A
  // day cell of 140 by 178 with a rim of 9 leaves 122 by 160 of paper.
  ui::Image& border = AddPlate(button.Content, "Border", Plate::White);
  border.Bounds().Stretch();
  // Today's colour; the other days take theirs from the calendar.
  border.SetTint(Palette::Gold);
  item._roundedBorderImage = border;
  ui::Image& paper = AddPlate(button.Content, "Paper", Plate::Card);
  paper.Bounds().Stretch(looks.Rim);

  ui::Label& status = AddText(paper, "Status", Outlined(looks.Status));
  status.Bounds().Dock(Edge::Top, looks.Status * 1.3f, {6, 8, 6, 0});
  item._claimStatusText = status;
  ui::Box& picture =
      ui::AddBox(paper, "Picture").Pin(Anchor::Center, {0, -2}, {looks.Icon, looks.Icon});
  // The sprite slot and the object holder share one place; AssignRewardObject activates one and
  // hides the other, depending on whether the row has a sprite.
  item._rewardImageSlot = AddIcon(picture, "RewardImage", "", looks.Icon);
  item._rewardImageSlot->Bounds().Pin(Anchor::Center);
  item._rewardObject = ui::AddBox(picture, "RewardObject").Stretch().Host();
  ui::Label& amount = AddText(paper, "Amount", Outlined(looks.Amount));
  amount.Bounds().Dock(Edge::Bottom, looks.Amount * 1.2f, {6, 0, 6, 6});
  item._claimAmountText = amount;

  // Placed on the button's content and not on the paper, so its corner is that of the whole cell.
  // It starts hidden, and ShowStatus reveals it for claimed days.
  ui::Image& tick = AddIcon(button.Content, "Collected", "ui/icon_tick", looks.Icon * 0.7f);
  tick.Bounds().Pin(Anchor::TopRight, {6, 6});
  item._collectedCheckMark = tick.Host();
  tick.Host().SetActive(false);
  button.Clicked.Subscribe(&item, &DailyRewardItem::OnClicked);
  return item;
}

void AddToolTip(DailyRewardPopupView& view) {
  auto& tip = AddTooltip<DailyRewardToolTip>(view.Host(), "DailyRewardToolTip");
  tip._titleText = AddTooltipTitle(tip);
  tip._objectTypeText = AddTooltipKind(tip);
  tip._descriptionText = AddTooltipText(tip);
}

}  // namespace

DailyRewardPopupView& DailyRewardPopupView::Build(Object& parent) {
  auto& view = AddScreen<DailyRewardPopupView>(parent, "DailyRewardPopup");
  view.OpeningAudioClip = "Menu_DailyReward";
  const PopupFrame frame = AddPopupFrame(view, "DailyReward/Title", FrameSize, Hue::Gold);

  ui::Image& inset = AddPlate(frame.Body, "Calendar", Plate::Inset);
  // Five cells and the four gaps between them, plus 32 to spare: 700 + 48 + 32 = 780. The fifteen
  // days fill three rows, 3 * 178 + 2 * 14 = 562 high.
  inset.Bounds().Dock(Edge::Left, Columns * DayCellSize.x + (Columns - 1) * DaySpacing.x + 32,
                      {20, 56, 0, 20});
  ui::GridLayout& days = ui::AddGrid(inset, "Days", DayCellSize, DaySpacing, Columns);
  days.Bounds().Pin(Anchor::Center);
  view._dailyRewardItemsContainer = days.Host();
  // Captures nothing, so the view can keep it and call it after Build returns. Day index 0 gives a
  // cell named Day1.
  view._dayCellTemplate = [](Object& container, int day) -> DailyRewardItem& {
    return AddCell(container, fmt::format("Day{}", day + 1), DayCellSize, DayLooks);
  };

  ui::StackLayout& today = ui::AddColumn(frame.Body, "Today", 22);
  today.Bounds().Dock(Edge::Right, PreviewSize.x + 20, {0, 56, 20, 20});
  ui::Box& stage = ui::AddBox(today, "Stage").SetSize(PreviewSize);
  // Added before the preview to lie behind it, with a size of 320 * 1.25 = 400 against the cell's
  // width of 320.
  AddRays(stage, PreviewSize.x * 1.25f).Bounds().Pin(Anchor::Center);
  DailyRewardItem& preview = AddCell(stage, "Preview", PreviewSize, PreviewLooks);
  view._previewingDailyRewardItem = preview;
  PushButton& claim = AddButton(today, "ClaimButton", "DailyReward/Claim", Hue::Green, {330, 126});
  claim.Clicked.Subscribe(&view, &DailyRewardPopupView::OnClaimButtonClicked);
  view._claimButton = claim;

  AddToolTip(view);
  return view;
}

}  // namespace zubo
