/*
 * Drives the league select panel through selectors, taps and drags, and checks its cards,
 * snapping, tooltip, ways out and promotion lesson. A test writes its catalogue, board, tickets or
 * finished lessons into the client's shared state before it calls OpenPanel, since opening chooses
 * the league to centre. ShowCard then brings a card to the middle, and CardPart names the piece of
 * it to read or tap. The leagues' cells count from 1, because cell 0 is padding. Lesson 23 is
 * marked as finished before a test leaves by the close button, which the lesson otherwise blocks.
 */
#include "app_services/tutorials/tutorial.h"
#include "engine/ui/list_view.h"
#include "foundation/display/color_templates.h"
#include "menus_fixture.h"
#include "support/cached_account.h"
#include "ui/kit/push_button.h"
#include "ui/menus/league/league_select_panel_view.h"
#include "ui_framework/params/panel_params.h"

namespace zubo {
namespace {

// The selector starts with the name of the cell's host, such as "NoviceLeague", so a card is found
// by its league and not by its place among the cells.
std::string Card(LeagueId league) { return fmt::format("{}League/LeagueCard", league); }

// The part may leave out the levels between: "EnterButton" and
// "Container/Body/Column/Actions/EnterButton" both lead to the card's enter button.
std::string CardPart(LeagueId league, std::string_view part) {
  return fmt::format("{}/{}", Card(league), part);
}

class LeagueSelectPanelTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    // The offers of level 12 would open their popup over the panel.
    Backend().Settings().MakesOffers = false;
    // At level 12 Novice is open, while Amateur (up to level 9) is outgrown and Professional (from
    // level 14) is still closed. The tests of closed cards rest on this.
    SetLevel(12);
  }

  static LeagueSelectPanelView& Panel() {
    return Nav::Panel()->GetDefinition<LeagueSelectPanelView>();
  }

  void OpenPanel() {
    Nav::Panel()->ChangePanel(ContentType::LeagueSelectPanel, PanelTransitionType::None);
    ASSERT_TRUE(RunUntilShown("LeagueSelectPanel/LeagueScroller"));
    // The scroller is shown before the panel has come to rest, and positions are measured after
    // this second.
    RunSeconds(1);
  }

  // Centres the league's card: after the padding, the leagues stand in the order of their ids.
  void ShowCard(LeagueId league) {
    // The ids are read at each call, so that a catalogue changed by the test is followed. They are
    // sorted because the catalogue's own order need not be that of the cells.
    std::vector<LeagueId> ids = Client::GameConfig.Leagues.Keys();
    std::ranges::sort(ids);
    // Novice is second in the sorted ids, so its offset of 1 becomes cell 2. A league missing from
    // the catalogue would give an index past the last cell, which JumpTo turns into the last
    // league without a complaint.
    Panel().JumpTo(static_cast<int>(std::ranges::find(ids, league) - ids.begin()) + 1, 0);
    RunSeconds(1);
  }

  // Where the card's middle is, from the middle of the screen.
  static float OffCentre(LeagueId league) { return ui::Robot::CenterOf(Card(league)).x; }

  static kit::PushButton& Button(LeagueId league, std::string_view path) {
    return Find(CardPart(league, path)).Get<kit::PushButton>();
  }

  static Color TintOf(std::string_view selector) { return Find(selector).Get<ui::Image>().Tint(); }
};

// The catalogue is refilled from its last key to its first, so the expected order can only come
// from the panel's own sorting.
TEST_F(LeagueSelectPanelTest, TheListHasThePaddingThenTheLeaguesInOrderAndOpensOnThePlayersOwn) {
  // Whatever order the catalogue comes in.
  OrderedMap<LeagueId, League> reversed;
  const std::vector<LeagueId> ids = Client::GameConfig.Leagues.Keys();
  for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
    reversed[*id] = Client::GameConfig.Leagues.At(*id);
  }
  Client::GameConfig.Leagues = reversed;
  // This has to be set before the panel opens, because the league centred first is taken from it.
  CachedProfile().CurrentLeaderboard = LeaderboardId::Professional;
  OpenPanel();
  // Five leagues and one padding cell.
  EXPECT_EQ(Panel().GetNumberOfCells(), 6);
  EXPECT_NEAR(OffCentre(LeagueId::Professional), 0, 1);

  const std::vector<LeagueId> expected{LeagueId::Amateur, LeagueId::Novice, LeagueId::Professional,
                                       LeagueId::Legendary, LeagueId::Fantastic};
  ui::ListView& list = Find("LeagueScroller").Get<ui::ListView>();
  for (size_t i = 0; i < expected.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    Panel().JumpTo(index, 0);
    RunFrames(2);
    // The next line reads through this pointer, so a cell that the list has not made must end the
    // test here.
    ASSERT_NE(list.CellAt(index), nullptr);
    EXPECT_EQ(list.CellAt(index)->Host().Name(), fmt::format("{}League", expected[i]));
    EXPECT_NEAR(OffCentre(expected[i]), 0, 1);
  }

  // Out of range, a jump goes to the first or the last league.
  const std::vector<std::pair<int, LeagueId>> jumps{
      {0, LeagueId::Amateur}, {-1, LeagueId::Amateur}, {99, LeagueId::Fantastic}};
  // Index 0 is the padding cell, so it is as much out of range as -1, and both lead to the first
  // league.
  for (const auto& [index, league] : jumps) {
    Panel().JumpTo(index, 0);
    RunFrames(2);
    EXPECT_NEAR(OffCentre(league), 0, 1) << index;
  }
}

TEST_F(LeagueSelectPanelTest, APlayerOnABoardWithoutALeagueSeesTheFirstAndLeavesForIt) {
  CachedProfile().CurrentLeaderboard = LeaderboardId::None;
  // With the lesson unfinished, the close button could not be tapped.
  CachedAccount().CompletedTutorials.push_back(23);
  OpenPanel();
  EXPECT_NEAR(OffCentre(LeagueId::Amateur), 0, 1);
  QenLog::IsDebugModeOn = true;
  // The errors logged up to here are taken and dropped, so that the check at the end concerns only
  // what closing the panel logs.
  TakeLog(LogChannel::Error);
  TapAndWait("LeagueSelectPanel/CloseButton", 2);
  EXPECT_TRUE(Shows("LeaguePanel/Leaderboard"));
  EXPECT_THAT(TakeLog(LogChannel::Error), testing::Contains(testing::HasSubstr("has no league")));
}

// The expected targets show three rules. A move of 300 is less than half a card and still goes one
// card on, from 3 to 4; 1600 rounds to two cards, from 3 to 5; and 0.4 is too little to count as a
// drag. The content's own position matters too: the same 1600 that gives 5 at -2000 gives 1 at
// -600.
TEST_F(LeagueSelectPanelTest, ADragSnapsByTheRoundedNumberOfCardsAndAtLeastOne) {
  struct Case {
    float ContentX;
    float Moved;
    int Target;
  };
  // From the third league.
  const std::vector<Case> cases{
      {-2000, 300, 4},  {-2000, 1600, 5},  {-2000, 0.4f, 3},
      {-2000, -300, 2}, {-2000, -1600, 1}, {-600, 1600, 1},
  };
  for (const Case& c : cases) {
    // Only the difference between the second and third arguments is varied: the drag runs from
    // 2000 to 2000 plus Moved, starting at league 3.
    EXPECT_EQ(LeagueSelectPanelView::SnapTarget(c.ContentX, 2000 + c.Moved, 2000, 3), c.Target)
        << c.ContentX << " " << c.Moved;
  }
}

TEST_F(LeagueSelectPanelTest, ASwipeMovesOneCardAndTheBackgroundFollowsSlowly) {
  CachedProfile().CurrentLeaderboard = LeaderboardId::Novice;
  OpenPanel();
  // Taken before the drag, since the check below is on the distance travelled and not on the final
  // place.
  const float backgroundX =
      Find("LeagueSelectPanel/Background").Get<ui::Box>().AnchoredPosition().x;
  // Dragging to the left brings in the next league, so Novice gives way to Professional.
  _robot.Drag(ui::Robot::CenterOf("LeagueScroller"),
              ui::Robot::CenterOf("LeagueScroller") + Vec2{-400, 0});
  RunSeconds(1);
  EXPECT_NEAR(OffCentre(LeagueId::Professional), 0, 1);
  const float moved =
      Find("LeagueSelectPanel/Background").Get<ui::Box>().AnchoredPosition().x - backgroundX;
  // The background goes the same way as the cards, by 7% of a cell for each card passed. If a cell
  // were 1000 wide, that would be 70.
  EXPECT_NEAR(moved, -0.07f * LeagueSelectPanelView::CellSize, 1);
}

TEST_F(LeagueSelectPanelTest, ACardTellsWhyItsLeagueIsClosed) {
  Client::GameConfig.Leagues.At(LeagueId::Legendary).IsAvailable = false;
  // Level 1 is met by the player, which leaves IsAvailable as the only reason for this card to be
  // closed.
  Client::GameConfig.Leagues.At(LeagueId::Legendary).MinLevelRequirement = 1;
  OpenPanel();

  struct Case {
    LeagueId League;
    std::string Reason;
    float Tone;
  };
  const std::vector<Case> cases{
      {LeagueId::Amateur, "For players up to level 9", 0.8f},
      {LeagueId::Professional, "Opens at level 14", 0.8f},
      {LeagueId::Legendary, "COMING SOON", 0.45f},
  };
  for (const Case& c : cases) {
    ShowCard(c.League);
    EXPECT_EQ(TextOf(CardPart(c.League, "Container/Body/Column/Middle/NotAvailable")), c.Reason);
    EXPECT_FALSE(Shows(CardPart(c.League, "Rewards")));
    EXPECT_FALSE(Button(c.League, "Container/Body/Column/Actions/EnterButton").IsInteractable());
    // The plate takes the card's tone, the ticket always the dimmest.
    const Color color = ColorTemplates::DictionarizedColors::LeagueColors.At(c.League);
    // Follows the arithmetic of byte colours: the channel is rounded to a byte, and the scaled
    // value is cut off, not rounded. A full channel at 0.45 is 114.75, which becomes 114 and so
    // 114/255. Comparing with the plain product would miss by up to one step.
    const auto dimmed = [&](float factor) {
      return static_cast<uint8_t>(factor * std::lround(color.R * 255)) / 255.0f;
    };
    EXPECT_FLOAT_EQ(TintOf(CardPart(c.League, "NotAvailable/Plate")).R, dimmed(c.Tone));
    EXPECT_FLOAT_EQ(TintOf(CardPart(c.League, "TicketButton/Content/Ticket")).R, dimmed(0.45f));
  }

  // The open league is the counterpart: rewards in place of a reason, and a button that leads into
  // the league.
  ShowCard(LeagueId::Novice);
  EXPECT_TRUE(Shows(CardPart(LeagueId::Novice, "Rewards")));
  EXPECT_FALSE(Shows(CardPart(LeagueId::Novice, "NotAvailable")));
  TapAndWait(CardPart(LeagueId::Novice, "EnterButton"), 2);
  EXPECT_EQ(TextOf("League/Ribbon/Title"), "Novice");
}

TEST_F(LeagueSelectPanelTest, TheFeeIsATicketInTheLeaguesColourOrCrystalsOrBananas) {
  // The player holds two tickets, but the card is expected to read "1", which is the price of
  // entering and not the number held.
  CachedAccount().Tickets[LeagueId::Novice] = 2;
  // Both currencies are set so that the card has to choose: the 7 crystals are shown and the 50
  // bananas are not.
  Client::GameConfig.Leagues.At(LeagueId::Professional).EntranceFee = {.Soft = 50, .Hard = 7};
  OpenPanel();

  struct Case {
    LeagueId League;
    std::string Fee;
    std::string Icon;
  };
  const std::vector<Case> cases{
      {LeagueId::Novice, "1", "ui/icon_ticket"},
      {LeagueId::Professional, "7", "ui/icon_crystal"},
      {LeagueId::Amateur, "25", "ui/icon_banana"},
  };
  for (const Case& c : cases) {
    ShowCard(c.League);
    EXPECT_EQ(TextOf(CardPart(c.League, "EnterButton/Content/Fee/Text")), c.Fee);
    const ui::Image& icon =
        Find(CardPart(c.League, "EnterButton/Content/Fee/Icon")).Get<ui::Image>();
    EXPECT_EQ(icon.GetSprite().Name(), c.Icon);
    const bool isTicket = c.League == LeagueId::Novice;
    // The ticket's picture is tinted to tell the leagues apart, while white leaves the crystal and
    // the banana in their own colours.
    EXPECT_EQ(icon.Tint(), isTicket ? ColorTemplates::DictionarizedColors::LeagueColors.At(c.League)
                                    : Color::White());
  }
  // Until the store can be opened, buying tickets is locked.
  EXPECT_FALSE(Button(LeagueId::Amateur, "TicketButton").IsInteractable());
}

TEST_F(LeagueSelectPanelTest, ClaimedTicketsRefreshTheirLeaguesCardOnly) {
  OpenPanel();
  ShowCard(LeagueId::Novice);
  CachedAccount().Tickets[LeagueId::Novice] = 3;
  // Amateur's count changes in the account but is not named in the reward. Its card must go on
  // showing "0", which proves that it was not refreshed.
  CachedAccount().Tickets[LeagueId::Amateur] = 5;
  Reward reward;
  reward.Tickets[LeagueId::Novice] = 3;
  GameClient::RewardClaimed.Raise(reward);
  RunFrames(2);
  EXPECT_EQ(TextOf(CardPart(LeagueId::Novice, "TicketButton/Content/Count")), "3");
  EXPECT_EQ(TextOf(CardPart(LeagueId::Amateur, "TicketButton/Content/Count")), "0");

  // A league that has left the catalogue since is skipped.
  QenLog::IsDebugModeOn = true;
  Client::GameConfig.Leagues.Remove(LeagueId::Novice);
  GameClient::RewardClaimed.Raise(reward);
  // The card keeps its last count, as there is no league left to refresh it from, and the claim is
  // logged as a single error.
  EXPECT_EQ(TextOf(CardPart(LeagueId::Novice, "TicketButton/Content/Count")), "3");
  EXPECT_EQ(TakeLog(LogChannel::Error).size(), 1);
}

TEST_F(LeagueSelectPanelTest, TheTooltipMovesBetweenCardsAndGoesWithARecycledOne) {
  SetLevel(30);
  OpenPanel();
  ShowCard(LeagueId::Novice);
  const std::string novice = CardPart(LeagueId::Novice, "InfoButton");
  TapAndWait(novice);
  EXPECT_TRUE(Shows(CardPart(LeagueId::Novice, "ToolTipContainer/Bubble")));
  EXPECT_TRUE(ShowsText("120"));
  // A card's info button is locked for as long as its own bubble is open.
  EXPECT_FALSE(Find(novice).Get<kit::PushButton>().IsInteractable());

  ShowCard(LeagueId::Professional);
  // Novice's card has to be still on screen here. Otherwise its bubble could have gone through
  // recycling, and not because another card's was opened.
  ASSERT_TRUE(Shows(novice));
  TapAndWait(CardPart(LeagueId::Professional, "InfoButton"));
  EXPECT_TRUE(Find(novice).Get<kit::PushButton>().IsInteractable());
  EXPECT_TRUE(Shows(CardPart(LeagueId::Professional, "ToolTipContainer/Bubble")));
  EXPECT_TRUE(ShowsText("240"));

  // Cell 5 is the last league, far enough from Professional for the cell with the open bubble to
  // be reused. The bare selector below then looks for a bubble on whatever card is left.
  Panel().JumpTo(5, 0);
  RunFrames(3);
  EXPECT_FALSE(Shows("Bubble"));
}

TEST_F(LeagueSelectPanelTest, APlayerWhoOutgrewTheFirstLeagueMayLeaveOnlyAfterTheLesson) {
  CachedProfile().CurrentLeaderboard = LeaderboardId::Amateur;
  std::erase(CachedAccount().CompletedTutorials, 23);
  OpenPanel();
  EXPECT_FALSE(CanTap("LeagueSelectPanel/CloseButton"));

  // Opening the panel started the lesson, which has to be stopped before the panel is left. The
  // next line then marks it as finished, so that the second opening does not start it again.
  Guidemark::Tutorial::Stop(true);
  CachedAccount().CompletedTutorials.push_back(23);
  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::None);
  RunSeconds(1);
  OpenPanel();
  TapAndWait("LeagueSelectPanel/CloseButton", 2);
  // Closing leads to the league of the player's own board, even though level 12 is above its
  // limit.
  EXPECT_EQ(TextOf("League/Ribbon/Title"), "Amateur");

  // The league panel's way back here is open now.
  TapAndWait("ChangeLeagueButton", 2);
  EXPECT_TRUE(Shows("LeagueSelectPanel/LeagueScroller"));
}

// The lesson centres the league after the first, and lifts its card whichever cell carries it.
TEST_F(LeagueSelectPanelTest, ThePromotionLessonLiftsTheNextLeaguesCardAndEnterEndsIt) {
  CachedProfile().CurrentLeaderboard = LeaderboardId::Amateur;
  std::erase(CachedAccount().CompletedTutorials, 23);
  // Cells that other leagues used come back in another order among the content's children.
  CachedAccount().CompletedTutorials.push_back(23);
  OpenPanel();
  // Scrolling to the far end makes cells change leagues, so that the second opening finds them in
  // a mixed order.
  ShowCard(LeagueId::Fantastic);
  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::None);
  RunSeconds(1);
  // The lesson is made unfinished again only now, so that it starts at the second opening and not
  // at the first.
  std::erase(CachedAccount().CompletedTutorials, 23);
  OpenPanel();

  ASSERT_TRUE(Guidemark::Tutorial::IsPlaying());
  ASSERT_EQ(Guidemark::Tutorial::Id(), 23);
  const auto& frame = Guidemark::Tutorial::Overlay()->Tutorials.at(23).Frames.at(0);
  ASSERT_TRUE(frame.Target);
  // The lifted card must belong to the cell named after Novice, which a choice by child index
  // would miss after the reordering above.
  EXPECT_EQ(frame.Target->Parent()->Name(), "NoviceLeague");
  EXPECT_NEAR(OffCentre(LeagueId::Novice), 0, 1);
  // The info button of the lifted card stays usable during the lesson, while the same button on
  // Amateur's card is blocked.
  EXPECT_THAT(frame.Exceptions,
              testing::Contains(Handle<Object>(Find(CardPart(LeagueId::Novice, "InfoButton")))));
  EXPECT_FALSE(CanTap("LeagueSelectPanel/CloseButton"));
  EXPECT_FALSE(CanTap(CardPart(LeagueId::Amateur, "InfoButton")));

  TapAndWait(CardPart(LeagueId::Novice, "EnterButton"), 2);
  EXPECT_FALSE(Guidemark::Tutorial::IsPlaying());
  EXPECT_THAT(CachedAccount().CompletedTutorials, testing::Contains(23));
  EXPECT_EQ(TextOf("League/Ribbon/Title"), "Novice");
}

TEST_F(LeagueSelectPanelTest, ALeagueWithoutRewardsOrThatTheClientDoesNotKnowIsSafe) {
  Client::GameConfig.Leagues.At(LeagueId::Novice).Rewards.clear();
  League unknown = Client::GameConfig.Leagues.At(LeagueId::Fantastic);
  // The copy gets an id that is not among the known leagues and is added beside the others, so the
  // catalogue holds six. The panel still has six cells, as one of them is padding: the unknown
  // league gets none and is logged once.
  unknown.LeagueId = static_cast<LeagueId>(70);
  Client::GameConfig.Leagues[unknown.LeagueId] = unknown;
  QenLog::IsDebugModeOn = true;
  OpenPanel();
  EXPECT_EQ(Panel().GetNumberOfCells(), 6);
  EXPECT_EQ(TakeLog(LogChannel::Error).size(), 1);
  ShowCard(LeagueId::Novice);
  EXPECT_EQ(TextOf(CardPart(LeagueId::Novice, "Prizes/CurrencyReward")), "0");
  // The tooltip has to open with an empty reward list as well.
  TapAndWait(CardPart(LeagueId::Novice, "InfoButton"));
  EXPECT_TRUE(Shows("Bubble"));
}

}  // namespace
}  // namespace zubo
