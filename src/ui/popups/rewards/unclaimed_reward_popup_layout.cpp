/*
 * Builds the unclaimed rewards popup and the template for its rows. The view holds the template
 * and is also the source of the list, so the list gets its rows through the view. The slider
 * beside the list and the claim button are handed to the view or wired to it here.
 */
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/kit/kit.h"
#include "ui/popups/rewards/unclaimed_reward_popup_view.h"
#include "ui_framework/widgets/pointer_event_tracker.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 FrameSize{1180, 800};
constexpr float IconSize = 84;
constexpr float SliderThickness = 56;
// Room for the slider and a gap before it.
constexpr float ListRightPadding = SliderThickness + 24;

}  // namespace

ui::CellTemplate<UnclaimedRewardItem> UnclaimedRewardItem::Template() {
  return {.Kind = "UnclaimedRewardItem", .Size = Height, .Build = [](Object& parent) -> auto& {
            auto& cell = ui::Add<UnclaimedRewardItem>(parent, "UnclaimedRewardItem");
            ui::Image& plate = AddPlate(cell, "Plate", Plate::Row);
            // The insets add up to the icon's size: a row of 104 less 4 above and below gives a
            // plate of 96, and the picture's margins of 6 leave 84.
            plate.Bounds().Stretch({0, 4});
            ui::Box& picture = ui::AddBox(plate, "Picture");
            picture.Dock(Edge::Left, IconSize, {20, 6, 0, 6});
            cell._rewardIcon = AddIcon(picture, "RewardIcon", "", IconSize);
            cell._rewardIcon->Bounds().Pin(Anchor::Center);
            // Given a fixed size because SetData reads this box's size as the room to fit a reward
            // object into.
            cell._complexRewardObjectParent = ui::AddBox(picture, "RewardObject")
                                                  .Pin(Anchor::Center, {0, 0}, {IconSize, IconSize})
                                                  .Host();

            ui::Label& amount = AddText(plate, "Amount", Outlined(FontSize::Heading));
            amount.Bounds().Dock(Edge::Right, 180, {0, 0, 24, 0});
            cell._rewardAmount = amount;
            // The left inset of 128 clears the picture, which ends at 20 + 84 = 104, and the right
            // inset of 210 clears the amount, which takes 180 + 24 = 204.
            ui::Box& texts = ui::AddBox(plate, "Texts").Stretch({IconSize + 44, 10, 210, 10});
            ui::Label& title = AddText(texts, "Identifier", LeftAligned(Inked(FontSize::Body)));
            // The title and the source meet at 0.45 of the height, so they share the box without
            // overlapping.
            title.Bounds().Span({0, 0.45f}, {1, 1});
            cell._identifier = title;
            ui::Label& source =
                AddText(texts, "Source", LeftAligned(Inked(FontSize::Small, Palette::Faded)));
            source.Bounds().Span({0, 0}, {1, 0.45f});
            cell._source = source;
            return cell;
          }};
}

UnclaimedRewardPopupView& UnclaimedRewardPopupView::Build(Object& parent) {
  auto& view = AddScreen<UnclaimedRewardPopupView>(parent, "UnclaimedRewardsPopup");
  view.OpeningAudioClip = "Menu_UnclaimedRewards";
  // Set before the view becomes the list's source below, so the template is there whenever the
  // list asks for a row.
  view._cellTemplate = UnclaimedRewardItem::Template();
  const PopupFrame frame = AddPopupFrame(view, "UnclaimedRewards/Title", FrameSize, Hue::Purple);

  AddTerm(frame.Body, "Caption", "UnclaimedRewards/Description", Inked(FontSize::Body))
      .Bounds()
      .Dock(Edge::Top, 54, {40, 50, 40, 0});
  ui::Image& inset = AddPlate(frame.Body, "Rewards", Plate::Inset);
  // The top inset of 112 clears the caption, which ends at 50 + 54 = 104, and the bottom one of
  // 150 clears the claim button, which reaches 18 + 126 = 144.
  inset.Bounds().Stretch({24, 112, 24, 150});
  auto& list = ui::AddListView(inset, "RewardList", ui::Axis::Y, 8);
  list.Bounds().Stretch({12, 12, 12, 12});
  // Rows end 12 + 80 = 92 from the inset's right edge and the slider begins at 20 + 56 = 76, which
  // leaves 16 between them.
  list.Padding = {6, 6, ListRightPadding, 6};
  list.SetSource(view);
  view._list = list;
  view._contentArea = list.Host().Add<PointerEventTracker>();

  ui::Slider& slider = AddScrollSlider(inset, SliderThickness);
  slider.Bounds().Dock(Edge::Right, SliderThickness, {0, 22, 20, 22});
  view._sliderScroller = slider;
  // The slider has a tracker apart from the list's, so the view can tell pointer events on the one
  // from those on the other.
  view._sliderArea = slider.Host().Add<PointerEventTracker>();

  PushButton& claim =
      AddButton(frame.Body, "ClaimAllButton", "UnclaimedRewards/ClaimAll", Hue::Green, {380, 126});
  claim.Bounds().Pin(Anchor::Bottom, {0, 18});
  claim.Clicked.Subscribe(&view, &UnclaimedRewardPopupView::OnClaimAllClicked);
  return view;
}

}  // namespace zubo
