/*
 * Builds the items panel's object tree: backdrop, home button, the details on the left, and one
 * wooden frame on the right whose body holds both the outfit list and the spell shop. The helpers
 * create boxes, images and buttons, add the component that will drive them, and store handles to
 * the parts in that component's fields. ItemsPanelView::Build calls the helpers, links their
 * results and leaves the previews and both tab bodies inactive, so that ItemsPanelView::Open can
 * show one side. List rows and vine tiles are handed over as templates, whose Build callbacks make
 * the objects later.
 */
#include "engine/ui/ui.h"
#include "foundation/motion/levitate.h"
#include "match_ui/online/spell_choice/spell_card.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/kit.h"
#include "ui/menus/items/card_pack_item.h"
#include "ui/menus/items/equipments_view.h"
#include "ui/menus/items/item_information_view.h"
#include "ui/menus/items/items_panel_view.h"
#include "ui/menus/items/spell_shop_manager.h"
#include "ui/menus/zubo_mascot_view.h"

namespace zubo {
namespace {

using namespace kit;

// Centres of the two halves, measured from the middle of the screen. The information field, 500
// wide at -440, covers -690 to -190, and the frame, 840 wide at 270, covers -150 to 690, so 40
// units stay free between them.
constexpr float LeftX = -440;
constexpr float RightX = 270;
constexpr Vec2 GridFrameSize{840, 820};
// The title, the kind, the price, two lines of description and the button.
constexpr Vec2 FieldSize{500, 420};
// Five cells and their gaps fit the grid's inset, 676 wide.
constexpr float CellSize = 124;
// A row of five cells takes 5 * 124 + 4 * 10 = 660 of the 676 units.
constexpr float CellGap = 10;
// Half the vine's picture, which repeats twice down its length.
constexpr Vec2 SideBorderSize{16, 96};
// Six slot tabs and their gaps stay inside the frame's border.
constexpr Vec2 SlotTabSize{114, 90};
// Two sub-tab buttons and the gap between them span the inset below them, inside the frame.
constexpr Vec2 SubTabSize{234, 96};
// The previews float: a slow bob, small beside the rock.
constexpr float PreviewBob = 10;
constexpr float PreviewBobSeconds = 1.4f;
// The tabs are made in this order, and the first one becomes the view's first toggle. Six tabs of
// 114 and five gaps of 6 take 714 units; a further slot would add 120 to that.
constexpr std::array Slots{EquipmentSlot::Helmet, EquipmentSlot::Glasses, EquipmentSlot::Necklace,
                           EquipmentSlot::Jacket, EquipmentSlot::Belt,    EquipmentSlot::Back};

// The component sits on the fixed-size box, while the visible parts hang under a Container child
// that stretches over it. Creation order is drawing order, so the price pill and the lock come
// after the picture they overlap.
EquipmentItem& AddCell(ui::Parent row, int index) {
  ui::Box& place = ui::AddBox(row, fmt::format("Item{}", index)).SetSize({CellSize, CellSize});
  auto& cell = place.Host().Add<EquipmentItem>();
  cell._container = ui::AddBox(place, "Container").Stretch().Host();
  cell.EquipmentItemBackground = AddPlate(cell._container, "Background", Plate::Card);
  cell.EquipmentItemBackground->Bounds().Stretch();
  cell.EquipmentImage = AddIcon(cell._container, "Icon", "", 104);
  cell.EquipmentImage->Bounds().Pin(Anchor::Center, {0, 8});
  ui::Image& equipped = AddPlate(cell._container, "EquippedFrame", Plate::Outline);
  // Negative insets grow the frame beyond the cell, by 4 here and by 10 for the selected one, so
  // both outlines can be seen when an equipped item is also selected. At 10 the outer frame just
  // reaches the neighbouring cell, as CellGap is 10 too.
  equipped.Bounds().Stretch(-4);
  equipped.SetTint(Palette::Green);
  cell.EquippedFrame = equipped.Host();
  ui::Image& selected = AddPlate(cell._container, "SelectedFrame", Plate::Outline);
  selected.Bounds().Stretch(-10);
  selected.SetTint(Palette::Gold);
  cell.SelectedFrame = selected.Host();
  // The equipped frame, the price and the lock are left active here; of the optional parts, the
  // selection alone starts off.
  cell.SelectedFrame->SetActive(false);

  ui::Image& price = AddPlate(cell._container, "PriceParent", Plate::Pill, {CellSize, 46});
  price.Bounds().Pin(Anchor::Bottom, {0, 4});
  cell.PriceParent = price.Host();
  ui::StackLayout& line = ui::AddRow(price, "Line", 4);
  line.Bounds().Stretch({8, 2});
  cell._priceImage = AddIcon(line, "PriceIcon", "ui/icon_banana", 36);
  cell._priceText = AddText(line, "PriceText", Outlined(FontSize::Small));
  cell._priceText->Bounds().SetHeight(44);
  cell._priceText->ShrinkToOneLine();
  cell.Lock = AddIcon(cell._container, "Lock", "ui/icon_lock", 56).Host();
  ui::BoxOf(*cell.Lock).Pin(Anchor::TopRight, {-6, -6});

  cell.Host().Add<EquipmentItemInteractionHandler>()._equipmentItem = cell;
  return cell;
}

// Gives the list view a recipe for one row. The size told to the list and the height set on the
// row must agree, so both are taken from EquipmentsView::RowHeight.
ui::CellTemplate<EquipmentRowItem> RowTemplate() {
  return {.Kind = "EquipmentRow",
          .Size = EquipmentsView::RowHeight,
          .Build = [](Object& parent) -> auto& {
            auto& row = ui::Add<EquipmentRowItem>(parent, "EquipmentRow");
            ui::BoxOf(row).SetHeight(EquipmentsView::RowHeight);
            ui::StackLayout& line = ui::AddRow(row, "Line", CellGap);
            line.Bounds().Stretch();
            for (int i = 0; i < EquipmentsView::NumberOfCellsPerRow; ++i) {
              // Items keeps the cells in column order: index i is the place in the row and also
              // the number in the cell's name, from Item0 on.
              row.Items.emplace_back(AddCell(line, i));
            }
            return row;
          }};
}

// Serves the shop's three packs as well as the pack preview in the details, which passes
// CardPackId::None and sets IsPreview itself.
CardPackItem& AddPackTile(ui::Parent parent, CardPackId id, std::string_view name) {
  ui::Box& place = ui::AddBox(parent, name).SetSize({230, 330});
  auto& tile = place.Host().Add<CardPackItem>();
  tile.CardPackId = id;
  // None has no picture, so its icon starts with an empty path. Other ids are formatted into the
  // path, so a new pack needs a picture under the name its id formats to.
  const std::string picture = id == CardPackId::None ? "" : fmt::format("catalogue/pack_{}", id);
  tile._deckImage = AddIcon(place, "Picture", picture, 220);
  tile._deckImage->Bounds().Pin(Anchor::Center, {0, 30});
  ui::Image& pill = AddPlate(place, "QuantityPlate", Plate::Pill, {130, 60});
  pill.Bounds().Pin(Anchor::Bottom, {0, 6});
  tile._quantity = AddText(pill, "Quantity", Outlined(FontSize::Body));
  tile._quantity->Bounds().Stretch({8, 2});
  // Made last, so that the shade lies over the picture and the quantity. The padlock and the level
  // text are its children, so switching its host off removes them with it.
  ui::Image& lock = AddPlate(place, "Lock", Plate::Shade);
  lock.Bounds().Stretch();
  tile._lockContainer = lock.Host();
  AddIcon(lock, "Padlock", "ui/icon_lock", 80).Bounds().Pin(Anchor::Center, {0, 30});
  tile._levelRequirementText = AddText(lock, "LevelRequirement", Outlined(FontSize::Small));
  tile._levelRequirementText->Bounds().Pin(Anchor::Center, {0, -50}, {220, 60});
  return tile;
}

// Puts the view and the toggle group on the body itself and fills the view's fields. The tabs take
// 96 units below a margin of 4 and end at 100; the inset starts at 110, which leaves 10 between
// them.
EquipmentsView& BuildEquipments(ui::Box& body) {
  auto& view = body.Host().Add<EquipmentsView>();
  Handle<ui::ToggleGroup> group = body.Host().Add<ui::ToggleGroup>();
  ui::StackLayout& tabs = ui::AddRow(body, "Slots", 6);
  tabs.Bounds().Dock(Edge::Top, 96, {0, 4, 0, 0});
  for (const EquipmentSlot slot : Slots) {
    ui::Toggle& toggle = AddTab(tabs, fmt::format("{}Slot", slot),
                                fmt::format("Items/Equipments/Slots/{}", slot), group, SlotTabSize);
    // The narrow tabs leave their words more room, so that all six keep one size.
    ui::BoxOf(*toggle.Host().FindChild("Caption")).Stretch({8, 22, 8, 4});
    auto& item = toggle.Host().Add<EquipmentSlotItem>();
    item.Slot = slot;
    item.Toggle = toggle;
    // The children On and Caption are found by name and used without a null check, so these names
    // have to match the ones AddTab gives.
    item.SelectedBackground = toggle.Host().FindChild("On");
    item.ToggleImage = item.SelectedBackground->Get<ui::Image>();
    toggle.Changed.Subscribe(&item, &EquipmentSlotItem::OnToggleValueChanged);
    view.HeaderIcons.emplace_back(item);
  }
  // Has to follow the loop that fills HeaderIcons. Slots is not empty, so there is a front
  // element: the helmet's tab.
  view._firstToggle = view.HeaderIcons.front();
  ui::Image& inset = AddPlate(body, "Inset", Plate::Inset);
  inset.Bounds().Stretch({0, 110, 0, 0});
  auto& list = ui::AddListView(inset, "Items", ui::Axis::Y, 10);
  list.Bounds().Stretch({10, 12});
  view.EquipmentItemScroller = list;
  view._equipmentRowItemTemplate = RowTemplate();
  return view;
}

// The two tabs' plates lie on top of each other, and SpellShopManager switches one on and the
// other off. Two buttons of 234 and the gap of 205 span 673 units. The same gap stands in
// spell_shop_manager.cpp as SpacingWithCards, so the two have to change together.
SpellShopManager& BuildSpellShop(ui::Box& body) {
  auto& shop = body.Host().Add<SpellShopManager>();
  ui::StackLayout& buttons = ui::AddRow(body, "SubTabs", 205);
  buttons.Bounds().Dock(Edge::Top, 100, {0, 4, 0, 0});
  shop._buttonsHorizontalLayoutGroup = buttons;
  shop._openCardPacksButton =
      AddButton(buttons, "OpenCardPacksButton", "Items/SpellShop/OpenPacks", Hue::Blue, SubTabSize);
  shop._openCardPacksButton->Clicked.Subscribe(&shop, &SpellShopManager::OnOpenPacksTabClicked);
  const Badge badge = AddBadge(*shop._openCardPacksButton, "PackCount");
  shop._spellDecksCounter = badge.Root;
  shop._spellDecksCountText = badge.Count;
  shop._ownedCardsButton =
      AddButton(buttons, "OwnedCardsButton", "Items/SpellShop/OwnedCards", Hue::Blue, SubTabSize);
  shop._ownedCardsButton->Clicked.Subscribe(&shop, &SpellShopManager::OnOwnedCardsClicked);

  ui::Image& packsBack = AddPlate(body, "OpenCardPacksBackground", Plate::Inset);
  // A starting value for the packs: OnOpenPacksTabClicked sets these margins again, without the
  // bottom one while the Buy More button is off.
  packsBack.Bounds().Stretch(SpellShopManager::InsetMargins);
  shop._openCardPackBackgound = packsBack.Host();
  ui::Image& cardsBack = AddPlate(body, "OwnedCardsBackground", Plate::Inset);
  cardsBack.Bounds().Stretch(SpellShopManager::InsetMargins);
  shop._ownedCardsBackground = cardsBack.Host();

  ui::StackLayout& packs = ui::AddRow(packsBack, "CardPacks", 30);
  packs.Bounds().Stretch();
  shop._cardPacksContainer = packs.Host();
  // The first id in this list is the pack that gets selected when the packs tab opens.
  for (const CardPackId id : {CardPackId::Frog, CardPackId::Gorilla, CardPackId::Dragon}) {
    shop._cardPackItems.emplace_back(AddPackTile(packs, id, fmt::format("{}Pack", id)));
  }

  ui::ScrollView& scroll = ui::AddScrollView(cardsBack, "Cards");
  scroll.Bounds().Stretch({10, 10});
  shop._cardsContainer = scroll.Host();
  shop._scroller = scroll;
  // The position is dropped because the manager reads the scroller's offset itself.
  scroll.Scrolled.Subscribe(&shop, [&shop](Vec2 /*position*/) { shop.OnScrollValueChanged(); });
  // A vine climbs the margin left of the cards, and scrolls with them.
  ui::Box& borders = ui::AddBox(scroll.Content(), "SideBorders")
                         .Place(Anchor::TopLeft, {4, 0}, {SideBorderSize.x, 0})
                         .SetIgnoresLayout();
  // The box has no height and marks the top edge of the content; tiles are placed above and below
  // that edge. It ignores the layout so that the stack added to the content below gives it no row
  // of its own.
  shop._sideBordersContainer = borders.Host();
  shop._sideBorderTemplate = {
      .Name = "SpellShopSideBorder", .Build = [](Object& tile) {
        // The picture has to be the tile's first child: SpellShopManager::OnCreate measures that
        // child to learn the step between tiles, 96 here.
        ui::BoxOf(tile).SetSize(SideBorderSize);
        ui::AddImage(tile, "Vine", "ui/vine").Bounds().Pin(Anchor::Center, {0, 0}, SideBorderSize);
      }};
  // The cell takes the scaled size, because a local scale changes how large a card looks but not
  // the size of its box.
  const Vec2 cardCell = SpellCard::Size * SpellShopManager::CardScale;
  // Four cards and their gaps fit the inset, 676 wide.
  // The content is as tall as the grid, so that the view scrolls over all of it.
  auto& rows = scroll.Content().Host().Add<ui::StackLayout>();
  rows.SetDirection(ui::Axis::Y);
  rows.SetPadding({0, 10, 0, 10});
  ui::GridLayout& grid = ui::AddGrid(scroll.Content(), "Grid", cardCell, {18, 18}, 4);
  shop._cardsGrid = grid.Host();

  ui::StackLayout& bottom = ui::AddRow(body, "Buttons", 24);
  bottom.Bounds().Dock(Edge::Bottom, 110);
  shop._deleselectAllButton =
      AddButton(bottom, "DeselectAllButton", "Items/SpellShop/DeselectAll", Hue::Gold, {300, 100});
  shop._deleselectAllButton->Clicked.Subscribe(&shop, &SpellShopManager::OnDeselectAllCardsClicked);
  shop._buyMoreButton =
      AddButton(bottom, "BuyMoreButton", "Items/SpellShop/BuyMore", Hue::Green, {300, 100});
  shop._buyMoreButton->Clicked.Subscribe(&shop, &SpellShopManager::OnBuyMoreClicked);

  // One glow serves packs and cards alike. SetGlow later moves it next to the row or grid of the
  // selected item, where it must not take a place in the layout.
  ui::Image& glow = ui::AddImage(body, "Glow", "ui/glow");
  glow.Bounds().SetIgnoresLayout();
  glow.Host().SetActive(false);
  shop._glowItem = glow;
  return shop;
}

}  // namespace

// Later siblings are drawn over earlier ones, so the backdrop is added first. The information view
// is built before the shop and gets its handle to it near the end.
ItemsPanelView& ItemsPanelView::Build(Object& parent) {
  auto& view = AddScreen<ItemsPanelView>(parent, "ItemsPanel");
  AddMenuBackdrop(view);
  PushButton& home = AddRoundButton(view, "HomeButton", "ui/symbol_home", Hue::Red);
  home.Bounds().Place(Anchor::TopLeft, {28, -20});
  home.Clicked.Subscribe(&view, &ItemsPanelView::OnCloseClick);

  // The details: the floating previews, and the information field below them.
  ui::Box& details = ui::AddBox(view, "ItemDetails").SetSize({0, 0});
  // A box without size that acts as an origin. Its children take the 467 off again: LeftX + 467 is
  // 27, and 27 - 467 is -440, so the previews and the field are centred on LeftX. The 467 stands
  // in four places that have to change together.
  details.Pin(Anchor::Center, {LeftX + 467, 0});
  // The namespace is needed: inside this class, ItemDetailsView names the data member, which hides
  // the type.
  auto& detailsView = details.Host().Add<zubo::ItemDetailsView>();
  view.ItemDetailsView = detailsView;

  // Low enough, and the racer small enough, that its ears stay below the home button on a 4:3
  // screen; the racer stands a little right of the rock's middle, as its tail reaches left.
  ui::Box& equipmentPreview = ui::AddBox(details, "EquipmentPreview").SetSize({420, 120});
  equipmentPreview.Pin(Anchor::Center, {-467, 0});
  AddPlate(equipmentPreview, "Rock", Plate::Stone).Bounds().Stretch();
  AddMascotStand(equipmentPreview.Host(), ContentType::ItemsPanel,
                 {.ZuboScale = 0.72f, .ClearAnimation = ""})
      .Pin(Anchor::Top, {16, -10});
  // Levitate sits on the parent of the rock and the racer, so that both move as one.
  equipmentPreview.Host().Add<Levitate>(PreviewBob, PreviewBobSeconds);
  detailsView._equipmentPreview = equipmentPreview.Host();
  equipmentPreview.Host().SetActive(false);

  ui::Box& spellPreview = ui::AddBox(details, "SpellPreview").SetSize({300, 420});
  spellPreview.Pin(Anchor::Center, {-467, 110});
  SpellCard& card = SpellCard::Build(spellPreview);
  card.Host().SetLocalScale(Vec2(0.9f));
  detailsView._previewingSpellCard = card;
  // The pack shares the preview box with the card, so either one floats in the same spot. Which
  // pack it shows is not known yet, hence None.
  CardPackItem& pack = AddPackTile(spellPreview, CardPackId::None, "PackPreview");
  pack.IsPreview = true;
  detailsView._previewingPack = pack;
  spellPreview.Host().Add<Levitate>(PreviewBob, PreviewBobSeconds);
  detailsView._spellPreview = spellPreview.Host();
  spellPreview.Host().SetActive(false);

  ui::Image& field = AddPlate(details, "InformationField", Plate::Frame, FieldSize);
  field.Bounds().Pin(Anchor::Center, {-467, -310});
  auto& information = field.Host().Add<ItemInformationView>();
  detailsView._informationView = information;
  // Clear of the frame's wooden border, so that a long description wraps before it meets it.
  ui::StackLayout& column = ui::AddColumn(field, "Column", 4, {58, 34, 58, 40});
  // The side paddings leave 500 - 2 * 58 = 384 units for the text. Down the column, 56 + 36 + 50 +
  // 60 + 100 and four gaps of 4 make 318, within the 346 that the paddings of 34 and 40 leave, so
  // 28 units are to spare.
  column.Bounds().Stretch();
  information._title = AddText(column, "Title", Outlined(FontSize::Heading));
  information._title->Bounds().SetHeight(56);
  information._title->ShrinkToOneLine();
  information._objectType = AddText(column, "Kind", Inked(FontSize::Small));
  information._objectType->Bounds().SetHeight(36);
  ui::StackLayout& price = ui::AddRow(column, "Price", 8);
  // Keeping the whole row lets the icon and the amount be switched together.
  information._priceField = price.Host();
  information._priceCurrencyImage = AddIcon(price, "Icon", "ui/icon_banana", 48);
  information._priceAmountText = AddText(price, "Amount", Inked(FontSize::Body));
  information._priceAmountText->Bounds().SetHeight(50);
  information._description = AddText(column, "Description", Inked(FontSize::Small));
  information._description->Bounds().SetHeight(60);
  information._actionButton = AddButton(column, "ActionButton", "", Hue::Green, {320, 100});

  // The two tabs share one frame on the right.
  const PopupFrame frame = AddFrame(view, "", GridFrameSize, Hue::Wood);
  frame.Frame.Host().SetName("Items");
  frame.Frame.Place(Anchor::Center, {RightX, -60});
  // The title rides on the frame, clear of the currency bar across the top.
  frame.Ribbon.Image.Host().SetName("Header");
  // The frame is made with an empty title; Open writes the one that fits the tab.
  view._headerText = frame.Ribbon.Title;
  ui::Box& equipments = ui::AddBox(frame.Body, "Equipments").Stretch();
  view._equipmentsPanel = equipments.Host();
  view.Equipments = BuildEquipments(equipments);
  // Both bodies fill the same area, so they must not be active together. Both start off, and Open
  // turns one on.
  equipments.Host().SetActive(false);
  ui::Box& spells = ui::AddBox(frame.Body, "SpellShop").Stretch();
  view._spellShopPanel = spells.Host();
  view.SpellShop = BuildSpellShop(spells);
  information._spellShopManager = view.SpellShop;
  spells.Host().SetActive(false);
  return view;
}

}  // namespace zubo
