/*
 * Builds the league card's object tree and the templates for the list's two kinds of cell.
 * LeagueCellItem::Build stacks the player count, the logo, a middle block and the action buttons
 * in one column, and stores in the card's handles the parts that change later. The texts and icons
 * set here are mostly placeholders until SetHolder fills them. The column cell holds one such
 * card, while the padding cell is only an empty width.
 */
#include "ui/kit/kit.h"
#include "ui/menus/league/league_cell_item.h"
#include "ui_framework/widgets/pointer_event_tracker.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 CardSize{660, 840};
constexpr float CardY = -44;
constexpr Vec2 FieldSize{500, 176};
constexpr float TicketButtonSize = 130;

// A flat shape in the league's tone, under a block of the card.
ui::Image& AddTonedPlate(ui::Parent parent, float alpha) {
  ui::Image& plate = AddPlate(parent, "Plate", Plate::Plain);
  plate.Bounds().Stretch();
  // The alpha given here lasts, because SetTone replaces the colour and keeps each part's alpha.
  plate.SetTint({1, 1, 1, alpha});
  return plate;
}

}  // namespace

LeagueCellItem& LeagueCellItem::Build(Object& parent) {
  auto& card = ui::Add<LeagueCellItem>(parent, "LeagueCard");
  ui::BoxOf(card).Pin(Anchor::Center, {0, CardY}, CardSize);
  // The tracker sits on the card's root, so OnEnable can link its press and release to the scaling
  // of the whole card.
  card._pointerEventTracker = card.Host().Add<PointerEventTracker>();

  const PopupFrame frame = AddFrame(card, "", CardSize, Hue::Blue);
  frame.Frame.Host().SetName("Container");
  frame.Frame.Stretch();
  // SetHolder hides and shows this inner frame instead of the card itself, so the card stays
  // enabled and keeps its subscriptions while nothing is shown.
  card._container = frame.Frame.Host();
  card._leagueName = frame.Ribbon.Title;

  ui::StackLayout& column = ui::AddColumn(frame.Body, "Column", 12, {0, 4, 0, 0});
  column.Bounds().Stretch();

  ui::Image& players = AddPlate(column, "Players", Plate::Pill, {220, 62});
  ui::StackLayout& online = ui::AddRow(players, "Row", 8);
  online.Bounds().Pin(Anchor::Center);
  AddIcon(online, "Icon", "ui/symbol_person", 44);
  card._players = AddText(online, "Count", LeftAligned(Outlined(FontSize::Small)));
  card._players->Bounds().SetHeight(50);
  AddTerm(online, "Online", "LeagueSelect/Online",
          LeftAligned(Outlined(FontSize::Small, Palette::Gold)))
      .Bounds()
      .SetHeight(50);

  ui::Box& logoPlace = ui::AddBox(column, "LogoPlace").SetSize({400, 236});
  card._glowImage = ui::AddImage(logoPlace, "Glow", "ui/glow");
  // At 300 high the glow is taller than its 236 place and spills 32 units over the top and the
  // bottom without pushing the column apart.
  card._glowImage->Bounds().Pin(Anchor::Center, {0, 0}, {400, 300});
  // Parts in this list are painted in the full league colour even when the rest of the card is
  // dimmed.
  card._notAffectedColorizedParts.push_back(card._glowImage);
  card._leagueHead = AddIcon(logoPlace, "Logo", "", 236);

  // The rewards and the lock notice both stretch over this fixed box, so switching between them
  // does not shift the rows around it.
  ui::Box& middle = ui::AddBox(column, "Middle").SetSize(FieldSize);
  ui::Box& rewards = ui::AddBox(middle, "Rewards");
  rewards.Stretch();
  card._contentField = rewards.Host();
  card._colorizedParts.push_back(AddTonedPlate(rewards, 0.35f));
  AddTerm(rewards, "Title", "LeaguePanel/FirstPlace", Outlined(FontSize::Small))
      .Bounds()
      .Dock(Edge::Top, 46, {0, 14, 0, 0});
  ui::StackLayout& prizes = ui::AddRow(rewards, "Prizes", 36);
  prizes.Bounds().Place(Anchor::Bottom, {-24, 24});
  const Amount prize = AddAmount(prizes, "CurrencyReward", "ui/icon_banana");
  // Both icon and text are kept, since the prize may be in either currency. The score beside it
  // keeps its badge, so only its text is stored.
  card._firstPlaceRewardImage = prize.Icon;
  card._firstPlaceReward = prize.Text;
  card._scoreReward = AddAmount(prizes, "ScoreReward", "catalogue/icon_badge").Text;
  // As a child of the rewards block, the info button disappears with it when the league is locked.
  card._infoButton = AddRoundButton(rewards, "InfoButton", "ui/symbol_info", Hue::Blue, 84);
  card._infoButton->Bounds().Pin(Anchor::TopRight, {-12, -12});
  card._infoButton->Clicked.Subscribe(&card, &LeagueCellItem::OnInfoPressed);

  ui::Box& locked = ui::AddBox(middle, "NotAvailable");
  locked.Stretch();
  card._notAvailableField = locked.Host();
  card._colorizedParts.push_back(AddTonedPlate(locked, 0.5f));
  ui::StackLayout& reason = ui::AddRow(locked, "Reason", 16, {24, 0});
  reason.Bounds().Stretch();
  AddIcon(reason, "Padlock", "ui/icon_lock", 84);
  card._infoText = AddText(reason, "InfoText", Outlined(FontSize::Body));
  // Growing gives the reason the width that the padlock leaves in the row.
  card._infoText->Bounds().SetHeight(140).SetGrow();

  ui::StackLayout& actions = ui::AddRow(column, "Actions", 18);
  card._enterButton =
      AddButton(actions, "EnterButton", "LeagueSelect/Enter", Hue::Green, {370, TicketButtonSize});
  // The wide right inset keeps the caption clear of the fee: of the button's 370 units, 26 on the
  // left and 170 on the right are taken, leaving 174.
  card._enterButton->Caption->Bounds().Stretch({26, 10, 170, 24});
  ui::StackLayout& fee = ui::AddRow(card._enterButton->Content, "Fee", 6);
  fee.Bounds().Place(Anchor::Right, {-32, 10});
  // Left out of the row's layout, the plate lies around the icon and the text instead of taking a
  // place next to them, and its negative insets make it a little larger than the row.
  AddPlate(fee, "Plate", Plate::Pill).Bounds().Stretch({-14, -4}).SetIgnoresLayout();
  card._entryFeeCurrencyImage = AddIcon(fee, "Icon", "ui/icon_banana", 54);
  card._entryFee = AddText(fee, "Text", LeftAligned(Outlined(FontSize::Body)));
  card._entryFee->Bounds().SetHeight(56);
  card._enterButton->Clicked.Subscribe(&card, &LeagueCellItem::OnEnterClicked);

  // The square's side is also the enter button's height, so the two line up in the row.
  PushButton& ticket = AddBareButton(actions, "TicketButton", {TicketButtonSize, TicketButtonSize});
  AddPlate(ticket.Content, "Card", Plate::Card).Bounds().Stretch();
  // The rim and the ticket icon are stored because SetTicketButton tints them; the card plate
  // beneath keeps its look.
  card._ticketButtonBackgroundImage = AddPlate(ticket.Content, "Rim", Plate::Outline);
  card._ticketButtonBackgroundImage->Bounds().Stretch();
  card._ticketButtonTicketImage = AddIcon(ticket.Content, "Ticket", "ui/icon_ticket", 92);
  ui::Image& count = AddPlate(ticket.Content, "Count", Plate::Pill, {70, 50});
  count.Bounds().Pin(Anchor::BottomRight, {-8, 12});
  card._ticketCountText = AddText(count, "Text", Outlined(FontSize::Small));
  card._ticketCountText->Bounds().Stretch({8, 2});
  ticket.Clicked.Subscribe(&card, &LeagueCellItem::OnTicketClicked);
  card._ticketButton = ticket;

  // The tooltip's bubble travels with the card while it is shown.
  card._toolTipContainer = ui::AddBox(card, "ToolTipContainer").Stretch().Host();
  // The card starts hidden, as its texts mean nothing before SetHolder is called with a league.
  card._container->SetActive(false);
  return card;
}

ui::CellTemplate<LeagueColumnView> LeagueColumnView::Template(float size) {
  return {.Kind = "LeagueColumn", .Size = size, .Build = [size](Object& parent) -> auto& {
            // The size reported to the list and the width set on the cell come from the same value
            // and have to stay equal, or the cells would not match their slots.
            auto& cell = ui::Add<LeagueColumnView>(parent, "LeagueColumn");
            ui::BoxOf(cell).SetWidth(size);
            // SetData uses this handle without a test, so the card has to exist before the cell is
            // returned.
            cell.LeagueCellItemCell = LeagueCellItem::Build(cell.Host());
            return cell;
          }};
}

ui::CellTemplate<LeagueScrollerPadding> LeagueScrollerPadding::Template(float size) {
  return {.Kind = "LeaguePadding", .Size = size, .Build = [size](Object& parent) -> auto& {
            // This cell has no SetData of its own, so the base's empty one ignores whatever it is
            // given.
            auto& cell = ui::Add<LeagueScrollerPadding>(parent, "LeaguePadding");
            ui::BoxOf(cell).SetWidth(size);
            return cell;
          }};
}

}  // namespace zubo
