/*
 * Lays out the card-pack page in three columns: quality keys on the left, the pile in the middle,
 * quantity keys and the buy button on the right. The helpers store what they build in the view,
 * whose toggle handlers then work by index. The order in which keys and packs are created is
 * therefore part of the contract with QualityAt and PileMoveFor.
 */
#include "engine/ui/ui.h"
#include "ui/menus/complex_toggle_behaviour.h"
#include "ui/store/cards/spell_pack_store_panel_view.h"
#include "ui/store/pack_quantity_toggle_item.h"
#include "ui/store/store_widgets.h"
#include "ui_framework/widgets/complex_buy_button.h"
#include "ui_framework/widgets/qen_toggle_group.h"

namespace zubo {
namespace {

using namespace kit;

constexpr float SideWidth = 330;
constexpr Vec2 QualityKeySize{320, 124};
constexpr Vec2 QuantityKeySize{320, 100};
constexpr Vec2 BuySize{320, 116};
constexpr Vec2 PackSize{84, 112};
constexpr float GroundHeight = 54;
constexpr float DescriptionHeight = 86;
// Where the packs rest on the ground, the first to drop first: three, then two on them, then one.
constexpr std::array<Vec2, SpellPackStorePanelView::PileSize> Resting{
    {{0, 56}, {-100, 56}, {100, 56}, {-50, 160}, {50, 160}, {0, 264}}};

void AddQualityKeys(SpellPackStorePanelView& view, Object& page) {
  ui::StackLayout& column = ui::AddColumn(page, "Qualities", 24);
  column.Bounds().Dock(Edge::Left, SideWidth, {10, 8, 0, 8});
  view._packQualityToggleGroup = column.Host().Add<QenToggleGroup>();
  // The loop index is the toggle index that QualityAt expects. The count must not exceed the
  // number of qualities, since the null returned past the end would be dereferenced.
  for (int i = 0; i < 3; ++i) {
    const auto& quality = *SpellPackStorePanelView::QualityAt(i);
    const std::string name = NameOf(quality.Pack);
    ComplexToggleBehaviour& key =
        ComplexToggleBehaviour::Build(column.Host(), name + "Quality", QualityKeySize);
    key.ChangeColor(*PackQuantityToggleItem::ColorOf(quality.Pack));
    ui::Image& icon = AddIcon(key.UiElements, "Icon", "catalogue/pack_" + name, 104);
    icon.Bounds().Pin(Anchor::Left, {64, 0});
    key.UpperText->Bounds().Stretch({128, 10, 14, 10});
    // The key's own text is cleared because the translated name, added as a child, takes its
    // place.
    key.UpperText->SetText("");
    AddTerm(key.UpperText->Host(), "Name", fmt::format("Packs/{}_Title", name),
            Outlined(FontSize::Heading))
        .Bounds()
        .Stretch();
  }
}

void AddQuantityKeys(SpellPackStorePanelView& view, Object& page) {
  ui::StackLayout& column = ui::AddColumn(page, "Buying", 14);
  column.Bounds().Dock(Edge::Right, SideWidth, {0, 8, 10, 8});
  ui::StackLayout& keys = ui::AddColumn(column, "Quantities", 12);
  StoreWidgets::AddPackBuying(view, &SpellPackStorePanelView::OnClick, keys, column,
                              QuantityKeySize, BuySize);
}

void AddPile(SpellPackStorePanelView& view, Object& page) {
  // Leaves the side columns free, plus a gap of 24: 330 + 24 = 354 units on each side.
  ui::Box& middle = ui::AddBox(page, "Middle").Stretch({SideWidth + 24, 0, SideWidth + 24, 0});
  view._description = AddText(middle, "Description", Outlined(FontSize::Body));
  view._description->Bounds().Dock(Edge::Bottom, DescriptionHeight, {10, 0, 10, 4});

  // Ends above the description, so that the mask on this box does not cut the text.
  ui::Box& pile = ui::AddBox(middle, "Pile").Stretch({0, 0, 0, DescriptionHeight});
  // Clips the packs to this box, as those not yet dropped wait high above the ground.
  pile.Host().Add<ui::Mask>();
  AddRays(pile, 560, Palette::Cream).Bounds().Pin(Anchor::Bottom, {0, 170});
  ui::Image& ground = AddPlate(pile, "Ground", Plate::Stone, {440, GroundHeight});
  ground.Bounds().Pin(Anchor::Bottom, {0, GroundHeight / 2 + 4});
  view._ground = ground.Host();
  for (size_t i = 0; i < Resting.size(); ++i) {
    ui::Box& slot = ui::AddBox(pile, fmt::format("Pack{}", i)).SetSize(PackSize);
    // Packs start lifted by _distanceToDeck. Pack 0 starts at 56 + 54 + 375 = 485 and lands at
    // 110; pack 5 starts at 693 and lands at 318.
    slot.Pin(Anchor::Bottom, Resting[i] + Vec2(0, GroundHeight + view._distanceToDeck));
    auto& item = slot.Host().Add<store::CardPackItem>();
    item._packBevelImage = ui::AddImage(slot, "Bevel", "ui/glow");
    item._packBevelImage->Bounds().Stretch({-30, -30, -30, -30});
    item.PackImage = AddIcon(slot, "Picture", "catalogue/pack_Gorilla", PackSize.y);
    item.PackImage->Bounds().Stretch();
    // The position in this list is the pack number used by PileMoveFor, so it has to follow the
    // order of Resting.
    view._cardPackItems.emplace_back(item);
  }
}

}  // namespace

void SpellPackStorePanelView::Build(Object& page) {
  // Added first, because the helpers write their handles into it.
  auto& view = page.Add<SpellPackStorePanelView>();
  AddQualityKeys(view, page);
  AddPile(view, page);
  AddQuantityKeys(view, page);
}

}  // namespace zubo
