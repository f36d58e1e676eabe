#include "app_services/tutorials/tutorial_controller.h"

#include <gmock/gmock.h>

#include "app_services/tutorials/tutorial.h"
#include "progression/account_conversion_controller.h"
#include "ui/menus/items/equipments_view.h"
#include "ui/menus/league/league_panel_view.h"
#include "ui/menus_fixture.h"
#include "ui/overlays/pack_opening/pack_animation_canvas_manager.h"
#include "ui/tutorials/tutorial_overlay.h"

namespace zubo {
namespace {

using Guidemark::Tutorial;

// The real main scene, on a level 3 account that has yet to see the way to the outfits.
class TutorialControllerTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    std::erase(CachedAccount().CompletedTutorials, 1);
    std::erase(CachedAccount().CompletedTutorials, 2);
    CachedProfile().Level = 3;
  }

  void OpenMainMenu() {
    Nav::Panel()->ChangePanel(ContentType::CampaignMapPanel, PanelTransitionType::None);
    RunSeconds(1);
    Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::None);
    RunSeconds(1);
  }

  static std::string TargetName() {
    auto* overlay = dynamic_cast<TutorialOverlay*>(Tutorial::Overlay());
    Object* target = overlay ? overlay->CurrentTarget() : nullptr;
    return target ? target->Name() : "none";
  }

  // From the menu's lesson to the items' one.
  void OpenOutfitLesson() {
    OpenMainMenu();
    Tap("ItemsButton");
    RunSeconds(1);
    // The overlay took this lesson as done from the account it was made with, before the set-up
    // took it away, and reported it again with the menu's lesson.
    std::erase(CachedAccount().CompletedTutorials, 2);
    Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::None);
    RunSeconds(1);
    Tap("ItemsButton");
    RunSeconds(1);
    ASSERT_EQ(Tutorial::Id(), 2);
  }

  void SwitchAccount(std::vector<uint8_t> completed) {
    CachedAccount().CompletedTutorials = std::move(completed);
    AccountConversionController::GameRestartedAfterAuthentication.Raise();
    RunSeconds(1);
  }
};

TEST_F(TutorialControllerTest, TheMenuLiftsTheItemsForALevelThreePlayerUntilTheyAreTapped) {
  OpenMainMenu();
  ASSERT_TRUE(Tutorial::IsPlaying());
  EXPECT_EQ(Tutorial::Id(), 1);
  EXPECT_EQ(TargetName(), "ItemsButton");
  EXPECT_TRUE(Nav::Popup()->BlockedByTutorial);
  EXPECT_FALSE(CanTap("CampaignButton"));
  EXPECT_TRUE(CanTap("ItemsButton"));

  // Lifted, the target looks as it does with no darkening, which dims the rest of the screen.
  const auto pixelAt = [](const Bitmap& shot, Vec2 point) {
    const Vec2i pixel = ui::Canvas::ToScreen(point);
    return shot.At(pixel.x, shot.Size().y - 1 - pixel.y);
  };
  const Vec2 target = ui::Robot::CenterOf("ItemsButton");
  const Vec2 elsewhere = ui::Robot::CenterOf("CampaignButton");
  RunFrames();
  const Bitmap darkened = CaptureScreen();
  Object& darkening = Find("Darkening");
  darkening.SetActive(false);
  RunFrames();
  const Bitmap plain = CaptureScreen();
  darkening.SetActive(true);
  // Drawn in other pieces, it may differ by a step of a channel.
  const Pixel lifted = pixelAt(darkened, target);
  const Pixel own = pixelAt(plain, target);
  for (const auto channel : {&Pixel::R, &Pixel::G, &Pixel::B, &Pixel::A}) {
    EXPECT_NEAR(lifted.*channel, own.*channel, 2);
  }
  EXPECT_LT(pixelAt(darkened, elsewhere).G, pixelAt(plain, elsewhere).G * 0.6);

  Tap("ItemsButton");
  RunSeconds(1);
  EXPECT_NE(Tutorial::Id(), 1);
  EXPECT_TRUE(Tutorial::Overlay()->Tutorials.at(1).IsComplete);
}

// The menu's own popup goes first, and its tutorial follows once the popup has closed.
TEST_F(TutorialControllerTest, APopupThatMayOpenGoesBeforeThePanelsTutorial) {
  Nav::Panel()->ChangePanel(ContentType::CampaignMapPanel, PanelTransitionType::None);
  RunSeconds(1);
  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::None);
  Nav::Popup()->Register(ContentType::SettingsPopup, NavigationType::Queue);
  RunSeconds(1);
  ASSERT_TRUE(Shows("SettingsPopup"));
  EXPECT_FALSE(Tutorial::IsPlaying());

  Nav::Popup()->Close();
  RunSeconds(1);
  EXPECT_EQ(Tutorial::Id(), 1);
  EXPECT_EQ(TargetName(), "ItemsButton");
}

TEST_F(TutorialControllerTest, AnAccountSwitchStopsTheTutorialAndTakesTheNewAccountsProgress) {
  OpenMainMenu();
  ASSERT_EQ(Tutorial::Id(), 1);

  const std::vector<uint8_t> done = CachedAccount().CompletedTutorials;
  std::vector<uint8_t> doneWithTheItems = done;
  doneWithTheItems.push_back(1);

  // The new account has done it: it stops, and stays done.
  SwitchAccount(doneWithTheItems);
  EXPECT_FALSE(Tutorial::IsPlaying());
  EXPECT_TRUE(Tutorial::Overlay()->Tutorials.at(1).IsComplete);
  EXPECT_FALSE(Tutorial::Overlay()->Tutorials.at(1).IsInProgress);

  // The next has not: it begins on the screen that is open.
  SwitchAccount(done);
  EXPECT_TRUE(Tutorial::IsPlaying());
  EXPECT_EQ(Tutorial::Id(), 1);
  EXPECT_FALSE(Tutorial::Overlay()->Tutorials.at(1).IsComplete);
}

// A player who may race online and holds no spell card is sent to the packs; closing the opened
// pack reports the next lesson done, and shows it.
TEST_F(TutorialControllerTest, ClosingThePackOfTheSpellLessonCompletesAndShowsTheNext) {
  CachedProfile().Level = static_cast<uint8_t>(Client::MinPvPLevelGM());
  CachedAccount().SpellCards.clear();
  for (uint8_t id : {1, 2, 3, 4}) CachedAccount().CompletedTutorials.push_back(id);
  std::erase(CachedAccount().CompletedTutorials, 5);
  std::erase(CachedAccount().CompletedTutorials, 6);
  Nav::Panel()->ChangePanel(ContentType::ItemsPanel, PanelTransitionType::None);
  RunSeconds(1);
  ASSERT_EQ(Tutorial::Id(), 5);
  // Its last frame is the purchase, which ends it before the pack is shown.
  EXPECT_EQ(TargetName(), "ActionButton");
  Tutorial::Stop(true);

  PackAnimationCanvasManager::CanvasCloseRequested.Raise();
  RunSeconds(1);
  EXPECT_EQ(Tutorial::Id(), 6);
  EXPECT_THAT(CachedAccount().CompletedTutorials, testing::Contains(6));
  // A second close does not start it over.
  Tutorial::Stop(true);
  PackAnimationCanvasManager::CanvasCloseRequested.Raise();
  EXPECT_FALSE(Tutorial::IsPlaying());
}

// The lessons whose targets their triggers pick on the screen that opens. First the stone of the
// highest level, on the map's first tile and on later ones, which the map may have to be brought
// to.
TEST_F(TutorialControllerTest, TheNextStageLessonLiftsTheStoneOfTheHighestLevel) {
  for (uint8_t reached : {2, 9, 14, 27}) {
    Client::Game()->UpdateCampaignProgresses(reached);
    RunSeconds(1);
    CachedAccount().Equipments.push_back(EquipmentId{115});
    std::erase(CachedAccount().CompletedTutorials, 18);
    const int highest = Client::AccountInfo.MaxAchievedLevel();
    Nav::Panel()->ChangePanel(ContentType::CampaignMapPanel, PanelTransitionType::None);
    RunSeconds(1.5f);
    ASSERT_EQ(Tutorial::Id(), 18) << highest;
    EXPECT_EQ(TargetName(), fmt::format("Stage{}Button", highest));
    EXPECT_TRUE(CanTap(fmt::format("Stage{}Button", highest)));
    Tutorial::Stop(false);
    Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::None);
    RunSeconds(1);
    Tutorial::Stop(false);
  }
}

TEST_F(TutorialControllerTest, TheLeagueLessonLiftsTheEnterButton) {
  CachedProfile().Level = static_cast<uint8_t>(Client::MinPvPLevelGM());
  CachedAccount().SpellCards.Add(SpellId::ShieldCommon, 3);
  CachedAccount().Equipments.push_back(EquipmentId{115});
  std::erase(CachedAccount().CompletedTutorials, 8);
  std::erase(CachedAccount().CompletedTutorials, 9);
  Nav::Panel()->ChangePanel(ContentType::LeaguePanel, PanelTransitionType::None);
  RunSeconds(1);
  ASSERT_EQ(Tutorial::Id(), 8);
  auto& league =
      dynamic_cast<LeaguePanelView&>(Nav::Panel()->GetPanelView(ContentType::LeaguePanel));
  EXPECT_EQ(Tutorial::Overlay()->Tutorials.at(8).Frames.at(0).Target.Get(),
            &league.EnterButtonObject());
  EXPECT_EQ(TargetName(), league.EnterButtonObject().Name());
}

TEST_F(TutorialControllerTest, TheOutfitLessonLiftsTheKarateJacketOnceTheJacketsShow) {
  OpenOutfitLesson();
  EXPECT_EQ(TargetName(), "JacketSlot");
  Tap("JacketSlot");
  RunSeconds(1);
  ASSERT_EQ(Guidemark::TutorialFrame::Id(), 1);
  const auto* jacket = dynamic_cast<TutorialOverlay*>(Tutorial::Overlay())->CurrentTarget();
  ASSERT_NE(jacket, nullptr);
  ASSERT_NE(jacket->Find<EquipmentItem>(), nullptr);
  EXPECT_EQ(jacket->Find<EquipmentItem>()->EquipmentId, EquipmentId{115});
}

// Finished, the outfit lesson keeps the house and the touches locked through the pose, on the way
// to the next lesson; given up halfway, as an account switch does, it leaves both free.
TEST_F(TutorialControllerTest, AnOutfitLessonGivenUpLeavesTheHouseAndTheTouchesFree) {
  OpenOutfitLesson();
  Tutorial::Stop(false);
  RunSeconds(1);
  EXPECT_FALSE(Shows("TutorialInputBlocker"));
  EXPECT_TRUE(CanTap("ItemsPanel/HomeButton"));
}

// The league's last words can still be on screen when the lobby opens: the lobby's follow them,
// and count as done only once they have been shown.
TEST_F(TutorialControllerTest, TheLobbysLessonWaitsForTheLeaguesAndCountsOnlyOnceShown) {
  CachedProfile().Level = static_cast<uint8_t>(Client::MinPvPLevelGM());
  CachedAccount().SpellCards.Add(SpellId::IceCommon, 1);
  CachedAccount().Resource.Energy = 10;
  for (uint8_t id : {1, 2, 3, 4, 5, 6, 7}) CachedAccount().CompletedTutorials.push_back(id);
  std::erase(CachedAccount().CompletedTutorials, 8);
  std::erase(CachedAccount().CompletedTutorials, 9);
  Guidemark::TutorialData::AssignData();
  Nav::Panel()->ChangePanel(ContentType::LeaguePanel, PanelTransitionType::None);
  RunSeconds(1);
  ASSERT_EQ(Tutorial::Id(), 8);
  Guidemark::TutorialFrame::Next();

  Nav::Panel()->ChangePanel(ContentType::PvpLobbyPanel, PanelTransitionType::None);
  RunSeconds(1);
  EXPECT_EQ(Tutorial::Id(), 8);
  EXPECT_THAT(CachedAccount().CompletedTutorials, testing::Not(testing::Contains(9)));
  RunSeconds(4);
  EXPECT_EQ(Tutorial::Id(), 9);
  EXPECT_THAT(CachedAccount().CompletedTutorials, testing::Contains(9));
}

}  // namespace
}  // namespace zubo
