/*
 * Builds the offer page: it adds the view, creates its parts and hands their handles over. One
 * helper makes both the banner and the small cells, so a StoreOfferItem works the same at either
 * size. Cells start inactive, which marks them as free, and the view later fills and shows them
 * through Initialize. The goods and the no-offers screen share one container, while the
 * not-available panel is built on the page itself, so that it can be shown with the container
 * hidden.
 */
#include "engine/ui/ui.h"
#include "ui/kit/kit.h"
#include "ui/store/crystal_store_panel_view.h"
#include "ui/store/offer/offer_store_panel_view.h"
#include "ui/store/offer/store_offer_item.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 BannerSize{440, 470};
// Three cells across take 3 * 226 + 2 * 14 = 706, and two rows take 2 * 228 + 14 = 470, which is
// the banner's height, so change these sizes together.
constexpr Vec2 CellSize{226, 228};
constexpr Vec2 CellSpacing{14, 14};

// The same parts at any size; `scale` is 1 for a small cell.
StoreOfferItem& AddOfferCell(Parent parent, std::string_view name, Vec2 size, float scale) {
  ui::Image& background = AddPlate(parent, name, Plate::White, size);
  auto& cell = background.Host().Add<StoreOfferItem>();
  cell.BackgroundImage = background;
  ui::Image& paper = AddPlate(background, "Paper", Plate::Card);
  paper.Bounds().Stretch(8 * scale);

  const float nameHeight = 34 * scale;
  const float buttonHeight = 52 * scale;
  const float oldPriceHeight = 26 * scale;
  const float timerHeight = 30 * scale;
  // Words get larger on the banner, but not as much as its pictures.
  const float fontScale = std::min(scale, 1.45f);
  // On the banner the cap turns 1.9 into 1.45, so a text of 24 grows to 34.8 while the clock of 44
  // grows to 83.6.
  cell.ItemName = AddText(paper, "Name", Outlined(FontSize::Small * fontScale));
  cell.ItemName->Bounds().Dock(Edge::Top, nameHeight, {8, 6, 8, 0});

  // The insets leave room for the parts docked around the picture. In a small cell the paper is
  // 228 - 16 = 212 high; 42 go to the name and 94 to the button and old price, which leaves 76.
  ui::Box& picture = ui::AddBox(paper, "Picture")
                         .Stretch({8, nameHeight + 8, 8, buttonHeight + oldPriceHeight + 16});
  ui::Box& info = ui::AddBox(picture, "Info").Stretch({0, 0, 0, timerHeight * 0.5f});
  cell._infoField = info.Host();
  cell.ItemImage = ui::Add<ui::Image>(info, "OfferImage");
  cell.ItemImage->KeepsAspect = true;
  cell.ItemImage->Bounds().Stretch();
  ui::StackLayout& loading = ui::AddColumn(picture, "Loading", 4);
  loading.Bounds().Pin(Anchor::Center, {0, timerHeight * 0.25f});
  AddIcon(loading, "Clock", "ui/icon_clock", 44 * scale);
  AddTerm(loading, "Caption", "Update 1.1/Offers/Loading", Outlined(24 * fontScale));
  cell._loadingField = loading.Host();
  cell._loadingField->SetActive(false);

  const Vec2 timerSize{144 * fontScale, timerHeight};
  ui::Image& timer = AddPlate(picture, "Timer", Plate::Pill, timerSize);
  timer.Bounds().Pin(Anchor::Bottom, {0, timerHeight / 2});
  ui::StackLayout& timerRow = ui::AddRow(timer, "Row", 4, {6, 2, 8, 2});
  timerRow.Bounds().Stretch();
  timerRow.SetAlignment(Anchor::Center);
  AddIcon(timerRow, "Clock", "ui/icon_clock", timerHeight - 4);
  cell.TimerText = AddText(timerRow, "Text", Outlined(24 * fontScale));
  cell.TimerText->Bounds().SetSize({timerSize.x - timerHeight - 20, timerHeight - 4});
  cell.Timer = timer.Host();

  cell.OldPriceText = AddText(paper, "OldPrice", Inked(26 * fontScale));
  cell.OldPriceText->Bounds().Dock(Edge::Bottom, oldPriceHeight, {20, 0, 20, buttonHeight + 12});
  ui::Image& strike = AddPlate(*cell.OldPriceText, "Strike", Plate::Plain, {10, 5});
  strike.Bounds().Span({0.2f, 0.5f}, {0.8f, 0.5f}, {0, -3, 0, -3});
  strike.SetTint(Palette::Red);
  cell.OldPriceGroup = cell.OldPriceText->Host();

  PushButton& buy = AddButton(paper, "BuyButton", "", Hue::Green,
                              {size.x - 34 * scale, buttonHeight}, "ui/icon_crystal");
  // The offset is to the button's centre, so half its height plus 6 leaves a gap of 6 below it.
  // The old price starts at buttonHeight + 12, which leaves another 6 above it.
  buy.Bounds().Pin(Anchor::Bottom, {0, buttonHeight / 2 + 6});
  buy.Clicked.Subscribe(&cell, &StoreOfferItem::OnClick);
  // The button's own caption and icon show the price, so the button is made with an icon even
  // though real-money prices hide it.
  cell.PriceText = buy.Caption;
  cell.PriceIcon = buy.Icon;

  const Vec2 badgeSize = Vec2(84, 62) * fontScale;
  ui::Image& badge = AddPlate(picture, "Discount", Plate::Plain, badgeSize);
  badge.Bounds().Pin(Anchor::TopRight, {-badgeSize.x / 2 + 6, -badgeSize.y / 2 + 4});
  badge.Host().SetLocalRotation(-12);
  cell._discountParent = badge.Host();
  cell._discountFillImage = badge;
  cell._discountText = AddText(badge, "Text", Outlined(22 * fontScale));
  cell._discountText->Bounds().Stretch(4);
  cell._discountParent->SetActive(false);

  background.Host().SetActive(false);
  return cell;
}

}  // namespace

void OfferStorePanelView::Build(Object& page) {
  auto& view = page.Add<OfferStorePanelView>();
  ui::Box& available = ui::AddBox(page, "InAppAvailableContainer").Stretch();
  view.InAppAvailableContainer = available.Host();

  ui::StackLayout& scroller = ui::AddRow(available, "ScrollerView", 24);
  scroller.Bounds().Stretch({10, 4, 10, 4});
  scroller.SetAlignment(Anchor::Center);
  view.ScrollerView = scroller.Host();
  // ForceRebuild climbs from the banner to this slot and on to the scroller, so the slot has to
  // stay between them.
  ui::Box& bannerSlot = ui::AddBox(scroller, "Banner").SetSize(BannerSize);
  view.BannerOfferItem = AddOfferCell(bannerSlot, "BannerOffer", BannerSize, 1.9f);
  ui::BoxOf(view.BannerOfferItem->Host()).Stretch();
  ui::GridLayout& grid = ui::AddGrid(scroller, "SmallOffers", CellSize, CellSpacing, 3);
  view.SmallOffersParent = grid.Host();
  for (size_t i = 0; i < SmallOfferCount; ++i) {
    view._storeOfferItemList.emplace_back(
        AddOfferCell(grid, fmt::format("StoreOfferItem{}", i + 1), CellSize, 1));
  }

  ui::StackLayout& none = ui::AddColumn(available, "NoOfferAvailableScreen", 20);
  none.Bounds().Pin(Anchor::Center, {0, 10}, {800, Fit});
  none.SetAlignment(Anchor::Center);
  AddIcon(none, "Picture", "ui/icon_gift", 180);
  AddTerm(none, "Title", "Store/NoOffers", Inked(FontSize::Title)).Bounds().SetSize({800, 90});
  AddTerm(none, "Description", "Store/NoOffers_Desc", Inked(FontSize::Body, Palette::Faded))
      .Bounds()
      .SetSize({800, 110});
  view.NoOfferAvailableScreen = none.Host();
  view.NoOfferAvailableScreen->SetActive(false);

  view.InAppNotAvailablePanelView = InAppNotAvailablePanelView::Build(page);
}

}  // namespace zubo
