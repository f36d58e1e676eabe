/*
 * Builds the purchase result canvas: one container for success with a list of rewards, one for
 * failure with an error line, and a tooltip for the list's cells. Parts and button handlers are
 * handed to the manager, which hides both containers when it starts and from then on shows one at
 * a time. The cell template made here is what the list uses to create its cells.
 */
#include "ui/kit/kit.h"
#include "ui/kit/tooltip.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui/overlays/purchase_result_overlay_manager.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {
namespace {

using namespace kit;

// Over the popups and the currency bar, under the notifications and the loading clock.
constexpr int OverlayOrder = CanvasOrder::Crossfade + 50;
constexpr Vec2 ShadeSize{9000, 4000};
constexpr Vec2 SuccessSize{1040, 640};
constexpr Vec2 FailureSize{900, 560};
// The widest the list gets, since beyond `MarkedRowCount` rows it scrolls instead of growing.
constexpr float ListWidth =
    PurchaseResultOverlayManager::ListWidthFor(PurchaseResultOverlayManager::MarkedRowCount);
constexpr float IconSize = 112;
constexpr float AmountHeight = 56;
constexpr float TooltipAreaCut = 340;
// A cell is a square button with the amount in a strip below it, so the list is taller than the
// button by that strip.
constexpr float ListHeight = PurchaseResultItem::Size + AmountHeight;

Object& AddContainer(Object& canvas, std::string_view name) {
  Object& container = AddScreenObject(canvas, name);
  // A child of the container, so it shrinks along with it: at the opening scale of 0.3 the shade
  // still measures 2700 by 1200.
  ui::Image& shade = ui::AddFill(container, "Shade", Color::Black().WithAlpha(0.6f));
  shade.Bounds().Place(Anchor::Center, {0, 0}, ShadeSize);
  shade.Host().Add<ui::Blocker>();
  return container;
}

// A marker beside the list that says there is more to the side.
Object& AddSideMarker(Parent parent, std::string_view name, std::string_view symbol, float x) {
  ui::Image& marker = AddIcon(parent, name, symbol, 64);
  marker.SetTint(Palette::Brown);
  marker.Bounds().Pin(Anchor::Center, {x, 0});
  return marker.Host();
}

}  // namespace

// Describes how a cell is made; `SetData` fills it later, and may do so many times because the
// list reuses cells.
ui::CellTemplate<PurchaseResultItem> PurchaseResultItem::Template() {
  return {.Kind = "PurchaseResultItem", .Size = Size, .Build = [](Object& parent) -> auto& {
            auto& cell = ui::Add<PurchaseResultItem>(parent, "PurchaseResultItem");
            PushButton& button = AddBareButton(cell, "Button", {Size, Size});
            // The button takes the square at the top and the amount the strip at the bottom, so
            // the two do not overlap.
            button.Bounds().Dock(Edge::Top, Size);
            AddPlate(button.Content, "Card", Plate::Card).Bounds().Stretch({4, 4});
            // The image and the holder below share the same place: a reward shows either a sprite
            // or an object built into the holder, and `SetData` switches between them.
            ui::Image& image = AddIcon(button.Content, "RewardImage", {}, IconSize);
            image.Bounds().Pin(Anchor::Center);
            cell._rewardImage = image;
            ui::Box& holder = ui::AddBox(button.Content, "RewardObject");
            holder.Pin(Anchor::Center, {0, 0}, {IconSize, IconSize});
            cell._rewardObject = holder.Host();
            ui::Label& amount = AddText(cell, "Amount", Outlined(FontSize::Heading));
            amount.Bounds().Dock(Edge::Bottom, AmountHeight);
            cell._amountText = amount;
            // The cell is also the subscriber, which ties the handler to the object it captures by
            // reference.
            button.Clicked.Subscribe(&cell, [&cell] { cell.OnItemClicked(); });
            return cell;
          }};
}

PurchaseResultOverlayManager& PurchaseResultOverlayManager::Build(Object& parent) {
  Object& canvas = AddOverlayCanvas(parent, "PurchaseResultCanvas", OverlayOrder).Host();
  auto& manager = canvas.Add<PurchaseResultOverlayManager>();
  // Set before the manager starts, because the list may ask for cells once it has its source.
  manager._cellTemplate = PurchaseResultItem::Template();

  Object& success = AddContainer(canvas, "PurchaseSuccessContainer");
  manager.PurchaseSuccessContainer = success;
  AddRays(success, 1300, Palette::Cream.WithAlpha(0.45f)).Bounds().Pin(Anchor::Center, {0, 40});
  const PopupFrame won = AddFrame(success, "PurchaseResult/Success", SuccessSize, Hue::Green);
  won.Frame.Place(Anchor::Center);
  AddTerm(won.Body, "Caption", "PurchaseResult/Success_Desc", Inked(FontSize::Heading))
      .Bounds()
      .Dock(Edge::Top, 70, {0, 10, 0, 0});
  ui::Image& inset = AddPlate(won.Body, "Inset", Plate::Inset);
  // The extra 140 leaves 70 on either side of the list for the markers, whose centres lie 40
  // beyond its ends.
  inset.Bounds().Pin(Anchor::Center, {0, 10}, {ListWidth + 140, ListHeight + 40});
  auto& list = ui::AddListView(inset, "PurchaseContentScroller", ui::Axis::X,
                               PurchaseResultOverlayManager::CellSpacing);
  // This is the full width. `Populate` narrows the list when there are fewer rows, while the inset
  // and the markers stay where they are.
  list.Bounds().Pin(Anchor::Center, {0, 0}, {ListWidth, ListHeight});
  manager.PurchaseContentScroller = list;
  manager._scrollerLeftSide =
      AddSideMarker(inset, "LeftSide", "ui/symbol_previous", -ListWidth / 2 - 40);
  manager._scrollerRightSide =
      AddSideMarker(inset, "RightSide", "ui/symbol_next", ListWidth / 2 + 40);
  PushButton& ok = AddButton(won.Body, "PurchaseOkButton", "PurchaseResult/Ok", Hue::Green);
  ok.Bounds().Pin(Anchor::Bottom, {0, 24});
  ok.Clicked.Subscribe(&manager, &PurchaseResultOverlayManager::OnOkButtonClick);
  // Beside the frame's corner, within the narrowest screen.
  AddMascotStand(success, ContentType::PurchaseSuccessOverlay, {.ZuboScale = 0.7f})
      .Pin(Anchor::Center, {-SuccessSize.x / 2 - 40, -SuccessSize.y / 2 + 30});

  Object& failure = AddContainer(canvas, "PurchaseFailedContainer");
  manager.PurchaseFailedContainer = failure;
  const PopupFrame lost = AddFrame(failure, "PurchaseResult/Failed", FailureSize, Hue::Red);
  lost.Frame.Place(Anchor::Center);
  ui::StackLayout& column = ui::AddColumn(lost.Body, "Column", 20, 16);
  // The lowest 150 are left to the button, which is placed on the body and not in the column.
  column.Bounds().Stretch({0, 0, 0, 150});
  AddIcon(column, "Picture", "ui/icon_warning", 130);
  AddTerm(column, "Description", "PurchaseResult/Failed_Desc", Inked(FontSize::Heading))
      .Bounds()
      .SetSize({FailureSize.x - 160, 70});
  // Has no text yet; the manager fills and shows it just for the failure that has a hint.
  manager.ErrorInfoText = AddText(column, "ErrorInfoText", Inked(FontSize::Body, Palette::Red));
  manager.ErrorInfoText->Bounds().SetSize({FailureSize.x - 160, 50});
  PushButton& again =
      AddButton(lost.Body, "PurchaseTryAgainButton", "PurchaseResult/TryAgain", Hue::Blue);
  again.Bounds().Pin(Anchor::Bottom, {0, 24});
  again.Clicked.Subscribe(&manager, &PurchaseResultOverlayManager::OnTryAgainButtonClick);
  // Worked out from the frame: x is -450 - 90 = -540, which is 90 left of its edge, and y is -280
  // + 30 = -250, which is 30 above its foot.
  AddMascotStand(failure, ContentType::PurchaseFailedOverlay, {.ZuboScale = 0.7f})
      .Pin(Anchor::Center, {-FailureSize.x / 2 - 90, -FailureSize.y / 2 + 30});

  // Placed on the canvas and not in the success container, so it does not shrink or grow with the
  // container's animation.
  auto& tip = AddTooltip<PurchaseResultToolTip>(canvas, "PurchaseResultToolTip");
  // The cells then lie in the lower half of the bubble's area, so that it opens above them and
  // leaves the OK button free.
  ui::BoxOf(tip.Host()).Stretch({0, 0, 0, TooltipAreaCut});
  tip._titleText = AddTooltipTitle(tip);
  tip._objectTypeText = AddTooltipKind(tip);
  tip._descriptionText = AddTooltipText(tip);
  manager._toolTip = tip;
  return manager;
}

}  // namespace zubo
