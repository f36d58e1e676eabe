/*
 * Builds the popup's object tree in code and hands the created parts to the views through their
 * handles. ProfilePopupView::Build makes the frame, the tab row and two inactive pages, ties each
 * page to its toggle in a TabControl, then adds a view to each page and has it filled by its own
 * function. No player data is set here: ProfilePopupView::Open later passes the profile to the
 * views, which write it into the parts wired up here.
 */
#include "engine/ui/list_view.h"
#include "engine/ui/slider.h"
#include "ui/kit/kit.h"
#include "ui/kit/tooltip.h"
#include "ui/popups/profile/achievements_tab_view.h"
#include "ui/popups/profile/profile_popup_view.h"
#include "ui/popups/profile/profile_tab_view.h"
#include "ui_framework/widgets/pointer_event_tracker.h"
#include "ui_framework/widgets/tab_control.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 FrameSize{1300, 840};
constexpr float TabsHeight = 96;
// Must stay above TabsHeight for the pages to begin below the tabs: 112 against 96 leaves 16 for
// the row's own offset and a gap.
constexpr float PagesTop = 112;
constexpr Vec2 StatSize{240, 188};
constexpr float StatIconSize = 64;
constexpr float CardWidth = 380;
constexpr float SliderThickness = 48;

// The pages are stretched over the same box and so overlap. Each is switched off before a view is
// added to it, because AchievementsTabView::OnCreate uses List, which is set only after the view
// is added.
ui::Box& AddPage(ui::Box& pages, std::string_view name) {
  ui::Box& page = ui::AddBox(pages, name).Stretch();
  page.Host().SetActive(false);
  return page;
}

// A tile of the statistics: a caption on top, then a picture, a number, or both.
struct Stat {
  ui::Image& Plate;
  ui::Box& Content;
};
// Below the caption, the content keeps 188 - 66 - 12 = 110 of the tile's height, just enough for
// the 110 high pictures of the favourites.
Stat AddStat(Parent grid, std::string_view name, std::string_view captionTerm) {
  ui::Image& plate = AddPlate(grid, name, Plate::Card, StatSize);
  AddTerm(plate, "Caption", captionTerm, Inked(FontSize::Small, Palette::Faded))
      .Bounds()
      .Dock(Edge::Top, 58, {12, 10, 12, 0});
  ui::Box& content = ui::AddBox(plate, "Content").Stretch({12, 66, 12, 12});
  return {plate, content};
}

// The label fills the whole content box, so it suits tiles that show nothing but a number; tiles
// with a picture size their labels themselves.
ui::Label& AddNumber(ui::Box& content, std::string_view name) {
  ui::Label& number = AddText(content, name, Outlined(FontSize::Heading));
  number.Bounds().Stretch();
  return number;
}

// Fills the page and sets the tab's handles. ProfileTabView::Initialize uses the labels and
// pictures without checking them, so each one it writes to must be assigned here.
void BuildProfileTab(ProfileTabView& tab, ui::Box& page) {
  // Who the player is, on a card on the left.
  ui::Image& card = AddPlate(page, "PlayerCard", Plate::Inset);
  card.Bounds().Dock(Edge::Left, CardWidth, {8, 8, 0, 8});
  ui::StackLayout& about = ui::AddColumn(card, "About", 12, {20, 28, 20, 20});
  about.Bounds().Stretch();
  // This picture stays until Initialize finds a logo for the player's current leaderboard.
  ui::Image& league = AddIcon(about, "LeagueImage", "catalogue/league_Amateur", 150);
  tab.LeagueImage = league;
  tab.UserName = AddText(about, "UserName", Outlined(FontSize::Title));
  // The column has a padding of 20 on either side, which leaves 380 - 40 = 340 for the texts.
  tab.UserName->Bounds().SetSize({CardWidth - 40, 80});
  ui::Image& levelPill = AddPlate(about, "LevelPlate", Plate::Pill, {260, 64});
  // Initialize tints the graphics in this list with the league's colour and keeps their alpha;
  // another part that should take the colour is added the same way.
  tab.ColorAffectedLeagueItems.push_back(levelPill);
  tab.Level = AddText(levelPill, "LevelText", Outlined(FontSize::Body));
  tab.Level->Bounds().Stretch({16, 4});
  tab.LastSeen = AddText(about, "LastSeenText", Inked(FontSize::Small));
  tab.LastSeen->Bounds().SetSize({CardWidth - 40, 90});
  tab.TotalPlayTime = AddText(about, "TotalPlayTimeText", Inked(FontSize::Small));
  tab.TotalPlayTime->Bounds().SetSize({CardWidth - 40, 90});

  // What the player has done, in a grid of tiles on the right.
  ui::StackLayout& grid = ui::AddColumn(page, "Statistics", 14);
  // The left margin of 414 clears the card, which is 380 wide and set in by 8.
  grid.Bounds().Stretch({CardWidth + 34, 8, 8, 8});
  // Initialize forces a new layout of this object, and with it of the lines below.
  tab.StatisticsContainer = grid.Host();
  const auto addLine = [&grid](std::string_view name) -> ui::StackLayout& {
    return ui::AddRow(grid, name, 14);
  };
  ui::StackLayout& pvp = addLine("PvpLine");
  tab.LeaderboardOrder =
      AddNumber(AddStat(pvp, "LeaderboardOrder", "Profile/Profile/Rank").Content, "OrderText");
  tab.PvpScore =
      AddNumber(AddStat(pvp, "PvpScore", "Profile/Profile/Score").Content, "PvpScoreText");
  tab.PvpPlayedCount =
      AddNumber(AddStat(pvp, "PvpPlayed", "Profile/Profile/Matches").Content, "PvpPlayedText");
  ui::StackLayout& favourites = addLine("FavouritesLine");
  const Stat favoriteLeague = AddStat(favourites, "FavoriteLeague", "Profile/Profile/FavLeague");
  // The picture is a start value: Initialize replaces it with the favourite league's logo, or
  // makes it transparent if there is none.
  tab.FavoriteLeagueLogo =
      AddIcon(favoriteLeague.Content, "LeagueLogo", "catalogue/league_Amateur", 110);
  tab.FavoriteLeagueLogo->Bounds().Pin(Anchor::Center);
  const Stat favoriteSpell = AddStat(favourites, "FavoriteSpell", "Profile/Profile/FavSpell");
  // Starts without a picture, since Initialize either sets one or makes the image transparent.
  tab.FavoriteSpell = AddIcon(favoriteSpell.Content, "SpellImage", {}, 110);
  tab.FavoriteSpell->Bounds().Pin(Anchor::Center);
  tab.UsedSpellCount = AddNumber(
      AddStat(favourites, "UsedSpells", "Profile/Profile/SpellsUsed").Content, "UsedSpellText");
  ui::StackLayout& campaign = addLine("CampaignLine");
  const Stat stage = AddStat(campaign, "Campaign", "Profile/Profile/Campaign");
  ui::StackLayout& stageLine = ui::AddRow(stage.Content, "Line", 8);
  stageLine.Bounds().Stretch();
  tab.CampaignEpisodeName = AddText(stageLine, "EpisodeName", Outlined(FontSize::Body));
  tab.CampaignEpisodeName->Bounds().SetSize({150, 100});
  tab.CampaignEpisodeNumber = AddText(stageLine, "EpisodeNumber", Outlined(FontSize::Heading));
  tab.CampaignEpisodeNumber->Bounds().SetSize({70, 100});
  const Stat stars = AddStat(campaign, "Stars", "Profile/Profile/Stars");
  ui::StackLayout& starLine = ui::AddRow(stars.Content, "Line", 6);
  starLine.Bounds().Stretch();
  AddIcon(starLine, "StarIcon", "ui/icon_star", StatIconSize);
  // Initialize writes two lines into this label, the stars reached above the stars possible, so it
  // needs room for both.
  tab.CollectedStars = AddText(starLine, "StarsText", Outlined(FontSize::Small));
  tab.CollectedStars->Bounds().SetSize({150, 104});
  const Stat deaths = AddStat(campaign, "Deaths", "Profile/Profile/Deaths");
  ui::StackLayout& deathLine = ui::AddRow(deaths.Content, "Line", 6);
  deathLine.Bounds().Stretch();
  AddIcon(deathLine, "SkullIcon", "ui/icon_skull", StatIconSize);
  tab.DeathCount = AddText(deathLine, "DeathText", Outlined(FontSize::Heading));
  tab.DeathCount->Bounds().SetSize({150, 104});
}

void BuildAchievementsTab(AchievementsTabView& tab, ui::Box& page) {
  ui::Image& inset = AddPlate(page, "Inset", Plate::Inset);
  inset.Bounds().Stretch({8});
  auto& list = ui::AddListView(inset, "Achievements", ui::Axis::Y, 0);
  list.Bounds().Stretch({14, 14});
  // Keeps the cards clear of the bar: 48 + 20 = 68. BuildContent remembers this value at its first
  // run and restores it whenever the bar is shown, so it must be set before then.
  list.Padding.Right = SliderThickness + 20;
  tab.List = list;
  // This tracker and the one on the bar report presses, by which the tab decides whether the list
  // or the bar leads.
  tab.ContentArea = list.Host().Add<PointerEventTracker>();
  ui::Slider& slider = AddScrollSlider(inset, SliderThickness);
  slider.Bounds().Dock(Edge::Right, SliderThickness, {0, 22, 18, 22});
  tab.Slider = slider;
  tab.SliderArea = slider.Host().Add<PointerEventTracker>();
  // A child of the page and not of the list, so it does not scroll along with the cards. The
  // height of its own host is the line against which it tells upper cards from lower ones.
  auto& tooltip = AddTooltip<ProfileToolTip>(page, "ProfileToolTip");
  tooltip.AchievementName = AddTooltipTitle(tooltip, "AchievementName");
  tooltip.Description = AddTooltipText(tooltip);
  tab.ToolTip = tooltip;
}

}  // namespace

ProfilePopupView& ProfilePopupView::Build(Object& parent) {
  auto& view = AddScreen<ProfilePopupView>(parent, "ProfilePopup");
  const PopupFrame frame = AddPopupFrame(view, "Profile/Title", FrameSize, Hue::Blue);
  frame.Frame.SetAnchoredPosition({0, -50});

  ui::StackLayout& tabs = ui::AddRow(frame.Body, "Tabs", 14);
  tabs.Bounds().Dock(Edge::Top, TabsHeight, {0, 4, 0, 0});
  view._tabButtons = tabs.Host();
  ui::Box& pages = ui::AddBox(frame.Body, "Pages").Stretch({0, PagesTop, 0, 0});
  auto& control = frame.Body.Host().Add<TabControl>();
  control.TabContainer = tabs.Host();
  // Kept for Open, which selects the tab through it.
  view._tabControl = control;

  ui::Box& profilePage = AddPage(pages, "ProfilePage");
  ui::Box& achievementsPage = AddPage(pages, "AchievementsPage");
  ui::Toggle& profileTab =
      AddTab(tabs, "ProfileTab", "Profile/Tabs/Profile", {}, {330, TabsHeight});
  ui::Toggle& achievementsTab =
      AddTab(tabs, "AchievementsTab", "Profile/Tabs/Achievements", {}, {330, TabsHeight});
  // The order of the entries matters: Open selects tab 0, which is meant to be the profile page.
  control.AddEntry({profilePage.Host(), profileTab});
  control.AddEntry({achievementsPage.Host(), achievementsTab});

  auto& profile = profilePage.Host().Add<ProfileTabView>();
  BuildProfileTab(profile, profilePage);
  // The pages are inactive, so their views are created once their parts are in place.
  auto& achievements = achievementsPage.Host().Add<AchievementsTabView>();
  BuildAchievementsTab(achievements, achievementsPage);
  // Open calls Initialize on the pages in this list, so a page left out would get no profile.
  view._pages = {profile, achievements};

  // Hangs on the frame and not on a page, so the button does not depend on which tab is selected.
  // Open decides whether it is shown.
  ui::StackLayout& invite = ui::AddRow(frame.Frame, "InviteRow", 0);
  invite.Bounds().Pin(Anchor::Bottom, {0, -10});
  view._inviteButton = AddButton(invite, "InviteButton", "Profile/AddFriend", Hue::Green,
                                 {360, 110}, "ui/symbol_plus");
  view._inviteButton->Clicked.Subscribe(&view, [&view] { view.OnInviteButtonClick(); });
  return view;
}

}  // namespace zubo
