#include "ui/kit/backdrop.h"
#include "ui/menus/league/league_leader_board_item.h"
#include "ui/menus/league/league_panel_view.h"
#include "ui/menus/league/league_tool_tip.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 LeagueFrameSize{560, 820};
constexpr Vec2 BoardFrameSize{850, 820};
constexpr float FrameGap = 20;
constexpr float FramesY = -60;
constexpr int RewardPlaces = 4;
// Larger than the units of the countdown's markup.
constexpr float TimerCountSize = 72;

// The frames are centred as a pair, 560 + 20 + 850 = 1430 wide. The league's centre is at -435, so
// it spans -715 to -155; the board's is at 290, so it spans -135 to 715. The gap of 20 lies
// between them, and a change to either width moves both.
constexpr float LeagueFrameX = -(BoardFrameSize.x + FrameGap) / 2;
constexpr float BoardFrameX = (LeagueFrameSize.x + FrameGap) / 2;

// An icon and a number, side by side, the number as wide as it needs.
ui::Label& AddFigure(ui::Parent parent, std::string_view name, std::string_view icon,
                     Handle<ui::Image>* iconOut = nullptr) {
  ui::StackLayout& row = ui::AddRow(parent, name, 10);
  ui::Image& image = AddIcon(row, "Icon", icon, 64);
  // Only a caller that changes the icon later needs the handle: the currency figure asks for it,
  // while the score figure keeps its badge.
  if (iconOut) *iconOut = image;
  ui::Label& text = AddText(row, "Text", LeftAligned(Outlined(FontSize::Heading)));
  text.Bounds().SetHeight(64);
  return text;
}

}  // namespace

LeaguePanelView& LeaguePanelView::Build(Object& parent) {
  auto& view = AddScreen<LeaguePanelView>(parent, "LeaguePanel");
  AddMenuBackdrop(view, {0.85f, 0.85f, 0.85f, 1});
  PushButton& home = AddRoundButton(view, "HomeButton", "ui/symbol_home", Hue::Red);
  home.Bounds().Place(Anchor::TopLeft, {28, -20});
  home.Clicked.Subscribe(&view, &LeaguePanelView::OnHomeButtonClicked);

  // The title is empty because the league is not known yet; Initialize writes its name into the
  // ribbon kept below.
  const PopupFrame league = AddFrame(view, "", LeagueFrameSize, Hue::Blue);
  league.Frame.Host().SetName("League");
  league.Frame.Place(Anchor::Center, {LeagueFrameX, FramesY});
  view._leagueNameText = league.Ribbon.Title;
  view.LayOutLeague(league.Body);

  const PopupFrame board = AddFrame(view, "LeaguePanel/Leaderboard", BoardFrameSize, Hue::Gold);
  board.Frame.Host().SetName("Leaderboard");
  board.Frame.Place(Anchor::Center, {BoardFrameX, FramesY});
  view.LayOutLeaderboard(board.Body);

  LeagueToolTip& tooltip = LeagueToolTip::Build(view.Host(), RewardPlaces);
  view.InfoButtonClicked.Subscribe(&tooltip, &LeagueToolTip::OnLeagueInfoClicked);
  return view;
}

void LeaguePanelView::LayOutLeague(ui::Box& frame) {
  ui::StackLayout& column = ui::AddColumn(frame, "Column", 14, {0, 6, 0, 0});
  column.Bounds().Stretch();

  ui::Box& logoPlace = ui::AddBox(column, "LogoPlace").SetSize({400, 230});
  ui::Image& glow = ui::AddImage(logoPlace, "Glow", "ui/glow");
  glow.Bounds().Pin(Anchor::Center, {0, 0}, {380, 300});
  // The first number is the part's key, the one in braces its brightness: the glow takes the
  // league's colour in full, the plate further down nine tenths of it.
  _colorizedParts.Add(0, {glow, 1});
  _leagueImage = AddIcon(logoPlace, "Logo", "", 230);

  _rewardsField = ui::AddBox(column, "Rewards").SetSize({410, 150});
  ui::Image& plate = AddPlate(_rewardsField, "Plate", Plate::Plain);
  plate.Bounds().Stretch();
  // Only the alpha of this tint lasts. Initialize replaces the colour but reads the alpha back, so
  // 0.35 holds for each league shown.
  plate.SetTint({1, 1, 1, 0.35f});
  _colorizedParts.Add(1, {plate, 0.9f});
  AddTerm(_rewardsField, "Title", "LeaguePanel/FirstPlace", Outlined(FontSize::Small))
      .Bounds()
      .Dock(Edge::Top, 46, {0, 10, 0, 0});
  ui::StackLayout& prizes = ui::AddRow(_rewardsField, "Prizes", 36);
  prizes.Bounds().Place(Anchor::Bottom, {-20, 18});
  _firstPlaceCurrencyRewardText =
      AddFigure(prizes, "CurrencyReward", "ui/icon_banana", &_firstPlaceCurrencyRewardImage);
  _firstPlaceScoreRewardText = AddFigure(prizes, "ScoreReward", "catalogue/icon_badge");
  _infoButton = AddRoundButton(_rewardsField, "InfoButton", "ui/symbol_info", Hue::Blue, 84);
  _infoButton->Bounds().Pin(Anchor::TopRight, {-12, -12});
  _infoButton->Clicked.Subscribe(this, &LeaguePanelView::OnInfoButtonClicked);

  ui::StackLayout& timer = ui::AddRow(column, "Timer", 10);
  AddIcon(timer, "Clock", "ui/icon_clock", 60);
  AddTerm(timer, "Label", "LeaguePanel/ResetsIn", Inked(FontSize::Body)).Bounds().SetHeight(60);
  ui::Image& pill = AddPlate(timer, "Pill", Plate::Pill, {250, 80});
  pill.BorderScale = 0.8f;
  _timerText = AddText(pill, "TimerText", Outlined(TimerCountSize));
  _timerText->Bounds().Stretch({14, 2});
  // The pill's width is fixed, so a long countdown has to shrink rather than wrap.
  _timerText->ShrinkToOneLine();

  _enterButton = AddButton(column, "EnterButton", "LeaguePanel/Play", Hue::Green, {420, 130});
  // The wide right inset keeps the caption clear of the fee, which sits over that end of the
  // button.
  _enterButton->Caption->Bounds().Stretch({30, 10, 190, 26});
  ui::StackLayout& fee = ui::AddRow(_enterButton->Content, "Fee", 6);
  fee.Bounds().Place(Anchor::Right, {-34, 10});
  // Left out of the layout, the plate takes no place in the row and stretches with it instead. The
  // negative insets let it reach past the icon and the number, and being added first it lies
  // behind them.
  AddPlate(fee, "Plate", Plate::Pill).Bounds().Stretch({-14, -4}).SetIgnoresLayout();
  _entryFeeImage = AddIcon(fee, "Icon", "ui/icon_banana", 54);
  _entryFeeText = AddText(fee, "Text", LeftAligned(Outlined(FontSize::Body)));
  _entryFeeText->Bounds().SetHeight(56);
  _enterButton->Clicked.Subscribe(this, &LeaguePanelView::OnEnterClicked);

  PushButton& change =
      AddButton(column, "ChangeLeagueButton", "LeaguePanel/ChangeLeague", Hue::Blue, {420, 96});
  change.Clicked.Subscribe(this, &LeaguePanelView::OnChangeLeagueClicked);
  _changeLeagueButton = change;
  const Badge badge = AddBadge(change, "NewLeague");
  badge.Count.SetTerm("MainMenu/New");
  _newLeagueNotification = badge.Root;
}

void LeaguePanelView::LayOutLeaderboard(ui::Box& frame) {
  // Over the columns of the rows: what the numbers are.
  ui::Box& heading = ui::AddBox(frame, "Heading").Dock(Edge::Top, 60, {0, 6, 0, 0});
  LeagueLeaderBoardItem::AddHeading(heading);

  ui::Image& inset = AddPlate(frame, "Inset", Plate::Stone);
  // The heading ends at 6 + 60 = 66, so starting at 70 leaves a gap of 4 above the rows.
  inset.Bounds().Stretch({0, 70, 0, 0});
  // Kept in the view because both the cell size and the cells themselves are taken from it once
  // the list has its source.
  _leaderBoardItemTemplate = LeagueLeaderBoardItem::Template();
  auto& list = ui::AddListView(inset, "Rows", ui::Axis::Y, 4);
  list.Bounds().Stretch({12, 14});
  _leagueLeaderBoardScroller = list;
}

}  // namespace zubo
