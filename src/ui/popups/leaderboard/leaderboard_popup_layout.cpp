/*
 * Builds the leaderboard popup: the league tabs' container, the head of the shown league, the list
 * and a foot with the player's own place. Build leaves the tab container empty, and the view fills
 * it later by calling AddTabItem for each available league. Clicks are passed on to methods of the
 * view, while the tooltip is made here but not stored in the view. The areas are stacked by fixed
 * heights, so a change to one moves those that are derived from it.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "ui/kit/kit.h"
#include "ui/kit/tooltip.h"
#include "ui/menus/avatar_view.h"
#include "ui/menus/league/league_leader_board_item.h"
#include "ui/popups/leaderboard/leaderboard_popup_view.h"
#include "ui/popups/leaderboard/leaderboard_tab_item.h"

namespace zubo {

using namespace kit;

namespace {

constexpr Vec2 FrameSize{1300, 860};
constexpr float TabsHeight = 104;
constexpr float HeadHeight = 96;
constexpr float FootHeight = 116;
constexpr float TabLogoSize = 84;

}  // namespace

// Holds the building code behind the view's AddTabItem and Build, which only forward to it.
struct LeaderboardPopupLayout {
  // A tab: the league's logo on a tinted plate, and its name beside it while it is on.
  static LeaderboardTabItem& AddTab(LeaderboardPopupView& view) {
    Object& container = *view._tabsContainer;
    // Read before the toggle is added, so the first tab is 0 and the number equals its place in
    // the row.
    const int index = static_cast<int>(container.ChildCount());
    auto& toggle = ui::Add<ui::Toggle>(container, fmt::format("LeaderboardTab{}", index));
    toggle.Bounds().SetHeight(TabsHeight);
    ui::StackLayout& layout = toggle.Host().Add<ui::StackLayout>();
    layout.SetPadding({16, 8, 22, 8});
    layout.SetSpacing(8);
    ui::Image& background = AddPlate(toggle, "Background", Plate::White);
    // The toggle lays out its children in a line. The background and the rim must fill the whole
    // tab instead, and without this they would take places beside the logo and the name.
    background.Bounds().Stretch().SetIgnoresLayout(true);
    ui::Image& rim = AddPlate(toggle, "Rim", Plate::Outline);
    rim.Bounds().Stretch().SetIgnoresLayout(true);
    ui::Image& logo = AddIcon(toggle, "LeagueImage", "catalogue/league_Amateur", TabLogoSize);
    ui::Label& name = AddText(toggle, "LeagueName", LeftAligned(Outlined(FontSize::Body)));
    // 104 - 16 = 88 is the height left between the layout's padding of 8 above and 8 below.
    name.Bounds().SetSize({230, TabsHeight - 16});
    auto& tab = toggle.Host().Add<LeaderboardTabItem>();
    tab.Background = background;
    tab.LeagueName = name;
    tab.LeagueImage = logo;
    tab.Toggle = toggle;
    tab.ColorizedParts = {rim};
    return tab;
  }

  static LeaderboardPopupView& Build(Object& parent) {
    auto& view = AddScreen<LeaderboardPopupView>(parent, "LeaderboardPopup");
    const PopupFrame frame = AddPopupFrame(view, "Leaderboard/Title", FrameSize, Hue::Gold);
    frame.Frame.SetAnchoredPosition({0, -50});
    ui::Box& body = frame.Body;

    ui::StackLayout& tabs = ui::AddRow(body, "Tabs", 12);
    tabs.Bounds().Dock(Edge::Top, TabsHeight, {0, 2, 0, 0});
    view._tabsContainer = tabs.Host();

    // The shown league: its logo, the time to its reset and what the prizes are.
    ui::Image& head = AddPlate(body, "Head", Plate::White);
    // Takes the heights from 114 to 210, that is 104 + 10 and then 96 more.
    head.Bounds().Dock(Edge::Top, HeadHeight, {0, TabsHeight + 10, 0, 0});
    // Tinted in the tone of other players' rows when a league is selected, so that the head
    // matches the list.
    view._backgroundLikeColoredParts.push_back(head);
    ui::StackLayout& headLine = ui::AddRow(head, "Line", 14, {20, 0, 16, 0});
    headLine.Bounds().Stretch();
    // The sprite is only a starting one: selecting a board replaces it with that league's logo.
    view._leagueHeadImage = AddIcon(headLine, "LeagueHeadImage", "catalogue/league_Amateur", 84);
    AddIcon(headLine, "ClockIcon", "ui/icon_clock", 56);
    view._timerText = AddText(headLine, "TimerText", LeftAligned(Outlined(FontSize::Heading)));
    view._timerText->Bounds().SetSize({420, HeadHeight - 10});
    // Takes up the free width, so that the icons and the info button after it stand at the right
    // end.
    ui::AddSpacer(headLine);
    AddIcon(headLine, "ScoreIcon", "catalogue/icon_badge", 56);
    view._rewardTypeImage = AddIcon(headLine, "RewardTypeImage", "ui/icon_banana", 56);
    view._infoButton = AddRoundButton(headLine, "InfoButton", "ui/symbol_info", Hue::Blue, 80);
    view._infoButton->Clicked.Subscribe(&view, [&view] { view.OnInformationButtonClicked(); });

    // 104 + 10 + 96 + 8 = 218, which leaves 8 below the head. The inset also keeps 116 + 8 = 124
    // free at the bottom for the foot.
    const float listTop = TabsHeight + 10 + HeadHeight + 8;
    ui::Image& inset = AddPlate(body, "Inset", Plate::Stone);
    inset.Bounds().Stretch({0, listTop, 0, FootHeight + 8});
    auto& list = ui::AddListView(inset, "LeaderboardScroller", ui::Axis::Y, 4);
    list.Bounds().Stretch({12, 12});
    view._leaderboardScroller = list;

    // The player's own place.
    ui::Image& foot = AddPlate(body, "Own", Plate::Wood);
    foot.Bounds().Dock(Edge::Bottom, FootHeight);
    // Clear of the sign's nails.
    ui::StackLayout& own = ui::AddRow(foot, "Line", 18, {20, 0, 56, 0});
    own.Bounds().Stretch();
    // The picture is a button: a click scrolls the list to the player's own row.
    auto& avatarButton = AddBareButton(own, "OwnAvatarButton", {100, 100});
    view._avatarImage = AvatarView::Build(avatarButton.Content->Host(), "Avatar", 100);
    avatarButton.Clicked.Subscribe(&view, [&view] { view.OnCharacterIconClicked(); });
    view._playerNameText = AddText(own, "PlayerNameText", LeftAligned(Outlined(FontSize::Heading)));
    // The name grows into the width that is left, which keeps the caption and the pill at the
    // right.
    view._playerNameText->Bounds().SetHeight(90).SetGrow();
    AddTerm(own, "RankCaption", "Leaderboard/YourRank", RightAligned(Outlined(FontSize::Body)))
        .Bounds()
        .SetSize({260, 80});
    ui::Image& rankPill = AddPlate(own, "RankPlate", Plate::Pill, {150, 72});
    view._colorizedParts.push_back(rankPill);
    // Despite its name this label shows the player's rank, in line with the caption before it, or
    // "-" when the player has no entry.
    view._playerScoreText = AddText(rankPill, "PlayerScoreText", Outlined(FontSize::Heading));
    view._playerScoreText->Bounds().Stretch({10, 4});

    // Added to the view's host and not to the body. It hears of clicks on the info button through
    // the static InfoClicked event, so the view needs no handle to it.
    auto& tooltip = AddTooltip<LeaderboardToolTip>(view.Host(), "LeaderboardToolTip");
    tooltip.InformationText = AddTooltipText(tooltip, "InformationText");
    return view;
  }
};

// Appends to `_tabsContainer`, so Build must have set that first.
LeaderboardTabItem& LeaderboardPopupView::AddTabItem() {
  return LeaderboardPopupLayout::AddTab(*this);
}

LeaderboardPopupView& LeaderboardPopupView::Build(Object& parent) {
  return LeaderboardPopupLayout::Build(parent);
}

}  // namespace zubo
