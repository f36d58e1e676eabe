/*
 * Checks how LeaderboardController turns a fetched board into rows with places gained or lost,
 * which entry it keeps for the player, and when it announces a reset. A test first requests a
 * board and then raises the reply itself, since a reply that nobody asked for is ignored. The
 * fixture writes each result into _received as a line of text, which TakeReceived joins and
 * empties. The reset tests add another controller after changing the boards' dates and then let
 * time run.
 */
#include "progression/leaderboard_controller.h"

#include "progression/account_conversion_controller.h"
#include "server_client/game_client.h"
#include "support/event_trace.h"
#include "support/main_scene_test.h"
#include "support/stand_in_popup.h"

namespace zubo {
namespace {

class LeaderboardControllerTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Launch();
    // A controller of the test's own, which last saw an empty board, so that no row of the
    // backend's board is there to compare with.
    _leaderboards = Object::Create("Boards").Add<LeaderboardController>();
    RunSeconds(1);
    Leaderboards().RequestData(LeaderboardId::Amateur, false);
    Answer(LeaderboardId::Amateur, {});
    // Tests that expect no entry for the player rely on this starting out empty.
    Leaderboards().LastLeaderboardData.clear();
    // Writes one result as "Novice [1:+0 7:+3] 9": the board, then each user id with its signed
    // change of place, then the player's own rank, or 0 when the reply has no entry for the
    // player.
    Leaderboards().LeaderboardResponseReceived.Subscribe(
        &_trace, [this](LeaderboardId id, const LeaderboardController::Rows& rows,
                        const LeaderboardItemData* player) {
          std::vector<std::string> shown;
          for (const auto& row : rows) {
            shown.push_back(fmt::format("{}:{:+}", row.PlayerProfile.UserId, row.RankDifference));
          }
          _received.push_back(fmt::format("{} [{}] {}", id, fmt::join(shown, " "),
                                          player ? player->PlayerProfile.PvPRank : 0));
        });
  }

  LeaderboardController& Leaderboards() { return *_leaderboards; }

  // A board as the server would send it: user ids from the first place down.
  static std::vector<PlayerProfile> Board(std::initializer_list<int64_t> userIds) {
    std::vector<PlayerProfile> profiles;
    for (const int64_t userId : userIds) {
      // The rank is taken from the size before the row is added, so the first id gets rank 1 and
      // the second rank 2.
      profiles.push_back({.UserId = userId, .PvPRank = static_cast<int32_t>(profiles.size()) + 1});
    }
    return profiles;
  }

  // The reply comes before the next frame, so the backend's own answer finds nothing asked.
  void Answer(LeaderboardId id, const std::vector<PlayerProfile>& profiles) {
    GameClient::LeaderboardReceived.Raise(id, profiles);
  }

  std::string TakeReceived() {
    return fmt::to_string(fmt::join(std::exchange(_received, {}), ", "));
  }

  Handle<LeaderboardController> _leaderboards;
  EventTrace _trace;
  std::vector<std::string> _received;
};

TEST_F(LeaderboardControllerTest, RowsShowThePlacesGainedSinceTheBoardWasLastFetched) {
  const int64_t me = Client::PlayerProfile.UserId;
  constexpr LeaderboardId Board1 = LeaderboardId::Novice;
  _received.clear();

  Leaderboards().RequestData(Board1, false);
  // The board seen before this one was empty, so there is nothing to compare with and every row
  // shows +0.
  Answer(Board1, Board({1, 2, 3, 4, 5, 6, 7}));
  // 7 rises to 4, 5 and 6 stay put after a change, and a newcomer and the player join at the end.
  Leaderboards().RequestData(Board1, false);
  // User 7 goes from 7th to 4th, +3, and user 4 from 4th to 7th, -3. User 8 is new and 8th in a
  // list of nine, so it counts as coming from place 10 and shows +2. The player is new as well but
  // keeps +0.
  Answer(Board1, Board({1, 2, 3, 7, 5, 6, 4, 8, me}));
  Leaderboards().RequestData(Board1, false);
  // The same board again keeps the differences of the last change; they do not fall back to zero.
  Answer(Board1, Board({1, 2, 3, 7, 5, 6, 4, 8, me}));
  EXPECT_EQ(TakeReceived(),
            fmt::format("Novice [1:+0 2:+0 3:+0 4:+0 5:+0 6:+0 7:+0] 0, "
                        "Novice [1:+0 2:+0 3:+0 7:+3 5:+0 6:+0 4:-3 8:+2 {0}:+0] 9, "
                        "Novice [1:+0 2:+0 3:+0 7:+3 5:+0 6:+0 4:-3 8:+2 {0}:+0] 9",
                        me));
}

TEST_F(LeaderboardControllerTest, ANewcomerIsShownAsComingFromJustBelowTheList) {
  Leaderboards().RequestData(LeaderboardId::Amateur, false);
  // Gives the next reply a board with rows to be compared with. After an empty one all twenty
  // would show +0.
  Answer(LeaderboardId::Amateur, Board({101, 102}));
  std::vector<PlayerProfile> twenty =
      Board({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  _received.clear();
  Leaderboards().RequestData(LeaderboardId::Amateur, false);
  Answer(LeaderboardId::Amateur, twenty);
  // User 15 was not on the board before. The list has twenty rows, so it counts as coming from
  // place 21, and 21 - 15 = 6.
  EXPECT_THAT(TakeReceived(), testing::HasSubstr(" 15:+6 "));
}

TEST_F(LeaderboardControllerTest, EachReplyIsHandledOnceForItsOwnBoard) {
  _received.clear();
  Leaderboards().RequestData(LeaderboardId::Amateur, false);
  Leaderboards().RequestData(LeaderboardId::Novice, false);
  // The replies come in the opposite order of the requests, so each has to be matched by its board
  // and not by its turn.
  Answer(LeaderboardId::Novice, Board({5}));
  Answer(LeaderboardId::Amateur, Board({6}));
  // Both requests are already answered, so this third reply must leave no trace.
  Answer(LeaderboardId::Amateur, Board({7}));
  // The second board is compared with the first, as the one fetched last.
  EXPECT_EQ(TakeReceived(), "Novice [5:+0] 0, Amateur [6:+1] 0");
  // The backend's own answers to both come later, and fill no rows.
  RunSeconds(1);
  EXPECT_EQ(TakeReceived(), "");
}

TEST_F(LeaderboardControllerTest, ARowWithoutAPlaceIsLeftOut) {
  std::vector<PlayerProfile> board = Board({1, 2, Client::PlayerProfile.UserId});
  // Both -1 and 0 mean no place. The zero is on the player's own row, so the reply counts as one
  // without the player: the rank is written as 0 and no entry is kept.
  board[1].PvPRank = -1;
  board[2].PvPRank = 0;
  _received.clear();
  Leaderboards().RequestData(LeaderboardId::Novice, false);
  Answer(LeaderboardId::Novice, board);
  EXPECT_EQ(TakeReceived(), "Novice [1:+0] 0");
  EXPECT_TRUE(Leaderboards().LastLeaderboardData.empty());
}

TEST_F(LeaderboardControllerTest, ThePlayersEntryIsKeptUnderTheBoardThatWasThePlayers) {
  const LeaderboardId mine = Client::PlayerProfile.CurrentLeaderboard;
  ASSERT_TRUE(Scene().LeaderboardController->LastLeaderboardData.Contains(mine));
  Leaderboards().RequestData(LeaderboardId::Fantastic, false);
  Answer(LeaderboardId::Fantastic, Board({1, 2, 3}));
  // A reply without the player in it stores no entry.
  EXPECT_TRUE(Leaderboards().LastLeaderboardData.empty());

  Leaderboards().RequestData(LeaderboardId::Fantastic, false);
  Answer(LeaderboardId::Fantastic, Board({1, Client::PlayerProfile.UserId}));
  // The reply was for Fantastic, yet the entry is filed under the player's current board, with the
  // rank from the reply.
  EXPECT_EQ(Leaderboards().LastLeaderboardData.At(mine).PvPRank, 2);

  AccountConversionController::GameRestartedAfterAuthentication.Raise();
  EXPECT_TRUE(Leaderboards().LastLeaderboardData.empty());
}

TEST_F(LeaderboardControllerTest, ABoardIsFetchedAgainAtEachResetAndOneWithoutPeriodIsNever) {
  EventTrace resets;
  resets.Watch("Reset", LeaderboardController::LeaderboardResetted);
  OrderedMap<LeaderboardId, Leaderboard>& boards = Client::GameConfig.Leaderboards;
  const DateTime now = Client::ServerTimeNow();
  // A duration of 0 means no period, so these boards must stay silent for the whole test.
  for (auto& [id, board] : boards) board.Duration = 0;
  // Three days ago, with a period of a day, and five seconds.
  Leaderboard& amateur = boards.At(LeaderboardId::Amateur);
  amateur.Duration = 1440;
  // The date lies three days back, less five seconds. Whole days of 1440 minutes added to it lead
  // to a next reset five seconds from now, so nothing is due after 4.5 seconds and one reset after
  // 5.5. The periods already missed are not announced.
  amateur.ExpiresAt = now - TimeSpan::FromHours(72) + TimeSpan::FromSeconds(5);
  // Added only now, so that this controller starts out with the dates set above.
  Object::Create("Boards").Add<LeaderboardController>();
  RunFrames();

  RunSeconds(4.5);
  EXPECT_EQ(resets.Take(), "");
  RunSeconds(1);
  EXPECT_EQ(resets.Take(), "Reset(Amateur)");
}

TEST_F(LeaderboardControllerTest, TheResetOfThePlayersBoardWaitsForTheRaceResultToClose) {
  StandInPopup& result = StandInPopup::Define(ContentType::MatchResultPopup);
  EventTrace resets;
  resets.Watch("Reset", LeaderboardController::LeaderboardResetted);
  const LeaderboardId mine = Client::PlayerProfile.CurrentLeaderboard;
  // Any board but the player's will do, to show that only the player's own reset is held back.
  const LeaderboardId other =
      mine == LeaderboardId::Amateur ? LeaderboardId::Novice : LeaderboardId::Amateur;
  const DateTime now = Client::ServerTimeNow();
  for (auto& [id, board] : Client::GameConfig.Leaderboards) {
    const bool isWatched = id == mine || id == other;
    board.Duration = isWatched ? 60 : 0;
    // Both watched boards run out at the same moment, so the popup alone can make the difference
    // between them.
    board.ExpiresAt = now + TimeSpan::FromSeconds(3);
  }
  Object::Create("Boards").Add<LeaderboardController>();
  RunFrames();
  Nav::Popup()->Register(ContentType::MatchResultPopup, NavigationType::Queue);
  // The popup has to be open before the three seconds are over, or the reset of the player's board
  // would not be held back.
  ASSERT_TRUE(RunUntil([&] { return result.Host().IsActive(); }));

  RunSeconds(4);
  EXPECT_EQ(resets.Take(), fmt::format("Reset({})", other));
  Nav::Popup()->Close();
  // Closing the popup lets the waiting reset through; it was delayed and not lost.
  RunSeconds(1);
  EXPECT_EQ(resets.Take(), fmt::format("Reset({})", mine));
}

TEST_F(LeaderboardControllerTest, TheRaceResultsRanksBecomeThePlayersEntryWhenItCloses) {
  StandInPopup::Define(ContentType::MatchResultPopup);
  const LeaderboardId mine = Client::PlayerProfile.CurrentLeaderboard;
  std::vector<PlayerProfile> window = Board({1, 2, Client::PlayerProfile.UserId});
  // The ranks around the player are held apart as the match result's board at first, and the
  // player's entry does not change yet.
  GameClient::PvPRankChanged.Raise(window);
  ASSERT_TRUE(Leaderboards().MatchResultLeaderboard());
  EXPECT_EQ(Leaderboards().MatchResultLeaderboard()->size(), 3);

  // Another popup closing leaves the entry as it was.
  Nav::Popup()->Closed.Raise(ContentType::GeneralInfoPopup);
  EXPECT_FALSE(Leaderboards().LastLeaderboardData.Contains(mine));
  Nav::Popup()->Register(ContentType::MatchResultPopup, NavigationType::Queue);
  RunSeconds(1);
  Nav::Popup()->Close();
  RunSeconds(1);
  // The player was third in the window, and that rank becomes the entry. The held board is used up
  // by this.
  EXPECT_EQ(Leaderboards().LastLeaderboardData.At(mine).PvPRank, 3);
  EXPECT_FALSE(Leaderboards().MatchResultLeaderboard());
}

}  // namespace
}  // namespace zubo
