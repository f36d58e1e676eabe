/*
 * Lays out the ticket page: a row of league toggles on top, the ticket's picture and texts at the
 * lower left, and the quantity and buy keys to their right. Build adds the view first, and each
 * helper then stores the parts it makes in the view's fields. The view's OnCreate and OnEnable use
 * those fields, so they must not run before Build is done.
 */
#include "app_services/assets_container.h"
#include "engine/ui/ui.h"
#include "ui/menus/complex_toggle_behaviour.h"
#include "ui/store/store_widgets.h"
#include "ui/store/tickets/ticket_store_panel_view.h"
#include "ui_framework/widgets/complex_buy_button.h"
#include "ui_framework/widgets/qen_toggle_group.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 LeagueSize{206, 176};
constexpr float LeagueSpacing = 18;
constexpr Vec2 QuantityKeySize{250, 100};
constexpr Vec2 BuySize{360, 116};

void AddLeagues(TicketStorePanelView& view, Object& page) {
  ui::StackLayout& row = ui::AddRow(page, "Leagues", LeagueSpacing);
  row.Bounds().Dock(Edge::Top, LeagueSize.y + 20, {0, 6, 0, 0});
  row.SetAlignment(Anchor::Center);
  // The group sits on the row that holds the toggles. They are created in LeagueIds order, since
  // the view turns a toggle's index straight into an entry of that list.
  view._leagueToggleGroup = row.Host().Add<QenToggleGroup>();
  // At 228 by 198 the frame shows 11 beyond a league plate on each side, less than the spacing of
  // 18, so it does not touch the neighbours.
  ui::Image& frame = AddPlate(row, "SelectionFrame", Plate::White, LeagueSize + Vec2(22, 22));
  // Kept out of the layout so that it takes no place among the toggles and can slide. It still has
  // to be a child of this row, because the view moves it to a toggle's local x.
  frame.Bounds().SetIgnoresLayout().Pin(Anchor::Center);
  view._leagueSelectionFrame = frame;
  for (const LeagueId league : TicketStorePanelView::LeagueIds) {
    const std::string name = NameOf(league);
    ui::Image& plate = AddPlate(row, name + "Toggle", Plate::Card, LeagueSize);
    auto& toggle = plate.Host().Add<ui::Toggle>();
    (void)toggle;
    AddIcon(plate, "Logo", AssetsContainer::GetLeagueLogo(league).Name(), 110)
        .Bounds()
        .Dock(Edge::Top, 116, {0, 10, 0, 0});
    AddTerm(plate, "Name", "Leagues/" + name, Outlined(FontSize::Small))
        .Bounds()
        .Dock(Edge::Bottom, 44, {8, 0, 8, 10});
  }
}

void AddTicket(TicketStorePanelView& view, Object& page) {
  ui::Image& card = AddPlate(page, "Ticket", Plate::Inset, {400, 0});
  // Starts at 176 + 40 = 216, below the league row, which ends at 6 + 196 = 202.
  card.Bounds().Dock(Edge::Left, 400, {14, LeagueSize.y + 40, 0, 12});
  ui::StackLayout& column = ui::AddColumn(card, "Column", 6, {10, 14, 10, 14});
  column.Bounds().Stretch();
  column.SetAlignment(Anchor::Center);
  view._titleText = AddTerm(column, "Title", "Store/Tickets/Title", Outlined(FontSize::Heading));
  view._titleText->Bounds().SetSize({370, 54});
  view._ticketImage = AddIcon(column, "Picture", "ui/icon_ticket", 104);
  view._ticketText = AddText(column, "TicketText", Outlined(FontSize::Body));
  view._ticketText->Bounds().SetSize({370, 56});
}

void AddBuying(TicketStorePanelView& view, Object& page) {
  ui::StackLayout& column = ui::AddColumn(page, "Buying", 18);
  // The left inset of 430 clears the ticket card, which ends at 14 + 400 = 414.
  column.Bounds().Stretch({430, LeagueSize.y + 40, 14, 12});
  column.SetAlignment(Anchor::Center);
  ui::StackLayout& keys = ui::AddRow(column, "Quantities", 16);
  // Fills the view's toggle group and buy button fields and links the click to BuyTicketClicked.
  StoreWidgets::AddPackBuying(view, &TicketStorePanelView::BuyTicketClicked, keys, column,
                              QuantityKeySize, BuySize);
}

}  // namespace

TicketStorePanelView& TicketStorePanelView::Build(Object& page) {
  auto& view = page.Add<TicketStorePanelView>();
  AddLeagues(view, page);
  AddTicket(view, page);
  AddBuying(view, page);
  return view;
}

}  // namespace zubo
