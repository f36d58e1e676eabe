#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "engine/animation/skeleton_graphic.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match_ui/online/result/match_result_leaderboard_item.h"
#include "match_ui/online/result/match_result_popup_view.h"
#include "match_ui/online/result/multiplayer_victory_panel_view.h"
#include "match_ui/online/result/multiplayer_victory_player.h"
#include "models/lobby/lobby_summary.h"
#include "progression/leaderboard_controller.h"
#include "progression/party_lobby_controller.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/cached_account.h"
#include "ui/menus_fixture.h"
#include "ui_framework/params/notification_params.h"

namespace zubo {
namespace {

using engine::HeldPage;
using engine::LevelRange;
using engine::Renderer;
using testing::ElementsAre;
using Popup = MatchResultPopupView;

constexpr int64_t BotId = 7;
constexpr int64_t PlayerId = 5000;

PlayerProfile Row(int64_t userId, int32_t rank, int32_t score) {
  PlayerProfile profile;
  profile.UserId = userId;
  profile.UserName = fmt::format("Racer{}", userId);
  profile.PvPRank = rank;
  profile.PvPScore = score;
  return profile;
}

// The account, the league and the board as they stand after a race in the first league.
class OnlineResultTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    SetLevel(5);
    Scene().PartyLobbyController->CurrentLeague = LeagueId::Amateur;
    CachedProfile().CurrentLeaderboard = LeaderboardId::Amateur;
    Scene().LeaderboardController->LastLeaderboardData = {};
    _league = &Client::GameConfig.Leagues.At(LeagueId::Amateur);
    ASSERT_GE(_league->Rewards.size(), 4u);
    _league->Rewards[1].Score = 12;
    _own = Client::PlayerProfile.UserId;
    _scoreBefore = Client::PlayerProfile.PvPScore;
    _badgesBefore = Client::AccountInfo.Resource.Currency.Pvp;
  }

  void OpenResult(int order) {
    Request<PopupParams> params = MatchResultPopupParams(LeaderboardId::Amateur, order, {}, false);
    params->CloseCallback = [this](bool) { ++_closed; };
    Nav::Popup()->Register(std::move(params));
    ASSERT_TRUE(RunUntilShown("MatchResultPopup"));
  }

  // The window around the player, ranks from `first`, the player at `rank`.
  std::vector<PlayerProfile> Window(int32_t first, int32_t count, int32_t rank) const {
    std::vector<PlayerProfile> rows;
    for (int32_t r = first; r < first + count; ++r) {
      rows.push_back(r == rank ? Row(_own, r, 500) : Row(PlayerId + r, r, 1000 - r));
    }
    return rows;
  }

  // The popup grown in over a window of 720 rows, with the board's rows in it.
  void ShowBoard() {
    Screen::SetWindow({1280, 720});
    OpenResult(1);
    GameClient::PvPRankChanged.Raise(Window(1, 9, 6));
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] {
      Renderer::DrawFrame();
      return ++frames == 90;
    }));
    ASSERT_TRUE(Shows("MatchResultPopup/Frame/Body/Inset/Rows/MatchResultRow"));
  }

  // The levels of the piece's page that the last frame held.
  static std::optional<LevelRange> HeldLevels(std::string_view piece) {
    for (const HeldPage& held : Renderer::HeldPages(1)) {
      if (held.Page.lock() == Sprite::Named(piece).Page()) return held.Levels;
    }
    return std::nullopt;
  }

  int32_t ScoreGained() const { return Client::PlayerProfile.PvPScore - _scoreBefore; }
  int32_t BadgesGained() const { return Client::AccountInfo.Resource.Currency.Pvp - _badgesBefore; }

  League* _league = nullptr;
  int64_t _own = 0;
  int32_t _scoreBefore = 0;
  int32_t _badgesBefore = 0;
  int _closed = 0;
};

TEST_F(OnlineResultTest, WithoutTheBoardThePlaceIsCreditedOnceAndThePopupCloses) {
  OpenResult(1);
  RunSeconds(2);
  EXPECT_EQ(TextOf("MatchResultPopup/Frame/Body/Gained/Line/GainedText"), "+12");
  EXPECT_EQ(ScoreGained(), 0);

  RunSeconds(Popup::BoardWaitTime);
  EXPECT_FALSE(Shows("MatchResultPopup"));
  EXPECT_EQ(_closed, 1);
  EXPECT_EQ(ScoreGained(), 12);
  EXPECT_EQ(BadgesGained(), 12);

  // A board that comes late credits nothing more.
  GameClient::PvPRankChanged.Raise(Window(1, 5, 3));
  RunSeconds(6);
  EXPECT_EQ(ScoreGained(), 12);
}

// The popup draws its ribbon, tinted to the league's colour, and no other piece of the popups'
// other hues: it keeps none of their page, which it would read whole at its own level for that.
TEST_F(OnlineResultTest, ThePopupKeepsNoPageOfTheOtherHuesForItsRibbon) {
  OpenResult(1);
  int frames = 0;
  std::set<const engine::Texture*> held;
  ASSERT_TRUE(RunUntil([&] {
    engine::Renderer::DrawFrame();
    for (const engine::HeldPage& page : engine::Renderer::HeldPages(1)) {
      held.insert(page.Page.lock().get());
    }
    return ++frames == 60;
  }));
  ASSERT_TRUE(Shows("MatchResultPopup/Frame/Ribbon"));
  for (const std::string_view other : {"ui/ribbon_green", "ui/ribbon_red", "ui/round_grey"}) {
    EXPECT_FALSE(held.contains(Sprite::Named(other).Page().get())) << other;
  }
}

// The rows' plates and rings are drawn at their own size, and the race's HUD at half of its own or
// less: on one page, the popup over the race had the driver keep that page with every level. The
// banner that comes over it draws its plain plate beside them, rather than from the interface's
// main page, which it read whole for that alone.
TEST_F(OnlineResultTest, TheRowsPlatesAndRingsAreOnAPageApartFromTheRacesHud) {
  const Texture* rows = Sprite::Named("ui/plate_white").Page().get();
  for (const std::string_view plate : {"ui/plate_stone", "ui/disc", "ui/plate_plain"}) {
    EXPECT_EQ(Sprite::Named(plate).Page().get(), rows) << plate;
  }
  for (const std::string_view other : {"ui/icon_flag", "ui/plate_row"}) {
    EXPECT_NE(Sprite::Named(other).Page().get(), rows) << other;
  }
  ShowBoard();
  if (const std::optional<LevelRange> levels = HeldLevels("ui/icon_flag")) {
    EXPECT_GE(levels->Finest, 1);
  }
}

// The frame, its leaves and its ribbon pop in with the popup to their own size: drawn smaller
// meanwhile, they would have their pages keep the coarser levels for as long as the popup shows.
TEST_F(OnlineResultTest, WhatPopsInWithThePopupLeavesItsPageWithItsOwnLevelAlone) {
  ShowBoard();
  struct Case {
    std::string_view Piece;
    LevelRange Levels;
  };
  for (const auto& [piece, levels] :
       {Case{"ui/plate_frame", {0, 0}}, Case{"ui/ribbon_gold", {0, 0}}}) {
    const std::optional<LevelRange> held = HeldLevels(piece);
    ASSERT_TRUE(held) << piece;
    EXPECT_EQ(held->Finest, levels.Finest) << piece;
    EXPECT_EQ(held->Coarsest, levels.Coarsest) << piece;
  }
}

TEST_F(OnlineResultTest, APlaceWithNoRewardCreditsNothingAndStillCloses) {
  for (const int order : {-1, static_cast<int>(_league->Rewards.size())}) {
    OpenResult(order);
    GameClient::PvPRankChanged.Raise(Window(1, 5, 3));
    RunSeconds(8);
    EXPECT_FALSE(Shows("MatchResultPopup")) << order;
  }
  EXPECT_EQ(_closed, 2);
  EXPECT_EQ(ScoreGained(), 0);
}

TEST_F(OnlineResultTest, WithNoEarlierEntryTheRowIsCentredCreditedAndThePopupCloses) {
  OpenResult(1);
  GameClient::PvPRankChanged.Raise(Window(1, 9, 6));
  RunSeconds(1.5);
  EXPECT_EQ(ScoreGained(), 12);
  EXPECT_EQ(TextOf("MatchResultPopup/Frame/Body/OrderText"), "");
  RunSeconds(3.5);
  EXPECT_FALSE(Shows("MatchResultPopup"));
  EXPECT_EQ(_closed, 1);
}

TEST_F(OnlineResultTest, ABoardThatLacksThePlayerOrListsThemTwiceStillEnds) {
  std::vector<PlayerProfile> twice = Window(1, 5, 2);
  twice.push_back(Row(_own, 9, 1));
  for (const auto& board : {Window(1, 5, 0), std::vector<PlayerProfile>{}, twice}) {
    OpenResult(1);
    GameClient::PvPRankChanged.Raise(board);
    RunSeconds(6);
    EXPECT_FALSE(Shows("MatchResultPopup"));
  }
  EXPECT_EQ(_closed, 3);
  EXPECT_EQ(ScoreGained(), 36);
}

TEST_F(OnlineResultTest, ARiseInRankCarriesTheOldRowToTheNewPlace) {
  std::vector<std::string> steps;
  Popup::LeaderBoardItemPicked.Subscribe(Forever, [&] { steps.push_back("picked"); });
  Popup::LeaderBoardItemScrollStopped.Subscribe(Forever, [&] { steps.push_back("stopped"); });
  Popup::LeaderBoardItemDropped.Subscribe(Forever, [&] { steps.push_back("dropped"); });
  Scene().LeaderboardController->LastLeaderboardData[LeaderboardId::Amateur] = Row(_own, 7, 480);

  OpenResult(1);
  GameClient::PvPRankChanged.Raise(Window(1, 10, 4));
  RunSeconds(1.2);
  // The old row first, at the old rank.
  EXPECT_TRUE(ShowsText("#7"));
  EXPECT_EQ(ScoreGained(), 0);
  RunSeconds(3.5);
  EXPECT_EQ(ScoreGained(), 12);
  EXPECT_THAT(TextOf("MatchResultPopup/Frame/Body/OrderText"), testing::HasSubstr("3"));
  RunSeconds(3);
  // Three places passed, the digits grown by 3 a place from 80.
  EXPECT_EQ(Find("MatchResultPopup/Frame/Body/OrderText").Get<ui::Label>().Text(),
            "You Have Passed: <size=89>3</size>");
  EXPECT_THAT(steps, ElementsAre("picked", "stopped", "dropped"));
  EXPECT_TRUE(ShowsText("#4"));
  RunSeconds(4);
  EXPECT_FALSE(Shows("MatchResultPopup"));
  EXPECT_EQ(_closed, 1);
  EXPECT_EQ(ScoreGained(), 12);
}

// The rows below the lifted one slide up under it, and the room at the new place opens only as the
// row lands there, pushing the one it was carried to down.
TEST_F(OnlineResultTest, TheListClosesUnderTheLiftedRowAndOpensWhereItLands) {
  Scene().LeaderboardController->LastLeaderboardData[LeaderboardId::Amateur] = Row(_own, 7, 480);
  OpenResult(1);
  GameClient::PvPRankChanged.Raise(Window(1, 10, 4));
  const auto heightOf = [](int32_t rank) {
    const std::vector<Object*> names =
        ui::FindVisible(fmt::format("text:Racer{}", PlayerId + rank));
    return names.empty() ? std::nanf("") : names.front()->Position().y;
  };
  // In rows: the distance from `upper` down to `lower`, over that between two neighbours.
  const auto apart = [&](int32_t upper, int32_t lower, int32_t neighbour) {
    return (heightOf(upper) - heightOf(lower)) / (heightOf(neighbour) - heightOf(neighbour + 1));
  };
  // Ranks 7 and 8 had the old row between them; ranks 3 and 5 come to have the new one.
  RunSeconds(2);
  EXPECT_NEAR(apart(7, 8, 8), 1, 0.1);
  RunSeconds(1.6);
  EXPECT_NEAR(apart(3, 5, 2), 1, 0.1);
  RunSeconds(2.4);
  EXPECT_NEAR(apart(3, 5, 2), 2, 0.1);
  EXPECT_TRUE(ShowsText("#4"));
}

// The row is lifted after the first jump (1 s), carried once it has grown (1.5 s), the second
// jump and the move (1 s and 0.5 s), set down (1.5 s), and the popup waits 3 s more.
TEST_F(OnlineResultTest, TheCarriedRowKeepsItsTimings) {
  std::vector<std::pair<std::string, float>> steps;
  const float start = Time::RealSeconds();
  const auto note = [&](std::string step) {
    return [&steps, &start, step] { steps.emplace_back(step, Time::RealSeconds() - start); };
  };
  Popup::LeaderBoardItemPicked.Subscribe(Forever, note("picked"));
  Popup::LeaderBoardItemScrollStarted.Subscribe(Forever, note("carried"));
  Popup::LeaderBoardItemScrollStopped.Subscribe(Forever, note("stopped"));
  Popup::LeaderBoardItemDropped.Subscribe(Forever, note("dropped"));
  Scene().LeaderboardController->LastLeaderboardData[LeaderboardId::Amateur] = Row(_own, 7, 480);
  OpenResult(1);
  RunSeconds(0.5);
  const float boardAt = Time::RealSeconds() - start;
  GameClient::PvPRankChanged.Raise(Window(1, 10, 4));
  ASSERT_TRUE(RunUntil([] { return !Shows("MatchResultPopup"); }, 12));
  const float closedAt = Time::RealSeconds() - start - boardAt;

  const std::vector<std::pair<std::string, float>> expected{
      {"picked", 1}, {"carried", 2.5f}, {"stopped", 4}, {"dropped", 4}};
  ASSERT_EQ(steps.size(), expected.size());
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].first, expected[i].first);
    EXPECT_NEAR(steps[i].second - boardAt, expected[i].second, 0.15) << steps[i].first;
  }
  // Then the popup's own closing.
  EXPECT_GT(closedAt, 8.5f);
  EXPECT_LT(closedAt, 9);
}

TEST_F(OnlineResultTest, EveryEarlierRankEndsOnTheNewRowWithOneCredit) {
  struct Case {
    int32_t OldRank;
    int32_t NewRank;
    int32_t First;
  };
  // The same rank; an old rank past the window's end; one above its start; a fall.
  for (const Case& c : {Case{4, 4, 1}, Case{30, 4, 1}, Case{2, 8, 5}, Case{3, 6, 1}}) {
    Scene().LeaderboardController->LastLeaderboardData[LeaderboardId::Amateur] =
        Row(_own, c.OldRank, 480);
    OpenResult(1);
    GameClient::PvPRankChanged.Raise(Window(c.First, 10, c.NewRank));
    EXPECT_TRUE(
        RunUntil([&] { return ShowsText(fmt::format("#{}", c.NewRank)) && ShowsText("500"); }, 9))
        << c.OldRank << " to " << c.NewRank;
    if (c.NewRank >= c.OldRank) EXPECT_EQ(TextOf("MatchResultPopup/Frame/Body/OrderText"), "");
    EXPECT_TRUE(RunUntil([] { return !Shows("MatchResultPopup"); }, 10)) << c.OldRank;
  }
  EXPECT_EQ(_closed, 4);
  EXPECT_EQ(ScoreGained(), 48);
}

// Two last places in a row keep the rank: the row runs from the old 2 badges to the board's 4, and
// ends on the account's own score, which the claim has just brought to the same number.
TEST_F(OnlineResultTest, ARowThatKeepsItsRankEndsOnTheScoreOfTheBoard) {
  CachedProfile().PvPScore = 2;
  _scoreBefore = 2;
  Scene().LeaderboardController->LastLeaderboardData[LeaderboardId::Amateur] = Row(_own, 30, 2);
  OpenResult(3);
  GameClient::PvPRankChanged.Raise({Row(BotId, 29, 7), Row(_own, 30, 4), Row(BotId + 1, 31, 2)});
  RunSeconds(3);
  EXPECT_EQ(Client::PlayerProfile.PvPScore, 4);
  EXPECT_TRUE(ShowsText("#30"));
  EXPECT_TRUE(ShowsText("4"));
  EXPECT_FALSE(ShowsText("3"));
  EXPECT_TRUE(RunUntil([] { return !Shows("MatchResultPopup"); }, 5));
}

// The popup shows once a race. Closed, it keeps none of its rows for the next showing, which
// builds them again: they stood unseen through the podium and all of the next race.
TEST_F(OnlineResultTest, AClosedPopupKeepsNoRowsAndTheNextShowingHasThemAgain) {
  const auto rowsHeld = [] {
    return Nav::Popup()
        ->GetDefinition<Popup>()
        .Host()
        .FindAllInChildren<MatchResultLeaderboardItem>(Search::All)
        .size();
  };
  for (int showing = 0; showing < 2; ++showing) {
    OpenResult(1);
    GameClient::PvPRankChanged.Raise(Window(1, 9, 6));
    RunSeconds(1.5);
    EXPECT_GT(rowsHeld(), 0u) << "showing " << showing;
    ASSERT_TRUE(RunUntil([] { return !Shows("MatchResultPopup"); }, 6));
    RunSeconds(0.5);
    EXPECT_EQ(rowsHeld(), 0u) << "showing " << showing;
  }
  EXPECT_EQ(_closed, 2);
  EXPECT_EQ(ScoreGained(), 24);
}

class VictoryPanelTest : public OnlineResultTest {
 protected:
  static PartyLobbySummary Lobby(const std::vector<LobbyPeerSummary>& bots) {
    PartyLobbySummary lobby;
    lobby.LobbyId = 424242;
    lobby.LeagueId = LeagueId::Amateur;
    lobby.LobbyPeers.push_back({.PlayerProfile = Client::PlayerProfile});
    lobby.LobbyBots = bots;
    return lobby;
  }

  void OpenPodium(std::vector<int64_t> rankings, const PartyLobbySummary& lobby) {
    MatchResultLobbyEvent result;
    result.Rankings = std::move(rankings);
    Nav::Panel()->ChangePanel(MultiplayerVictoryPanelParams(
        result, std::make_shared<PartyLobbyClient>(std::make_shared<PartyLobbySummary>(lobby))));
    ASSERT_TRUE(RunUntilShown("NextButton"));
    RunSeconds(1);
  }

  static MultiplayerVictoryPanelView& View() {
    return Nav::Panel()->GetDefinition<MultiplayerVictoryPanelView>();
  }
};

// The podium opens under the cover from the race. In the first frame that holds a page that the
// screen under it never drew, every page held is one that frame draws: the race's went before the
// podium's were made, rather than standing beside them until the cover had gone.
TEST_F(VictoryPanelTest, ThePodiumMakesItsPagesOnlyOnceThoseOfTheScreenBeforeHaveGone) {
  const auto pagesOf = [](int frames) {
    std::set<const engine::Texture*> pages;
    for (const engine::HeldPage& held : engine::Renderer::HeldPages(frames)) {
      pages.insert(held.Page.lock().get());
    }
    return pages;
  };
  // Each frame is drawn, as on a display, so that the pages have copies.
  std::set<const engine::Texture*> before;
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] {
    engine::Renderer::DrawFrame();
    before.merge(pagesOf(1000));
    return ++frames == 10;
  }));
  ASSERT_FALSE(before.empty());
  MatchResultLobbyEvent result;
  result.Rankings = {_own};
  Nav::Panel()->ChangePanel(MultiplayerVictoryPanelParams(
      result, std::make_shared<PartyLobbyClient>(std::make_shared<PartyLobbySummary>(Lobby({})))));
  std::set<const engine::Texture*> held;
  ASSERT_TRUE(RunUntil([&] {
    engine::Renderer::DrawFrame();
    held = pagesOf(1000);
    return std::ranges::any_of(held,
                               [&](const engine::Texture* page) { return !before.contains(page); });
  }));
  EXPECT_EQ(Nav::Panel()->ActiveType(), ContentType::MultiplayerVictoryPanel);
  EXPECT_EQ(held, pagesOf(1));
}

// On a window 720 high the podium draws its windows' rims at their own size, the level's badge at
// half of its own, and the race's icons at half of theirs or less; a banner over it, as an
// achievement's, draws its plates at their own size. Neither reads the race's page, the victory
// screen's or the menus' at a level finer than it draws of them.
TEST_F(VictoryPanelTest, ThePodiumAndABannerOverItReadNoPageFinerThanTheyDrawIt) {
  engine::Screen::SetWindow({1280, 720});
  OpenPodium({_own}, Lobby({}));
  Nav::Notification()->Register(RewardGainedNotificationParams(
      {}, Sprite::Named("ui/icon_trophy"), "Good Sport", "Fourth places in online races: 1."));
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] {
    engine::Renderer::DrawFrame();
    return ++frames == 60;
  }));
  ASSERT_TRUE(Shows("Player1/Information/LocalReward/Level/Badge"));
  ASSERT_TRUE(Shows("RewardGainedNotification/Title"));
  const auto finestHeld = [](std::string_view sprite) {
    const engine::TexturePtr page = Sprite::Named(sprite).Page();
    for (const engine::HeldPage& held : engine::Renderer::HeldPages(1)) {
      if (held.Page.lock() == page) return held.Levels.Finest;
    }
    return engine::CoarsestLevel + 1;
  };
  // A piece of the page that the podium draws nothing of stands for that page.
  const struct {
    std::string_view Sprite;
    int Finest;
  } cases[] = {
      {"ui/icon_banana", 1}, {"ui/plate_white", 0}, {"campaign/wreath", 4}, {"ui/card_back", 4}};
  for (const auto& c : cases) EXPECT_EQ(finestHeld(c.Sprite), c.Finest) << c.Sprite;
}

TEST_F(VictoryPanelTest, SlotsFollowTheRankingAndOnlyTheOwnPlacePaysWithoutItsBadges) {
  const uint32_t bananas = Held().Currency.Soft;
  const LobbyPeerSummary bot{.PlayerProfile = Row(BotId, 0, 0)};
  // A stranger and the places past the fourth get no slot.
  OpenPodium({BotId, _own, 99999, BotId, BotId}, Lobby({bot}));
  EXPECT_EQ(TextOf("Player1/NamePlate/PlayerName"), "Racer7");
  EXPECT_EQ(TextOf("Player2/NamePlate/PlayerName"), Client::PlayerProfile.UserName);
  EXPECT_FALSE(Shows("Player3"));
  EXPECT_TRUE(Shows("Player4"));
  EXPECT_EQ(Held().Currency.Soft - bananas, _league->Rewards[1].Resource.Currency.Soft);
  EXPECT_EQ(BadgesGained(), 0);
  EXPECT_TRUE(Shows("Player1/AddFriendButton"));
  EXPECT_FALSE(Shows("Player2/AddFriendButton"));
  EXPECT_TRUE(Shows("Player2/Information/LocalReward"));
  EXPECT_FALSE(Shows("Player1/Information/LocalReward"));

  // The next race's podium leaves an empty place hidden.
  View().Close();
  OpenPodium({_own}, Lobby({}));
  EXPECT_FALSE(Shows("Player2"));
  EXPECT_FALSE(Shows("Player4"));
}

TEST_F(VictoryPanelTest, TheEmojiBoardComesAlongAndPlaysOnThePodiumSlots) {
  const LobbyPeerSummary bot{.PlayerProfile = Row(BotId, 0, 0)};
  Client::PartyLobby =
      std::make_shared<PartyLobbyClient>(std::make_shared<PartyLobbySummary>(Lobby({bot})));
  OpenPodium({BotId, _own}, Lobby({bot}));
  ASSERT_TRUE(CanTap("TalkBubble"));
  PartyLobbyClient::EmotionReceived.Raise(BotId, EmotionType::Laugh);
  EXPECT_EQ(View().Player1->PlayerSkeletonAnimation->Tracks().CurrentName(0), "Laugh(Emoji)");
  PartyLobbyClient::EmotionReceived.Raise(_own, EmotionType::Hello);
  EXPECT_EQ(View().Player2->PlayerSkeletonAnimation->Tracks().CurrentName(0), "Hello(Emoji)");
}

TEST_F(VictoryPanelTest, EveryLevelGainedIsAnnouncedInTurn) {
  std::vector<int> levels;
  MultiplayerVictoryPlayer::LeveledUp.Subscribe(Forever,
                                                [&](int level) { levels.push_back(level); });
  const int level = Client::PlayerProfile.Level;
  const int left = GameClient::GetExperienceRequirementForLevel(level) -
                   static_cast<int>(Client::AccountInfo.Experience);
  _league->Rewards[0].Experience =
      left + GameClient::GetExperienceRequirementForLevel(level + 1) + 5;
  OpenPodium({_own}, Lobby({}));
  RunSeconds(8);
  EXPECT_THAT(levels, ElementsAre(level + 1, level + 2));
  EXPECT_EQ(Client::PlayerProfile.Level, level + 2);
}

TEST_F(VictoryPanelTest, APlaceThatBringsNoExperienceLeavesTheCountStill) {
  _league->Rewards[0].Experience = 0;
  const int level = Client::PlayerProfile.Level;
  OpenPodium({_own}, Lobby({}));
  const float fill =
      Find("Player1/Information/LocalReward/Level/LevelCircle").Get<ui::Image>().FillAmount();
  RunSeconds(3);
  Object& amount = Find("Player1/Information/LocalReward/Figures/Experience/Amount");
  EXPECT_EQ(ui::VisibleText(amount), "0");
  EXPECT_EQ(amount.LocalScale(), Vec2(1, 1));
  EXPECT_EQ(Find("Player1/Information/LocalReward/Level/LevelCircle").Get<ui::Image>().FillAmount(),
            fill);
  EXPECT_EQ(Client::PlayerProfile.Level, level);
}

TEST_F(VictoryPanelTest, DoubleExperienceDoublesBothTheCountAndTheCredit) {
  CachedProfile().IsVip = true;
  CachedAccount().Experience = 0;
  _league->Rewards[0].Experience = 7;
  ASSERT_GT(GameClient::GetExperienceRequirementForLevel(Client::PlayerProfile.Level), 14);
  OpenPodium({_own}, Lobby({}));
  RunSeconds(3);
  EXPECT_EQ(TextOf("Player1/Information/LocalReward/Figures/Experience/Amount"), "14");
  EXPECT_EQ(Client::AccountInfo.Experience, 14);
}

TEST_F(VictoryPanelTest, NoInvitationIsOfferedToAFriendOrToAnInvitationEitherWay) {
  using Profiles = SocialInfo::Profiles SocialInfo::*;
  for (const Profiles list :
       {&SocialInfo::Friends, &SocialInfo::ReceivedInvitations, &SocialInfo::SentInvitations}) {
    CachedSocial() = {};
    (CachedSocial().*list).Add(BotId, Row(BotId, 0, 0));
    OpenPodium({_own, BotId}, Lobby({{.PlayerProfile = Row(BotId, 0, 0)}}));
    EXPECT_TRUE(Shows("Player2"));
    EXPECT_FALSE(Shows("Player2/AddFriendButton"));
    View().Close();
  }
}

TEST_F(VictoryPanelTest, ABoardOfNoLeagueStillCountsWithoutAFault) {
  CachedProfile().CurrentLeaderboard = LeaderboardId::None;
  OpenPodium({_own}, Lobby({}));
  RunSeconds(3);
  EXPECT_TRUE(Shows("Player1"));
}

TEST_F(VictoryPanelTest, InvitingABotSendsNothingAndHidesTheButton) {
  std::vector<std::string> sent;
  GameClient::FriendInviteSent.Subscribe(Forever, [&](OpResult result, const std::string& name) {
    if (result == OpResult::Success) sent.push_back(name);
  });
  OpenPodium({_own, BotId}, Lobby({{.PlayerProfile = Row(BotId, 0, 0)}}));
  TapAndWait("Player2/AddFriendButton");
  TapAndWait("text:YES");
  EXPECT_THAT(sent, ElementsAre("Racer7"));
  EXPECT_FALSE(Shows("Player2/AddFriendButton"));
}

TEST_F(VictoryPanelTest, ARefusedLeaveStillEndsTheFinishedPartyBeforeTheNextRace) {
  Client::Game()->InitiatePartyLobby(Lobby({}));
  OpenPodium({_own}, Lobby({}));
  std::vector<EnterPartyResult> entered;
  Scene().PartyLobbyController->EnteredLeague.Subscribe(
      Forever, [&](EnterPartyResult result, LeagueId) { entered.push_back(result); });
  View().OnNextButtonClicked();
  // The server refuses, before its own answer to the leave can come.
  LobbyClient::LeftFromLobby.Raise(OpResult::NoLobbyFound);
  EXPECT_THAT(entered, ElementsAre(EnterPartyResult::Success));
  EXPECT_EQ(Client::PartyLobby, nullptr);
  EXPECT_TRUE(RunUntilShown("PvpLobbyPanel"));
  RunSeconds(3);
  // Matchmaking starts alone, not as the finished party.
  EXPECT_TRUE(!Client::PartyLobby || Client::PartyLobby->LobbySummary->LobbyId != 424242);
}

TEST_F(VictoryPanelTest, ARaceAgainThatCannotBePaidOpensTheShortageOverThePodium) {
  struct Case {
    uint8_t Energy;
    std::string_view Popup;
  };
  _league->EntranceFee = {.Soft = 100};
  for (const Case& c : {Case{0, "NotEnoughEnergyPopup"}, Case{5, "NotEnoughBananaPopup"}}) {
    Held().Energy = c.Energy;
    Held().Currency.Soft = 0;
    Client::Game()->InitiatePartyLobby(Lobby({}));
    OpenPodium({_own}, Lobby({}));
    View().OnNextButtonClicked();
    LobbyClient::LeftFromLobby.Raise(OpResult::Success);
    EXPECT_TRUE(RunUntilShown(c.Popup)) << c.Popup;
    EXPECT_EQ(Nav::Panel()->ActivePanelView()->ContentType, ContentType::MultiplayerVictoryPanel);
    EXPECT_EQ(Client::PartyLobby, nullptr);
    Nav::Popup()->Close();
    RunSeconds(1);
  }
}

TEST_F(VictoryPanelTest, WithNoPartyLeftTheButtonsGoOnAtOnce) {
  OpenPodium({_own}, Lobby({}));
  TapAndWait("HomeButton", 2);
  EXPECT_TRUE(Shows("LeaguePanel"));

  // A player who has outgrown the first league chooses again.
  SetLevel(_league->MaxLevelRequirement + 1);
  CachedProfile().CurrentLeaderboard = LeaderboardId::Amateur;
  OpenPodium({_own}, Lobby({}));
  TapAndWait("NextButton", 2);
  EXPECT_TRUE(Shows("LeaguePanel"));
}

}  // namespace
}  // namespace zubo
