#include <algorithm>
#include <functional>
#include <set>

#include "app_services/assets_container.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "menus_fixture.h"
#include "progression/leaderboard_controller.h"
#include "progression/leagues_controller.h"
#include "progression/party_lobby_controller.h"
#include "support/cached_account.h"
#include "ui_framework/params/panel_params.h"

namespace zubo {
namespace {

class LeaguePanelTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    // The offers of level 12 would open their popup over the panel.
    Backend().Settings().MakesOffers = false;
    SetLevel(12);
  }

  void OpenLeague(LeagueId league) {
    Nav::Panel()->ChangePanel(LeaguePanelParams(league));
    ASSERT_TRUE(RunUntilShown("LeaguePanel/Leaderboard"));
    RunSeconds(2);
  }
};

TEST_F(LeaguePanelTest, ALockedLeagueGivesWayToTheHighestOpenOne) {
  Client::GameConfig.Leagues.At(LeagueId::Legendary).MinLevelRequirement = 30;
  OpenLeague(LeagueId::Legendary);
  const std::string expected = Localization::Translate(
      fmt::format("Leagues/{}", Scene().LeaguesController->HighestUnlockedLeagueId));
  EXPECT_EQ(TextOf("League/Ribbon/Title"), expected);
  EXPECT_NE(expected, "Legendary");
}

TEST_F(LeaguePanelTest, TheFeeIsATicketWhenThePlayerHasOne) {
  const League& amateur = Client::GameConfig.Leagues.At(LeagueId::Amateur);
  OpenLeague(LeagueId::Amateur);
  EXPECT_EQ(TextOf("EnterButton/Fee/Text"), std::to_string(amateur.EntranceFee.Soft));

  CachedAccount().Tickets[LeagueId::Amateur] = 3;
  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::None);
  RunSeconds(1);
  OpenLeague(LeagueId::Amateur);
  EXPECT_EQ(TextOf("EnterButton/Fee/Text"), "1");
}

TEST_F(LeaguePanelTest, TheRowsAreThoseOfTheShownBoardWithRankScoreAndPrize) {
  OpenLeague(LeagueId::Amateur);
  ASSERT_TRUE(RunUntilShown("LeaderboardRow"));
  EXPECT_EQ(TextOf("LeaderboardRow/Line/Rank/RankText"), "#1");
  const Leaderboard& board = Client::GameConfig.Leaderboards.At(LeaderboardId::Amateur);
  EXPECT_EQ(TextOf("LeaderboardRow/Line/PrizeText"),
            std::to_string(LeaderboardController::CalculatePrize(board, 1).Soft));

  // A reply for another board, asked for by another screen, leaves the rows alone.
  LeaderboardController& boards = *Scene().LeaderboardController;
  boards.RequestData(LeaderboardId::Fantastic, false);
  GameClient::LeaderboardReceived.Raise(LeaderboardId::Fantastic, std::vector<PlayerProfile>{});
  RunSeconds(1);
  EXPECT_TRUE(Shows("LeaderboardRow"));
  // Nor when the list fetches its rows again.
  Find("LeaguePanel/Leaderboard").FindInChildren<ui::ListView>()->ReloadData();
  RunSeconds(1);
  EXPECT_TRUE(Shows("LeaderboardRow"));
}

TEST_F(LeaguePanelTest, ANameIsWrittenAsLargeAsItsScoreAndOnlyALongOneShrinks) {
  OpenLeague(LeagueId::Amateur);
  ASSERT_TRUE(RunUntilShown("LeaderboardRow"));
  const auto label = [](std::string_view path) -> ui::Label& {
    return Find(fmt::format("LeaderboardRow/Line/{}", path)).Get<ui::Label>();
  };
  label("ScoreText").SetText("1,292");
  // Wide letters, as many as a name may have.
  for (const auto& [name, isShrunk] :
       {std::pair{"sunnyvine77", false}, {"mistyhopper", false}, {"wwwwwwwwwwww", true}}) {
    label("UserName").SetText(name);
    RunFrames(1);
    const float shown = label("UserName").Glyphs().FontSize();
    const float full = label("ScoreText").Glyphs().FontSize();
    EXPECT_EQ(shown < full, isShrunk) << name << " at " << shown << " beside " << full;
    EXPECT_GT(shown, full * 0.6f) << name;
  }
}

TEST_F(LeaguePanelTest, TheRowsTakeTheColourOfTheLeagueShown) {
  const auto tintOf = [](const Object& row, std::string_view part) {
    return row.FindChild(part)->Get<ui::Image>().Tint().ToHex();
  };
  const std::string otherBackground = Color::Bytes(38, 50, 56).ToHex();
  std::string lastOwnBackground;
  for (const LeagueId league : {LeagueId::Amateur, LeagueId::Novice, LeagueId::Amateur}) {
    OpenLeague(league);
    // The player has no score yet, and is last.
    Find("LeaguePanel/Leaderboard").FindInChildren<ui::ListView>()->ReloadData(1);
    ASSERT_TRUE(RunUntilShown("OwnRankText"));
    const std::string leagueColor = AssetsContainer::GetLeagueColor(league).ToHex();
    const Object& own = *Find("OwnRankText").Parent()->Parent()->Parent();
    for (const Object* row : own.Parent()->Children()) {
      if (!row->IsActive()) continue;
      EXPECT_EQ(tintOf(*row, "Line/Rank"), leagueColor) << leagueColor;
      if (row != &own) EXPECT_EQ(tintOf(*row, "Background"), otherBackground);
    }
    // The player's row is a dark shade of the league's colour.
    const std::string ownBackground = tintOf(own, "Background");
    EXPECT_NE(ownBackground, otherBackground);
    EXPECT_NE(ownBackground, lastOwnBackground) << leagueColor;
    EXPECT_EQ(tintOf(own, "Line/AvatarPlace/Ring"), ownBackground);
    lastOwnBackground = ownBackground;
    Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::None);
    RunSeconds(1);
  }
}

TEST_F(LeaguePanelTest, AResetInThePastIsCountedFromTheNextOneAndTheFocusTakesTheClockAgain) {
  Leaderboard& board = Client::GameConfig.Leaderboards.At(LeaderboardId::Amateur);
  board.Duration = 60;
  board.ExpiresAt = Client::ServerTimeNow() - TimeSpan::FromMinutes(25);
  OpenLeague(LeagueId::Amateur);
  EXPECT_THAT(TextOf("TimerText"), testing::StartsWith("34m 5"));
  // Both units at the size of 58 that the reset's countdown uses, below the counts.
  EXPECT_THAT(Find("TimerText").Get<ui::Label>().Text(),
              testing::StartsWith("<color=white>34</color><size=58>m</size> <color=white>5"));

  // Ten minutes away: the countdown is taken from the clock again, not from where it stopped.
  ZuBo::GameFocusChanged.Raise(false, 0.0f);
  RunSeconds(600);
  ZuBo::GameFocusChanged.Raise(true, 600.0f);
  RunSeconds(0.5);
  EXPECT_THAT(TextOf("TimerText"), testing::StartsWith("24m 5"));
}

TEST_F(LeaguePanelTest, EnteringDecidesByEnergyTicketAndFee) {
  PartyLobbyController& lobbies = *Scene().PartyLobbyController;
  std::vector<EnterPartyResult> results;
  lobbies.EnteredLeague.Subscribe(
      Forever, [&](EnterPartyResult result, LeagueId) { results.push_back(result); });
  League& amateur = Client::GameConfig.Leagues.At(LeagueId::Amateur);
  amateur.EntranceFee = {.Soft = 500};

  SetResources(5000, 0, 0);
  lobbies.EnterLeague(LeagueId::Amateur);
  SetResources(100, 1000, 10);
  lobbies.EnterLeague(LeagueId::Amateur);
  CachedAccount().Tickets[LeagueId::Amateur] = 1;
  lobbies.EnterLeague(LeagueId::Amateur);
  EXPECT_EQ(results, (std::vector{EnterPartyResult::NotEnoughEnergy,
                                  EnterPartyResult::NotEnoughBanana, EnterPartyResult::Success}));
  EXPECT_EQ(lobbies.CurrentLeague, LeagueId::Amateur);
}

// The league's screen shows the badge of the league entered, at half its size: each badge is on a
// page of its own, which is all that the screen reads of them.
TEST_F(LeaguePanelTest, EachLeaguesBadgeIsOnAPageOfItsOwn) {
  std::set<const Texture*> pages;
  for (const LeagueId league : ValuesOf<LeagueId>()) {
    const Sprite badge = AssetsContainer::GetLeagueLogo(league);
    ASSERT_TRUE(badge.Page()) << NameOf(league);
    EXPECT_TRUE(pages.insert(badge.Page().get()).second) << NameOf(league);
  }
  EXPECT_FALSE(pages.contains(Sprite::Named("catalogue/pack_Dragon").Page().get()));
}

TexturePtr PageOf(std::string_view selector) {
  return ui::Robot::Locate(selector).Get<ui::Image>().GetSprite().Page();
}

bool IsHeld(const TexturePtr& page) {
  const std::vector<HeldPage> held = Renderer::HeldPages(1000);
  return std::ranges::any_of(held, [&](const HeldPage& it) { return it.Page.lock() == page; });
}

// The league comes from the menu and the lobby from the league, each under the cover, and each
// shares the menu's backdrop with the screen before: that stays held in every frame of the change,
// rather than going with the rest under the cover and being read again, while the pages of the
// screen before that the new one does not draw go.
TEST_F(LeaguePanelTest, TheOnlineScreensKeepTheSharedBackdropAndLetTheRestGo) {
  // Each frame is drawn, as on a display, so that the pages have copies.
  const auto drawnUntil = [this](const std::function<bool()>& condition) {
    return RunUntil([&] {
      Renderer::DrawFrame();
      return condition();
    });
  };
  ASSERT_TRUE(drawnUntil([] { return !Renderer::HeldPages(1).empty(); }));
  struct Change {
    const char* What;
    const char* Before;
    std::function<void()> Go;
    const char* Shown;
  };
  const Change changes[] = {
      {"menu to league", "MainMenuPanel/Logo",
       [] { Nav::Panel()->ChangePanel(LeaguePanelParams(LeagueId::Amateur)); },
       "LeaguePanel/EnterButton"},
      {"league to lobby", "LeaguePanel/LogoPlace/Logo",
       [] { Nav::Panel()->ChangePanel(PvPLobbyPanelParams(LeagueId::Amateur, false)); },
       "FindMatchButton"},
  };
  for (const Change& change : changes) {
    const TexturePtr backdrop = PageOf("Backdrop/Valley");
    const TexturePtr before = PageOf(change.Before);
    ASSERT_TRUE(IsHeld(backdrop)) << change.What;
    ASSERT_TRUE(IsHeld(before)) << change.What;

    change.Go();
    int framesWithout = 0;
    ASSERT_TRUE(drawnUntil([&] {
      framesWithout += IsHeld(backdrop) ? 0 : 1;
      return CanTap(change.Shown);
    })) << change.What;
    EXPECT_EQ(framesWithout, 0) << change.What;
    EXPECT_TRUE(IsHeld(backdrop)) << change.What;
    EXPECT_FALSE(IsHeld(before)) << change.What;
  }
}

}  // namespace
}  // namespace zubo
