/*
 * Builds the quest popup in code: the frame, two tabs, their pages and a tooltip. Each helper
 * creates the widgets, stores them in the handles of the view component and returns that
 * component; the views later fill in texts, colours and icons. Widgets for different states often
 * share the same place, and the view shows the ones that fit. Build makes both pages while they
 * are hidden and then gives the tab badges to the views that update them.
 */
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "ui/kit/kit.h"
#include "ui/kit/tooltip.h"
#include "ui/popups/quests/achievements_panel_view.h"
#include "ui/popups/quests/daily_quest_panel_view.h"
#include "ui/popups/quests/quest_popup_view.h"
#include "ui_framework/widgets/tab_control.h"

namespace zubo {
namespace {

using namespace kit;
using quests::AchievementItem;
using quests::AchievementRowItem;
using quests::AchievementsPanelView;

constexpr Vec2 FrameSize{1340, 880};
constexpr float TabsHeight = 96;
// The pages begin 116 below the top of the body, which leaves 20 under the tabs.
constexpr float PagesTop = TabsHeight + 20;
// Together with the reward column this takes 800 + 376 = 1176 of the frame's 1340; the rest is
// left for the gap and the margins.
constexpr Vec2 QuestRowSize{800, 176};
constexpr float RewardColumnWidth = 376;
// Used both for the number of cards built in a row and for the view's NumberOfCellsPerRow. If the
// two differed, achievements would be left out or shown twice.
constexpr int CardsPerRow = 3;
// Three cards and two gaps of 12 are 3 * 378 + 24 = 1158 wide. The height leaves 10 of the 175 of
// a list row as space between rows.
constexpr Vec2 CardSize{378, 165};

constexpr Color Cream = Color::Hex(0xfff3d6);
constexpr Color Mint = Color::Hex(0xd9f5c4);
constexpr Color Sand = Color::Hex(0xc9a36b);
constexpr Color Leaf = Color::Hex(0x62c432);
constexpr Color Dim = Color::Hex(0xe2d2b4);

// A small reward: its icon and amount on a dark pill.
struct Pill {
  // The whole pill, for showing and hiding icon and amount together.
  Object& Root;
  ui::Image& Icon;
  ui::Label& Amount;
};

// The parts are derived from the size so that they fit at any scale: a pill of 200 by 70 gets an
// icon of 58 and an amount 110 wide, which with the gap of 6 make 174 of the 180 inside the
// insets. The icon sprite given here is replaced when a reward is shown.
Pill AddRewardPill(Parent parent, std::string_view name, Vec2 size) {
  ui::Image& pill = AddPlate(parent, name, Plate::Pill, size);
  ui::StackLayout& line = ui::AddRow(pill, "Line", 6);
  line.Bounds().Stretch({10, 4});
  ui::Image& icon = AddIcon(line, "RewardImage", "ui/icon_banana", size.y - 12);
  ui::Label& amount = AddText(line, "RewardAmount", Outlined(FontSize::Small));
  amount.Bounds().SetSize({size.x - size.y - 20, size.y - 8});
  amount.ShrinkToOneLine();
  return {pill.Host(), icon, amount};
}

// A claim button whose caption is the reward it gives.
struct Claim {
  PushButton& Button;
  ui::Image& Icon;
  ui::Label& Amount;
};

// Returns the button's own icon and caption, so the view writes the reward straight onto the
// button.
Claim AddClaimButton(Parent parent, std::string_view name, Vec2 size) {
  PushButton& button = AddButton(parent, name, "", Hue::Green, size, "ui/icon_banana");
  return {button, *button.Icon, *button.Caption};
}

// Returns the label, not the row around it. Callers that show or hide the mark have to go through
// the label's parent, or the tick would stay behind.
ui::Label& AddClaimedMark(Parent parent, std::string_view name, Vec2 size) {
  ui::StackLayout& mark = ui::AddRow(parent, name, 8);
  mark.Bounds().SetSize(size);
  AddIcon(mark, "Tick", "ui/icon_tick", size.y - 8);
  ui::Label& text =
      AddTerm(mark, "Text", "Quest/Claimed", Outlined(FontSize::Body, Palette::Green));
  // What remains beside the tick: at 210 by 64 the tick takes 56, the gap 8 and the text 138,
  // which is 202 of 210.
  text.Bounds().SetSize({size.x - size.y - 8, size.y});
  return text;
}

// Builds an empty row; QuestItem::Set gives it its contents.
QuestItem& AddQuestRow(Object& parent) {
  // Taken before the row is added, so the first one is Quest0.
  const std::string name = fmt::format("Quest{}", parent.ChildCount());
  ui::Image& background = AddPlate(parent, name, Plate::White, QuestRowSize);
  auto& row = background.Host().Add<QuestItem>();
  row.Background = background;
  // The colours are only stored here; Set applies them according to the quest's state.
  row.BgInProgressColor = Cream;
  row.BgCompletedColor = Mint;
  row.IconInProgressColor = Sand;
  row.IconCompletedColor = Leaf;

  ui::Image& border = AddPlate(background, "QuestIconBorder", Plate::White, {140, 140});
  // The 140 high border leaves 18 above and below in a row of 176, and the same 18 at the left.
  border.Bounds().Place(Anchor::Left, {18, 0});
  row.QuestIconBorder = border;
  row.QuestIcon = AddIcon(border, "QuestIcon", "", 120);
  row.QuestIcon->Bounds().Pin(Anchor::Center);

  ui::StackLayout& texts = ui::AddColumn(background, "Texts", 2);
  // Starts at 18 + 140 + 18 = 176 and ends at 556, 10 short of the right-hand box, which begins at
  // 800 - 14 - 220 = 566. The three texts and their gaps take 148 of the 150 in height.
  texts.Bounds().Place(Anchor::Left, {176, 4}, {380, 150});
  row.QuestType = AddText(texts, "QuestType", LeftAligned(Inked(FontSize::Small, Palette::Faded)));
  row.QuestType->Bounds().SetSize({380, 34});
  row.QuestDescription = AddText(texts, "QuestDescription", LeftAligned(Inked(FontSize::Body)));
  row.QuestDescription->Bounds().SetSize({380, 74});
  row.QuestProgress =
      AddText(texts, "QuestProgress", LeftAligned(Outlined(FontSize::Small, Palette::Blue)));
  row.QuestProgress->Bounds().SetSize({380, 36});

  // The pill, the claim button and the claimed mark lie on top of each other in this box;
  // QuestItem::Set leaves one of them visible.
  ui::Box& right = ui::AddBox(background, "Right").SetSize({220, 150});
  right.Place(Anchor::Right, {-14, 0});
  const Pill reward = AddRewardPill(right, "RewardParent", {200, 70});
  ui::BoxOf(reward.Root).Pin(Anchor::Center);
  row.RewardParent = reward.Root;
  row.RewardImage = reward.Icon;
  row.RewardAmount = reward.Amount;
  // The tap area is the pill itself, so the reward can be tapped only while the quest is in
  // progress.
  auto& tap = reward.Root.Add<ui::Button>();
  tap.Clicked.Subscribe(&row, &QuestItem::OnRewardIconClicked);

  ui::Box& buttons = ui::AddBox(right, "ButtonParent").Stretch();
  row.ButtonParent = buttons.Host();
  const Claim claim = AddClaimButton(buttons, "ClaimButton", {210, 104});
  claim.Button.Bounds().Pin(Anchor::Center);
  row.ClaimButton = claim.Button;
  row.RewardImageButton = claim.Icon;
  row.RewardAmountButton = claim.Amount;
  ui::Label& claimed = AddClaimedMark(right, "ClaimedText", {210, 64});
  ui::BoxOf(*claimed.Host().Parent()).Pin(Anchor::Center);
  // The mark's row, so that tick and text are switched together.
  row.ClaimedText = claimed.Host().Parent();
  return row;
}

// Creates the panel and binds its handles; the rows are left to the panel, which builds them when
// it receives quests.
DailyQuestPanelView& BuildDailyPage(ui::Box& page) {
  auto& view = page.Host().Add<DailyQuestPanelView>();
  ui::StackLayout& rows = ui::AddColumn(page, "Quests", 14);
  // The height follows the rows, as their number is not known here.
  rows.Bounds().Place(Anchor::TopLeft, {0, -4}, {QuestRowSize.x, Fit});
  view.QuestContainer = rows.Host();
  // Lets the panel make rows without knowing how they are laid out.
  view.QuestRowTemplate = [](Object& parent) -> QuestItem& { return AddQuestRow(parent); };

  ui::Image& card = AddPlate(page, "DailyReward", Plate::Card, {RewardColumnWidth, 0});
  // Tied to the right edge over the full height of the page, 376 wide; the zero height given to
  // the plate is not what it ends up with.
  card.Bounds().Span({1, 0}, {1, 1}, {-RewardColumnWidth, 0, 0, 0});
  const Ribbon heading = AddRibbon(card, "Heading", "", RewardColumnWidth - 20, Hue::Gold);
  heading.Image.Bounds().Place(Anchor::Top, {0, -14});
  heading.Title.Host().Add<LocalizeDailyReward>();

  ui::Box& reward = ui::AddBox(card, "DailyRewardContainer").SetSize({300, 230});
  reward.Place(Anchor::Top, {0, -118});
  view.DailyRewardContainer = reward.Host();
  AddRays(reward, 260).Bounds().Pin(Anchor::Center, {0, 20});
  // The gift is a placeholder until SetDailyQuestItems puts the sprite of the reward in its place.
  view.DailyRewardIcon = AddIcon(reward, "DailyRewardIcon", "ui/icon_gift", 170);
  view.DailyRewardIcon->Bounds().Pin(Anchor::Center, {0, 20});
  auto& tap = view.DailyRewardIcon->Host().Add<ui::Button>();
  tap.Clicked.Subscribe(&view, &DailyQuestPanelView::OnDailyQuestRewardClicked);
  view.DailyRewardAmountText = AddText(reward, "DailyRewardAmount", Outlined(FontSize::Heading));
  view.DailyRewardAmountText->Bounds().Place(Anchor::Bottom, {0, -6}, {280, 64});

  ui::Label& description =
      AddTerm(card, "DailyRewardDescription", "Quest/DailyRewardHint", Inked(FontSize::Small));
  // Reaches from 118 to 214 above the bottom, clear of the countdown, which ends at 24 + 76 = 100.
  description.Bounds().Place(Anchor::Bottom, {0, 118}, {RewardColumnWidth - 50, 96});
  view.DailyRewardDescription = description.Host();
  PushButton& claim =
      AddButton(card, "DailyRewardClaimButton", "Quest/Claim", Hue::Green, {300, 116});
  // Covers 140 to 256 above the bottom and so overlaps the hint. That works because the panel
  // never leaves both visible.
  claim.Bounds().Place(Anchor::Bottom, {0, 140});
  view.DailyRewardClaimButton = claim;
  ui::Label& claimed = AddClaimedMark(card, "RewardClaimedMarker", {260, 70});
  ui::BoxOf(*claimed.Host().Parent()).Pin(Anchor::Center, {0, -20});
  view.RewardClaimedMarker = claimed.Host().Parent();

  ui::Image& clock = AddPlate(card, "Countdown", Plate::Pill, {RewardColumnWidth - 40, 76});
  clock.Bounds().Place(Anchor::Bottom, {0, 24});
  ui::StackLayout& line = ui::AddRow(clock, "Line", 8);
  line.Bounds().Stretch({12, 4});
  AddIcon(line, "Clock", "ui/icon_clock", 56);
  ui::Label& label = AddTerm(line, "NewIn", "Quest/NewIn", Outlined(FontSize::Small));
  label.Bounds().SetSize({150, 60});
  // Rewritten by the panel's countdown loop, in white while time is left and in red at zero.
  view.CountdownText = AddText(line, "CountdownText", Outlined(FontSize::Body));
  view.CountdownText->Bounds().SetSize({120, 60});
  return view;
}

// Builds an empty card and sets the sprites and colours that AchievementItem reads; they have to
// be in place before its first SetData.
AchievementItem& AddCard(Parent row, int index) {
  ui::Image& background = AddPlate(row, fmt::format("Card{}", index), Plate::White, CardSize);
  auto& card = background.Host().Add<AchievementItem>();
  // The object that carries the card component itself, so hiding the container hides the complete
  // card.
  card.Container = background.Host();
  card.Background = background;
  card.CompleteStar = "ui/icon_star";
  card.IncompleteStar = "ui/icon_star_empty";
  card.ActiveBorder = Leaf;
  card.InactiveBorder = Sand;
  card.ActiveStar = Color::Hex(0xffc928);
  card.InactiveStar = Dim;
  card.ButtonText = Palette::Cream;
  card.CompletedAccent = Mint;
  card.InProgressAccent = Cream;

  ui::Image& border = AddPlate(background, "IconBorder", Plate::White, {112, 112});
  border.Bounds().Place(Anchor::Left, {12, 8});
  card.IconBorder = border;
  card.Icon = AddIcon(border, "Icon", "", 98);
  card.Icon->Bounds().Pin(Anchor::Center);

  ui::StackLayout& texts = ui::AddColumn(background, "Texts", 2);
  // Begins 8 after the icon border, which ends at 12 + 112 = 124, and ends at 272, exactly where
  // the right-hand box starts (378 - 6 - 100). Title, stars and description with their gaps need
  // 142 of the 146 in height.
  texts.Bounds().Place(Anchor::TopLeft, {132, -4}, {140, 146});
  card.Title = AddText(texts, "Title", LeftAligned(Inked(FontSize::Small)));
  card.Title->Bounds().SetSize({140, 32});
  ui::StackLayout& stars = ui::AddRow(texts, "Stars", 0);
  stars.Bounds().SetSize({140, 24});
  // The card walks over as many stars as are added here, while a claimed card passes StarCount as
  // its number of full ones, so both rely on the same constant.
  for (int i = 0; i < AchievementItem::StarCount; ++i) {
    card.Stars.emplace_back(AddIcon(stars, fmt::format("Star{}", i), "ui/icon_star_empty", 24));
  }
  // Three lines at most, clear of the card's edge; a longer text shrinks.
  TextStyle description = LeftAligned(Inked(22, Palette::Faded));
  description.MinSize = 17;
  card.Description = AddText(texts, "Description", description);
  card.Description->Bounds().SetSize({140, 82});

  // Holds the parts for all three states: progress and reward together, the claim button, or the
  // tick. SetState switches between them.
  ui::Box& right = ui::AddBox(background, "Right").SetSize({100, 150});
  right.Place(Anchor::Right, {-6, 0});
  ui::StackLayout& progress = ui::AddColumn(right, "ProgressTextParent", 2);
  progress.Bounds().Place(Anchor::Top, {0, -10}, {100, 80});
  card.ProgressTextParent = progress.Host();
  card.ProgressText = AddText(progress, "ProgressText", Outlined(FontSize::Small, Palette::Blue));
  card.ProgressText->Bounds().SetSize({100, 36});
  card.GoalText = AddText(progress, "GoalText", Inked(24, Palette::Faded));
  card.GoalText->Bounds().SetSize({100, 30});

  ui::StackLayout& reward = ui::AddColumn(right, "RewardParent", 0);
  // The reward's column starts 80 below the top of the box, while the progress texts end at 10 +
  // 36 + 2 + 30 = 78, so the two do not touch.
  reward.Bounds().Place(Anchor::Bottom, {0, 6}, {100, 64});
  card.RewardParent = reward.Host();
  card.RewardText = AddTerm(reward, "RewardText", "Quest/Reward", Inked(20));
  card.RewardText->Bounds().SetSize({100, 22});
  const Pill pill = AddRewardPill(reward, "Pill", {100, 40});
  card.RewardImage = pill.Icon;
  card.RewardAmount = pill.Amount;

  ui::Box& buttons = ui::AddBox(right, "ButtonParent").Stretch();
  card.ButtonParent = buttons.Host();
  const Claim claim = AddClaimButton(buttons, "ClaimButton", {104, 96});
  claim.Button.Bounds().Pin(Anchor::Center);
  card.ClaimButton = claim.Button;
  card.RewardImageButton = claim.Icon;
  card.RewardAmountButton = claim.Amount;
  ui::Box& claimed = ui::AddBox(right, "ClaimedTextParent").Stretch();
  card.ClaimedTextParent = claimed.Host();
  AddIcon(claimed, "Tick", "ui/icon_tick", 64).Bounds().Pin(Anchor::Center);
  return card;
}

AchievementsPanelView& BuildAchievementsPage(ui::Box& page) {
  auto& view = page.Host().Add<AchievementsPanelView>();
  // Replaces the default of 4 and is set before the list gets its source, because the number of
  // rows depends on it.
  view.NumberOfCellsPerRow = CardsPerRow;
  ui::Image& inset = AddPlate(page, "Inset", Plate::Inset);
  inset.Bounds().Stretch();
  auto& list = ui::AddListView(inset, "Scroller", ui::Axis::Y, 0);
  list.Bounds().Stretch({10, 10});
  // The panel is the list's source: the list asks it for the row count, the heights and the filled
  // rows.
  list.SetSource(view);
  view.Scroller = list;
  // The size here, the height set on the row and GetCellViewSize all use CellHeight; if one
  // differed, rows would overlap or drift apart.
  view.RowTemplate = {.Kind = "AchievementRow",
                      .Size = AchievementsPanelView::CellHeight,
                      .Build = [](Object& parent) -> auto& {
                        auto& row = ui::Add<AchievementRowItem>(parent, "AchievementRow");
                        ui::BoxOf(row).SetHeight(AchievementsPanelView::CellHeight);
                        ui::StackLayout& line = ui::AddRow(row, "Line", 12);
                        line.Bounds().Stretch();
                        // The cards are added from left to right, the order in which
                        // AchievementRowItem::SetData hands out the ids.
                        for (int i = 0; i < CardsPerRow; ++i) {
                          row.AchievementItems.emplace_back(AddCard(line, i));
                        }
                        return row;
                      }};
  return view;
}

}  // namespace

QuestPopupView& QuestPopupView::Build(Object& parent) {
  auto& view = AddScreen<QuestPopupView>(parent, "QuestPopup");
  const PopupFrame frame = AddPopupFrame(view, "Quest/Quests", FrameSize, Hue::Green);
  frame.Frame.SetAnchoredPosition({0, -60});

  ui::StackLayout& tabs = ui::AddRow(frame.Body, "Tabs", 14);
  tabs.Bounds().Dock(Edge::Top, TabsHeight, {0, 4, 0, 0});
  ui::Box& pages = ui::AddBox(frame.Body, "Pages").Stretch({0, PagesTop, 0, 0});
  // Written with zubo:: because the popup's member of the same name hides the type inside this
  // function; the same goes for DailyQuestPanelView below.
  auto& control = frame.Body.Host().Add<zubo::TabControl>();
  control.TabContainer = tabs.Host();
  view.TabControl = control;

  ui::Box& dailyPage = ui::AddBox(pages, "DailyQuestsPage").Stretch();
  // Both pages stay hidden while they are built, since the views use their handles in OnEnable and
  // those are bound only further down.
  dailyPage.Host().SetActive(false);
  ui::Box& achievementsPage = ui::AddBox(pages, "AchievementsPage").Stretch();
  achievementsPage.Host().SetActive(false);
  ui::Toggle& dailyTab = AddTab(tabs, "DailyQuestsTab", "Quest/Daily", {}, {340, TabsHeight});
  ui::Toggle& achievementsTab =
      AddTab(tabs, "AchievementsTab", "Quest/Achievements", {}, {340, TabsHeight});
  // Ties each page to its toggle; a wrong pair would open the other page.
  control.AddEntry({dailyPage.Host(), dailyTab});
  control.AddEntry({achievementsPage.Host(), achievementsTab});

  zubo::DailyQuestPanelView& daily = BuildDailyPage(dailyPage);
  view.DailyQuestPanelView = daily;
  // The badge sits on the tab and not on the page, so it can be seen while the other page is open.
  const Badge questBadge = AddBadge(dailyTab, "UnclaimedQuestRewardCounter");
  daily.UnclaimedQuestRewardCounter = questBadge.Root;
  daily.UnclaimedQuestRewardText = questBadge.Count;
  const Badge achievementBadge = AddBadge(achievementsTab, "UnclaimedAchievementRewardCounter");
  daily.UnclaimedAchievementRewardCounter = achievementBadge.Root;
  daily.UnclaimedAchievementRewardText = achievementBadge.Count;
  // Hidden until a view reports a positive count.
  questBadge.Root.SetActive(false);
  achievementBadge.Root.SetActive(false);

  AchievementsPanelView& achievements = BuildAchievementsPage(achievementsPage);
  // The same badge the daily panel holds: that panel sets it when it is enabled, and this one
  // follows the changes while the achievements page is open.
  achievements.Badge = achievementBadge.Root;
  achievements.BadgeText = achievementBadge.Count;

  auto& tip = AddTooltip<QuestToolTip>(view.Host(), "QuestToolTip");
  tip.Title = AddTooltipTitle(tip);
  tip.ObjectType = AddTooltipKind(tip);
  tip.Description = AddTooltipText(tip);
  tip.Shifting = {0, 120};
  return view;
}

}  // namespace zubo
