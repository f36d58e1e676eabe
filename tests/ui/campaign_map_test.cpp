/*
 * Plays the campaign map in the main scene by taps, drags and keys, and checks what it shows and
 * which stage it starts. The tests set the progress first, through `UnlockUpTo` and edits of the
 * cached or the backend's account, and open the map after that. A started stage is heard through
 * `LevelStarted` and kept as a level number in `_startedLevel`, which is read once the game panel
 * is on screen.
 */
#include "backend/servers/turn.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/episodes/episode_controller.h"
#include "race/match/game_controller.h"
#include "support/cached_account.h"
#include "ui/campaign_screens_fixture.h"
#include "ui/menus/campaign_map/campaign_map_panel_view.h"
#include "ui/menus/campaign_map/campaign_stage_select_manager.h"
#include "ui/menus/campaign_map/map_looks.h"
#include "ui/menus/campaign_map/map_numbering.h"

namespace zubo {
namespace {

using namespace MapNumbering;

class CampaignMapTest : public CampaignScreensTest {
 protected:
  CampaignMapTest() { HearStartedLevels(); }

  // Again after a restart, which ends every subscription.
  void HearStartedLevels() {
    // The event names an episode and a stage within it; `LevelOf` turns the pair back into the
    // running number that the tests and the stone names use.
    CampaignLevelController::LevelStarted.Subscribe(
        Forever,
        [this](EpisodeType episode, int stage) { _startedLevel = LevelOf(episode, stage); });
  }

  static CampaignStageSelectManager& Manager() {
    return *Nav::Panel()->GetDefinition<CampaignMapPanelView>().CampaignStageSelectManager;
  }

  // Plays no stage: it only tells the manager which level was played last and opens the map with
  // the request to go on. The level has to be set first, because the map starts from it.
  void GoOnAfterWinning(int level) {
    Manager().LastPlayedLevel = level;
    OpenMap(true);
  }

  // Stays 0 until a stage starts, and then keeps the latest one.
  int _startedLevel = 0;
};

TEST_F(CampaignMapTest, ShowsWhatIsOpenAndWhatWasWon) {
  UnlockUpTo(16);
  // Stage 15 is left with the one star that `UnlockUpTo` gave it, so the four stages show 3, 2, 1
  // and 0 stars.
  CachedAccount().CampaignProgresses.At(13).Stars = 3;
  CachedAccount().CampaignProgresses.At(14).Stars = 2;
  CachedAccount().CampaignProgresses.At(16).Stars = 0;
  OpenMap();
  TapAndWait("SwampButton");
  for (const auto& [level, stars] : {std::pair(13, 3), {14, 2}, {15, 1}, {16, 0}}) {
    EXPECT_EQ(ui::FindVisible(fmt::format("Stage{}Button/Star", level)).size(), stars) << level;
  }
  // Stage 16 has no star but is open, so the way on ends at 17.
  EXPECT_TRUE(CanTap("Stage16Button"));
  EXPECT_FALSE(CanTap("Stage17Button"));
  EXPECT_FALSE(CanTap("VolcanoButton"));
  // The 6 is 3 + 2 + 1 + 0 from stages 13 to 16; the single stars of stages 1 to 12 are not
  // counted in it.
  EXPECT_EQ(TextOf("StarRequirement"), "6/20");

  // Dragging the map to the left brings the next episode into view. Its sign can be tapped
  // although the episode is closed, and tells why.
  Drag("Stage16Button", {-600, 0});
  RunSeconds(1);
  EXPECT_EQ(TextOf("SignText"), "Volcano");
  TapAndWait("EpisodeBlock/Sign");
  EXPECT_TRUE(Shows("NotEnoughStarsPopup"));
}

// The outer stars stay where they are: two stand level on their lower part, three hang from their
// tops, tilted outwards, under the middle one.
TEST_F(CampaignMapTest, TheOuterStarsChangeTheirPoseButNotTheirPlace) {
  UnlockUpTo(3);
  CachedAccount().CampaignProgresses.At(1).Stars = 2;
  CachedAccount().CampaignProgresses.At(2).Stars = 3;
  OpenMap();
  struct Pose {
    Vec2 Pivot;
    float Tilt;
  };
  const auto outerStars = [](int level) {
    std::vector<Object*> stars = ui::FindVisible(fmt::format("Stage{}Button/Star", level));
    // Sibling 1 is the middle star. Without it the left and the right one remain, in that order,
    // whether the stage shows two stars or three.
    std::erase_if(stars, [](const Object* star) { return star->SiblingIndex() == 1; });
    return stars;
  };
  for (const auto& [level, pose] : {std::pair(1, Pose{{0.5f, 0.3f}, 0}), {2, {{0.5f, 1}, 10}}}) {
    const std::vector<Object*> stars = outerStars(level);
    ASSERT_EQ(stars.size(), 2u) << level;
    for (int side = 0; side < 2; ++side) {
      const ui::Box& star = stars[side]->Get<ui::Box>();
      EXPECT_EQ(star.Pivot(), pose.Pivot) << level;
      // The tilts mirror each other: with three stars the left one is turned by -10 and the right
      // one by 10.
      EXPECT_FLOAT_EQ(stars[side]->LocalRotation(), side == 0 ? -pose.Tilt : pose.Tilt) << level;
    }
  }
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(outerStars(1)[side]->Get<ui::Box>().AnchoredPosition(),
              outerStars(2)[side]->Get<ui::Box>().AnchoredPosition());
  }
}

TEST_F(CampaignMapTest, GoesOnToTheStageAfterTheOnePlayedOnAnyScreen) {
  UnlockUpTo(30);
  // The height stays at 540, so the widths give screens from 4:3 (720) through 16:9 (960) to 21:9
  // (1260).
  for (const int width : {720, 960, 1260}) {
    // Level 12 is the last before the swamp, so going on from it also crosses into another
    // episode.
    for (const int level : {5, 6, 12, 18}) {
      Screen::SetWindow({width, 540});
      GoOnAfterWinning(level);
      ASSERT_TRUE(RunUntilShown("CampaignGamePanel"));
      EXPECT_EQ(_startedLevel, level + 1) << width;
      RunSeconds(1);
    }
  }
}

// At a start the token stands on the stone before the highest one, whether that is a new stage, a
// star gate that was won without enough stars, or the last stage won.
TEST_F(CampaignMapTest, AfterAStartTheTokenStandsBeforeTheHighestStage) {
  // The expected places are 11, 13 and 59. Only 14 is left without a star, as the gate that was
  // not passed.
  for (const int highest : {12, 14, 60}) {
    UnlockUpTo(highest);
    const bool isWon = highest != 14;
    const backend::UserId player = Client::PlayerProfile.UserId;
    // The stars go into the backend's account rather than the cached one, because the restarted
    // client receives its account from there.
    backend::Turn::Run(Backend().Realm(), [&](backend::Turn& turn) {
      turn.Get(player).Info.CampaignProgresses.At(highest).Stars = isWon ? 1 : 0;
    });
    RestartClient();
    Launch();
    HearStartedLevels();
    OpenMap();
    EXPECT_EQ(Manager().LastPlayedLevel, highest - 1) << highest;
    Tap(fmt::format("Stage{}Button", highest - 1));
    ASSERT_TRUE(RunUntilShown("CampaignGamePanel"));
    EXPECT_EQ(_startedLevel, highest - 1);
  }
}

TEST_F(CampaignMapTest, AnOwedUnlockPartsTheCloudsBeforeTheNewEpisodeStarts) {
  UnlockUpTo(13);
  // Has to be set before the map opens. The preference stands for the unlock that is still owed,
  // and is back at 0 once that has been shown.
  Preferences::SetInt("EpisodeAnimation", 2);
  GoOnAfterWinning(12);
  EXPECT_EQ(TextOf("SignText"), "Swamp");
  // The back key is pressed while the clouds part, and must not leave the map.
  PressBackKey();
  EXPECT_TRUE(Shows("CampaignMapPanel"));
  ASSERT_TRUE(RunUntilShown("CampaignGamePanel"));
  EXPECT_EQ(_startedLevel, 13);
  EXPECT_EQ(Preferences::GetInt("EpisodeAnimation"), 0);
}

// The stage's "Time's up!" banner hears of a pending time-out while the stage is on screen only,
// however often the stage is left for the map and entered again.
TEST_F(CampaignMapTest, AStageEnteredAgainHasOneBannerListeningForTheTimeOut) {
  // The first visit gives the count with the banner listening. Comparing with it, rather than with
  // a fixed number, leaves room for other listeners: the map must show one fewer, and each return
  // exactly the same count again.
  EnterStage(1);
  const size_t listeners = GameController::TimeOutPending.SubscriberCount();
  for (int visit = 0; visit < 2; ++visit) {
    OpenMap();
    EXPECT_EQ(GameController::TimeOutPending.SubscriberCount(), listeners - 1);
    EnterStage(1);
    EXPECT_EQ(GameController::TimeOutPending.SubscriberCount(), listeners);
  }
}

// A scroll across the map lets go the pages of the tiles that it leaves behind, with their
// episode's stones, and not those of the tiles in view, so that the map holds a few tiles rather
// than the page budget's worth.
TEST_F(CampaignMapTest, OnlyTheTilesNearTheViewKeepTheirPages) {
  UnlockUpTo(60);
  OpenMap();
  // A count read before a move and again after it tells whether the move let the page go.
  const auto letGoes = [](const Sprite& sprite) { return sprite.Page()->LetGoes(); };
  const Sprite river = Sprite::Named(MapLooks::TilePictureName(0));
  const Sprite riverStones = MapLooks::GetStageButtonSprite(EpisodeType::River, false);
  const Sprite temple = Sprite::Named(MapLooks::TilePictureName(TileCount - 1));
  const Sprite templeStones = MapLooks::GetStageButtonSprite(EpisodeType::Temple, false);
  TapAndWait("TempleButton", 3);
  const int templeBefore = letGoes(temple);
  const int templeStonesBefore = letGoes(templeStones);
  EXPECT_GT(letGoes(river), 0);
  EXPECT_GT(letGoes(riverStones), 0);

  TapAndWait("RiverButton", 3);
  EXPECT_GT(letGoes(temple), templeBefore);
  EXPECT_GT(letGoes(templeStones), templeStonesBefore);
  const int riverBefore = letGoes(river);
  const int riverStonesBefore = letGoes(riverStones);
  // A short drag keeps the river in view, so its counts must stand still, unlike after the jumps
  // between the two ends of the map.
  Drag("Stage6Button", {-100, 0});
  RunSeconds(1);
  EXPECT_EQ(letGoes(river), riverBefore);
  EXPECT_EQ(letGoes(riverStones), riverStonesBefore);
}

// There is no stage 61 to go on to, so the popup takes its place, and the map must accept input
// again.
TEST_F(CampaignMapTest, TheLastStageEndsInAPopup) {
  UnlockUpTo(60);
  GoOnAfterWinning(60);
  EXPECT_TRUE(RunUntilShown("EpisodesFinishedPopup"));
  EXPECT_FALSE(Manager().IsInputBlocked());
}

TEST_F(CampaignMapTest, AnEpisodeThatFailsToLoadFreesTheMap) {
  UnlockUpTo(13);
  OpenMap();
  TapAndWait("SwampButton");
  // A plain tap, without the wait of `TapAndWait`, so that the next check falls while the map is
  // still blocked by the chosen stage.
  Tap("Stage13Button");
  EXPECT_TRUE(Manager().IsInputBlocked());
  // Raised by hand in place of a real failure to load.
  EpisodeController::EpisodeLoadFailed.Raise(EpisodeType::Swamp);
  EXPECT_FALSE(Manager().IsInputBlocked());
  EXPECT_TRUE(CanTap("RiverButton"));
}

TEST_F(CampaignMapTest, AStoneShowsTheBestOfTheFriendsWhoStoppedThere) {
  const auto addFriend = [](int64_t id, std::string name, uint8_t playerLevel, uint8_t level) {
    CachedSocial().AddFriend({.UserId = id,
                              .UserName = std::move(name),
                              .Level = playerLevel,
                              .MaxAchievedCampaignLevel = level});
  };
  // Both stopped at stage 4, where the higher player level wins: mira's 25 against otto's 20. The
  // newcomer has reached no stage and gets no avatar, which leaves one on the whole map.
  addFriend(1, "otto", 20, 4);
  addFriend(2, "mira", 25, 4);
  addFriend(3, "newcomer", 1, 0);
  // The second round shows that reopening the map neither doubles the avatar nor leaves its name
  // open.
  for (int showing = 0; showing < 2; ++showing) {
    OpenMap();
    ASSERT_EQ(ui::FindVisible("FriendAvatar").size(), 1);
    TapAndWait("FriendAvatar", 1.5f);
    Screenshot("map_friend");
    EXPECT_EQ(TextOf("FriendAvatar/Name"), "mira");
    RunSeconds(4);
    EXPECT_FALSE(Shows("FriendAvatar/Name"));
    PressBackKey();
  }
}

}  // namespace
}  // namespace zubo
