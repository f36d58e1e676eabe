/*
 * Builds the whole store popup in code: a framed screen, a row of tabs and one page under them for
 * each StoreTab value. StorePopupView::Build makes the pages in index order and registers each
 * with its toggle at the tab control, so a tab's index, its StoreTab value and its page have to
 * agree. The crystal and banana pages are put together here from priced cells, while the other
 * pages come from their own views' Build. The view keeps handles to the parts it changes later:
 * the tab control, the offer badge and the ticket page.
 */
#include "engine/ui/label.h"
#include "ui/kit/kit.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui/store/banana_store_panel_view.h"
#include "ui/store/cards/spell_pack_store_panel_view.h"
#include "ui/store/crystal_store_panel_view.h"
#include "ui/store/hourly_reward_cell.h"
#include "ui/store/offer/offer_store_panel_view.h"
#include "ui/store/store_popup_view.h"
#include "ui/store/tickets/ticket_store_panel_view.h"
#include "ui/store/vip/subscription_store_panel_view.h"
#include "ui_framework/params/popup_params.h"
#include "ui_framework/widgets/tab_control.h"

namespace zubo {
namespace {

using namespace kit;

// The tabs fit the frame's width: 6 * 192 + 5 * 10 = 1202 of 1340. A wider tab, or a seventh, has
// to be checked against this sum.
constexpr Vec2 FrameSize{1340, 760};
constexpr float TabsHeight = 96;
// Six side by side across the paper.
constexpr float TabWidth = 192;
constexpr float TabSpacing = 10;
// Tabs are docked 4 below the top and 96 high, so they end at 100 and leave a gap of 20 above the
// pages.
constexpr float PagesTop = TabsHeight + 24;
// Five cells with their gaps take 5 * 226 + 4 * 16 = 1194, which fits the frame's 1340.
constexpr Vec2 CellSize{226, 486};
constexpr float CellSpacing = 16;
constexpr float PictureSize = 150;

struct Tab {
  std::string_view Name;
  std::string_view Term;
};

// Indexed by the numeric value of StoreTab, so the order must follow that enum. The VIP tab, at
// index 5, is also the one that StorePopupView disables through _subscriptionTabEntryIndex.
constexpr std::array<Tab, StorePopupView::PageCount> Tabs{{
    {"OfferTab", "Store/Tabs/Offer"},
    {"CrystalTab", "Store/Tabs/Crystal"},
    {"BananaTab", "Store/Tabs/Banana"},
    {"CardsTab", "Store/Tabs/Cards"},
    {"TicketTab", "Store/Tabs/Ticket"},
    {"VipTab", "Store/Tabs/Vip"},
}};

// The order sets the look: a pack's position becomes its tier, from 0 for one piece to 4 for five
// pieces with rays. A sixth pack would read past the end of Heaps, as it would in BananaPacks.
constexpr std::array CrystalPacks{InAppProductType::PileOfCrystals,
                                  InAppProductType::SackOfCrystals, InAppProductType::CrystalBounty,
                                  InAppProductType::BoxOfCrystals,
                                  InAppProductType::ChestOfCrystals};
constexpr std::array BananaPacks{StoreProductType::StalkOfBananas, StoreProductType::SackOfBananas,
                                 StoreProductType::BananaBounty, StoreProductType::CrateOfBananas,
                                 StoreProductType::ChestOfBananas};

// Each larger pack heaps more of its currency, and the largest glows.
void AddHeap(Parent parent, std::string_view icon, int tier, float scale) {
  ui::Box& picture = ui::AddBox(parent, "Picture").SetSize({PictureSize, PictureSize});
  picture.Host().SetLocalScale(scale);
  // Only the top tier, 4, gets rays. At 150 * 1.3 = 195 they reach beyond the picture box, and
  // they are added before the pieces.
  if (tier >= 4) AddRays(picture, PictureSize * 1.3f).Bounds().Pin(Anchor::Center);
  struct Spot {
    Vec2 Position;
    float Size;
  };
  // Row t holds the t + 1 spots of tier t, as offsets from the picture's centre with an icon size;
  // the unused spots of a row stay zero.
  static constexpr std::array<std::array<Spot, 5>, 5> Heaps{{
      {{{{0, 0}, 120}}},
      {{{{-28, -10}, 104}, {{30, 6}, 110}}},
      {{{{-44, -24}, 96}, {{44, -24}, 96}, {{0, 18}, 110}}},
      {{{{-50, -34}, 90}, {{0, -40}, 92}, {{50, -34}, 90}, {{0, 20}, 104}}},
      {{{{-56, -40}, 86}, {{0, -46}, 90}, {{56, -40}, 86}, {{-28, 18}, 96}, {{30, 24}, 100}}},
  }};
  const auto& heap = Heaps[static_cast<size_t>(tier)];
  // The bound is inclusive: tier 2 draws Piece0 to Piece2. The tier must lie in 0 to 4, since it
  // is not checked before it indexes Heaps.
  for (size_t i = 0; i <= static_cast<size_t>(tier); ++i) {
    AddIcon(picture, fmt::format("Piece{}", i), icon, heap[i].Size)
        .Bounds()
        .Pin(Anchor::Center, heap[i].Position);
  }
}

// References to the parts of a built cell that a store item fills in later. They own nothing and
// stay valid only as long as the cell's objects do.
struct Cell {
  ui::Label& Name;
  ui::Label& Reward;
  ui::Label& Price;
  PushButton& Buy;
};

// Builds a card with one column in it: title, heap, reward and buy button, from first to last. The
// name serves both as the object's name and as the end of the title's translation key, so each
// product needs a term under Store/Items.
Cell AddCell(Parent row, std::string_view name, std::string_view currencyIcon, int tier,
             std::string_view priceIcon, Vec2 size = CellSize) {
  ui::Image& card = AddPlate(row, name, Plate::Card, size);
  ui::StackLayout& column = ui::AddColumn(card, "Column", 8, 16);
  column.Bounds().Stretch();
  ui::Label& title =
      AddTerm(column, "ItemName", fmt::format("Store/Items/{}", name), Inked(FontSize::Body));
  title.Bounds().SetSize({size.x - 24, 70});
  // Narrow cells shrink the heap in proportion: 184 / 226 gives about 0.81. The cap at 1 keeps
  // wider cells from enlarging it.
  AddHeap(column, currencyIcon, tier, std::min(1.0f, size.x / CellSize.x));
  const Amount reward = AddAmount(column, "Reward", currencyIcon, FontSize::Heading);
  PushButton& buy = AddButton(column, "BuyButton", "", Hue::Green, {size.x - 20, 110}, priceIcon);
  // The price label is the button's own caption, created empty until the item writes a price into
  // it.
  return {title, reward.Text, *buy.Caption, buy};
}

ui::Box& AddPage(ui::Box& pages, std::string_view name) {
  ui::Box& page = ui::AddBox(pages, name).Stretch();
  // Made inactive before any view is added to it. Views such as TicketStorePanelView receive their
  // fields only after Add, and their OnCreate and OnEnable read those fields.
  page.Host().SetActive(false);
  return page;
}

ui::StackLayout& AddCellRow(Parent parent) {
  ui::StackLayout& row = ui::AddRow(parent, "Cells", CellSpacing);
  row.Bounds().Pin(Anchor::Center, {0, -10});
  return row;
}

// The page holds two siblings, the row of packs and the panel for when buying is not available, so
// that one can be shown without the other. CrystalStorePanelView gets a handle to both.
void BuildCrystalPage(ui::Box& page) {
  Object& available = ui::AddBox(page, "InAppAvailableContainer").Stretch().Host();
  ui::StackLayout& row = AddCellRow(available);

  InAppNotAvailablePanelView& notAvailable = InAppNotAvailablePanelView::Build(page.Host());

  std::vector<Handle<StoreCrystalItem>> items;
  int tier = 0;
  for (const InAppProductType type : CrystalPacks) {
    // The price icon stays empty because these packs are in-app products paid for with real money;
    // the banana packs pass the crystal icon there.
    const Cell cell = AddCell(row, NameOf(type), "ui/icon_crystal", tier++, {});
    // Climbs from the button to the column and from there to the card, so the item sits on the
    // cell's root. Another layer around the button in AddCell would put the item on the wrong
    // object.
    auto& item = cell.Buy.Host().Parent()->Parent()->Add<StoreCrystalItem>();
    item.InAppProductType = type;
    item.ItemName = cell.Name;
    item.RewardText = cell.Reward;
    item.PriceText = cell.Price;
    cell.Buy.Clicked.Subscribe(&item, &StoreCrystalItem::OnClick);
    items.emplace_back(item);
  }
  auto& view = page.Host().Add<CrystalStorePanelView>();
  view.Items = std::move(items);
  view.InAppNotAvailablePanelView = notAvailable;
  view.InAppAvailableContainer = available;
}

// The free hourly bananas lead, so the packs make room for them.
void BuildBananaPage(ui::Box& page) {
  // Six cells have to fit here: 6 * 184 + 5 * 12 = 1164, about the width of the five wide ones on
  // the crystal page.
  constexpr Vec2 NarrowCellSize{184, CellSize.y};
  ui::StackLayout& row = AddCellRow(page);
  row.SetSpacing(12);
  AddHourlyRewardCell(row, NarrowCellSize);
  auto& view = page.Host().Add<BananaStorePanelView>();
  int tier = 0;
  for (const StoreProductType type : BananaPacks) {
    const Cell cell =
        AddCell(row, NameOf(type), "ui/icon_banana", tier++, "ui/icon_crystal", NarrowCellSize);
    // The same climb from button to card as on the crystal page, and it depends on AddCell's
    // nesting in the same way.
    auto& item = cell.Buy.Host().Parent()->Parent()->Add<StoreBananaItem>();
    item.BananaItemType = type;
    item.ItemName = cell.Name;
    item.RewardText = cell.Reward;
    item.PriceText = cell.Price;
    cell.Buy.Clicked.Subscribe(&item, &StoreBananaItem::OnClick);
    view.Items.emplace_back(item);
  }
}

}  // namespace

InAppNotAvailablePanelView& InAppNotAvailablePanelView::Build(Object& page) {
  ui::Box& closed = ui::AddBox(page, "InAppNotAvailablePanel").Stretch();
  ui::StackLayout& note = ui::AddColumn(closed, "Note", 18);
  // Centred 220 to the right and 760 wide, the note spans -160 to 600 from the panel's middle,
  // which leaves the left side to the mascot at -360.
  note.Bounds().Pin(Anchor::Center, {220, 20}, {760, Fit});
  AddIcon(note, "Picture", "ui/icon_warning", 150);
  AddTerm(note, "Title", "Store/NotAvailable", Inked(FontSize::Title)).Bounds().SetSize({760, 90});
  ui::Label& description = AddText(note, "Description", Inked(FontSize::Body, Palette::Faded));
  description.Bounds().SetSize({760, 110});
  AddMascotStand(closed.Host(), ContentType::StorePopup, {.ZuboScale = 0.9f})
      .Pin(Anchor::Center, {-360, -300});
  auto& notAvailable = closed.Host().Add<InAppNotAvailablePanelView>();
  notAvailable._descriptionText = description;
  return notAvailable;
}

// Leaves the popup built but without a chosen tab; StorePopupView::Open selects one and decides
// whether the offer badge shows.
StorePopupView& StorePopupView::Build(Object& parent) {
  auto& view = AddScreen<StorePopupView>(parent, "StorePopup");
  const PopupFrame frame = AddPopupFrame(view, "Store/Title", FrameSize, Hue::Blue);
  // Low enough to leave a banner's room above the title.
  frame.Frame.SetAnchoredPosition({0, -100});

  ui::StackLayout& tabs = ui::AddRow(frame.Body, "Tabs", TabSpacing);
  tabs.Bounds().Dock(Edge::Top, TabsHeight, {0, 4, 0, 0});
  ui::Box& pages = ui::AddBox(frame.Body, "Pages").Stretch({0, PagesTop, 0, 0});
  auto& control = frame.Body.Host().Add<zubo::TabControl>();
  control.TabContainer = tabs.Host();
  view.TabControl = control;

  // Entries are added in index order because SelectTab, DisableEntry and LastTabIndex are all used
  // with StoreTab values as plain indices.
  for (int i = 0; i < PageCount; ++i) {
    const Tab& tab = Tabs[static_cast<size_t>(i)];
    ui::Box& page = AddPage(pages, fmt::format("{}Page", NameOf(static_cast<StoreTab>(i))));
    ui::Toggle& toggle = AddTab(tabs, tab.Name, tab.Term, {}, {TabWidth, TabsHeight});
    control.AddEntry({page.Host(), toggle});
    if (i == static_cast<int>(StoreTab::Offer)) {
      const Badge badge = AddBadge(toggle, "OfferNotification");
      badge.Count.SetText("!");
      view._offerNotification = badge.Root;
      // Hidden until Open finds recently added offers or an activation arrives.
      badge.Root.SetActive(false);
    }
    if (i == static_cast<int>(StoreTab::Offer)) OfferStorePanelView::Build(page.Host());
    if (i == static_cast<int>(StoreTab::Crystal)) BuildCrystalPage(page);
    if (i == static_cast<int>(StoreTab::Banana)) BuildBananaPage(page);
    if (i == static_cast<int>(StoreTab::Cards)) SpellPackStorePanelView::Build(page.Host());
    if (i == static_cast<int>(StoreTab::Vip)) SubscriptionStorePanelView::Build(page.Host());
    if (i == static_cast<int>(StoreTab::Ticket)) {
      // Kept because Open and Close set the league that the ticket page preselects.
      view._ticketStorePanelView = TicketStorePanelView::Build(page.Host());
    }
  }
  return view;
}

}  // namespace zubo
