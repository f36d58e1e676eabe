#include <set>

#include "app_services/tutorials/tutorial.h"
#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "race/campaign/campaign_character_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/hazards/hazard.h"
#include "race/level_art/rock_relief.h"
#include "race/scenery/follow_camera.h"
#include "spells/power_ups/power_up_base.h"
#include "spells/power_ups/power_up_controller.h"
#include "support/cached_account.h"
#include "support/event_trace.h"
#include "ui/campaign_screens_fixture.h"
#include "ui/kit/kit.h"
#include "ui/menus/banana_bar_view.h"

namespace zubo {
namespace {

using CampaignHudTest = CampaignScreensTest;
using GameStatus = GameController::GameStatus;

TEST_F(CampaignHudTest, APauseStopsTimeAndHidesThePowerUpsUntilItIsResumed) {
  EnterStage(7);
  ASSERT_TRUE(Shows("PowerUpBar"));
  Screenshot("campaign_hud");
  PressBackKey();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Scene().CampaignController->Status(), GameStatus::Paused);

  TapAndWait("ResumeButton");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Scene().CampaignController->Status(), GameStatus::Running);
  EXPECT_TRUE(CanTap("PauseButton"));
  EXPECT_TRUE(CanTap("ExtraTimeButton"));
}

// The pause hides the stage's HUD under the blurred picture of the stage, and draws pages that the
// stage does not, as its frame's and its window's. The HUD's pages go before the popup's are made,
// and are read again only once the popup's have gone, so that the two sets never stand together:
// the HUD drawn unseen beneath the shrinking popup had them do, and the popup's pages stood beside
// what the stage made afresh after it (its rocks' squares) through the rest of the stage. The
// stage's own pages stay throughout.
TEST_F(CampaignHudTest, ThePausesPagesNeverStandBesideTheHudsAndTheStagesStay) {
  // So that the snapshot behind the popup is drawn, as it is on a display.
  Renderer::UseOffscreen();
  EnterStage(7);
  const auto pagesOf = [](int frames) {
    std::set<const Texture*> pages;
    for (const HeldPage& held : Renderer::HeldPages(frames)) pages.insert(held.Page.lock().get());
    return pages;
  };
  const auto isHeld = [&](const Texture* page) { return pagesOf(1000).contains(page); };
  const std::set<const Texture*> popups{Sprite::Named("ui/plate_frame").Page().get(),
                                        Sprite::Named("campaign/window").Page().get()};
  const Texture* hud = Sprite::Named("ui/symbol_pause").Page().get();
  std::set<const Texture*> huds;
  for (const ui::Image* image : Find("CampaignGamePanel").FindAllInChildren<ui::Image>()) {
    if (image->GetSprite().Page()) huds.insert(image->GetSprite().Page().get());
  }
  ASSERT_TRUE(huds.contains(hud));
  std::set<const Texture*> stage;
  // Each frame is drawn, as on a display, so that the pages have copies.
  const auto drawFrames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      RunFrames();
      Renderer::DrawFrame();
      const std::set<const Texture*> held = pagesOf(1000);
      for (const Texture* page : stage) ASSERT_TRUE(held.contains(page)) << "frame " << i;
      for (const Texture* page : popups) {
        ASSERT_FALSE(held.contains(hud) && held.contains(page)) << "frame " << i;
      }
    }
  };
  drawFrames(30);
  std::ranges::set_difference(pagesOf(1), huds, std::inserter(stage, stage.end()));
  ASSERT_FALSE(stage.empty());
  for (const Texture* page : popups) ASSERT_FALSE(stage.contains(page));
  ASSERT_TRUE(isHeld(hud));

  _robot.PressKey(Key::Escape);
  drawFrames(60);
  ASSERT_TRUE(Shows("PausePopup"));
  for (const Texture* page : popups) EXPECT_TRUE(isHeld(page));
  EXPECT_FALSE(isHeld(hud));

  _robot.Tap("ResumeButton");
  drawFrames(60);
  ASSERT_TRUE(CanTap("PauseButton"));
  for (const Texture* page : popups) EXPECT_FALSE(isHeld(page));
  EXPECT_TRUE(isHeld(hud));
}

// A stage offers a pause from its start, and none once its racer has reached the target.
TEST_F(CampaignHudTest, ThePauseButtonGoesWhenTheRacerReachesItsTarget) {
  EnterStage(1);
  EXPECT_TRUE(CanTap("PauseButton"));
  Scene().CampaignController->CharacterController()->TargetReached.Raise();
  RunFrames(1);
  EXPECT_FALSE(Shows("PauseButton"));
}

TEST_F(CampaignHudTest, LosingTheFocusTwicePausesOnce) {
  EnterStage(1);
  for (const bool hasFocus : {false, true, false, true}) {
    ZuBo::GameFocusChanged.Raise(hasFocus, 0);
    RunSeconds(1);
  }
  TapAndWait("ResumeButton");
  EXPECT_FALSE(Shows("PausePopup"));
  ZuBo::GameFocusChanged.Raise(false, 0);
  EXPECT_TRUE(RunUntilShown("PausePopup"));
}

TEST_F(CampaignHudTest, LeavingForTheMapDoesNotResumeAndTheBackKeyLivesOn) {
  EnterStage(1);
  PressBackKey();
  TapAndWait("MapButton", 2);
  EXPECT_TRUE(Shows("CampaignMapPanel"));
  EXPECT_EQ(Scene().CampaignController->Status(), GameStatus::Paused);

  TapAndWait("Stage1Button", 5);
  EXPECT_EQ(Scene().CampaignController->Status(), GameStatus::Running);
  PressBackKey();
  PressBackKey();
  EXPECT_TRUE(Shows("MainMenuPanel"));
  EXPECT_EQ(Scene().GameType(), GameType::None);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CampaignHudTest, APauseAwayFromTheHudIsDropped) {
  Nav::Popup()->Register(ContentType::PausePopup, NavigationType::Queue);
  RunSeconds(1);
  EXPECT_FALSE(Shows("PausePopup"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(CanTap("CampaignButton"));
  Nav::Popup()->Register(ContentType::EpisodesFinishedPopup, NavigationType::Queue);
  EXPECT_TRUE(RunUntilShown("EpisodesFinishedPopup"));
}

TEST_F(CampaignHudTest, TheTogglesMuteAndComeBackAtFullVolume) {
  EnterStage(1);
  Preferences::SetFloat("MusicValue", 0.4f);
  TapAndWait("PauseButton");
  for (const float expected : {0.f, 1.f}) {
    TapAndWait("SoundButton");
    TapAndWait("MusicButton");
    EXPECT_EQ(Audio::MasterVolume(), expected);
    EXPECT_EQ(Audio::PlaylistVolume(), expected);
    EXPECT_EQ(Preferences::GetFloat("SoundValue", -1), expected);
    EXPECT_EQ(Preferences::GetFloat("MusicValue", -1), expected);
  }
}

TEST_F(CampaignHudTest, APowerUpIsFreeOnceAndThenShowsItsPrice) {
  EnterStage(7);
  TapAndWait("ExtraTimeButton");
  EXPECT_EQ(TextOf("UseButton"), "FREE");
  EXPECT_FALSE(Shows("Price/Icon"));
  TapAndWait("PowerUpPopup/CloseButton");

  const PowerUpBase& powerUp = *Scene().PowerUpController->GetPowerUp(PowerUpType::ExtraTime);
  powerUp.SetTrialUsed();
  TapAndWait("ExtraTimeButton");
  Screenshot("power_up_popup");
  const Currency price = powerUp.Price();
  EXPECT_EQ(TextOf("PowerUpPopup/Price"), std::to_string(price.Hard ? price.Hard : price.Soft));
  EXPECT_TRUE(Shows("Price/Icon"));
}

TEST_F(CampaignHudTest, ThePositionBarKeepsToTheSideOfThePlayersHand) {
  for (const bool isLeftHanded : {true, false}) {
    CachedAccount().IsLeftHanded = isLeftHanded;
    EnterStage(1);
    EXPECT_EQ(Find("PositionBar").Position().x < 0, isLeftHanded);
    EXPECT_NEAR(Find("PlayerHandle").Get<ui::Slider>().Value(), 0, 0.01f);
  }
}

// The bar hears the stage's clock: it drains with the time left, warns in the last five seconds,
// and is full and calm again once the racer has failed and waits at the start.
TEST_F(CampaignHudTest, TheTimeBarFollowsTheStagesClock) {
  Client::GameConfig.Stages.At(7).TimeLimit = 8;
  EnterStage(7);
  ASSERT_TRUE(Shows("TimeBar"));
  const ui::Image& fill = Find("TimeBar/Fill").Get<ui::Image>();
  EXPECT_EQ(fill.FillAmount(), 1);
  EventTrace trace;
  trace.Watch("Danger", BananaBarView::DangerStarted);
  trace.Watch("Calm", BananaBarView::DangerStopped);
  CampaignCharacterController& racer = *Scene().CampaignController->CharacterController();
  racer.Pressed();
  racer.Release();

  RunSeconds(2);
  EXPECT_NEAR(fill.FillAmount(), 0.75f, 0.03f);
  EXPECT_EQ(trace.Take(), "");
  RunSeconds(1.5f);
  EXPECT_EQ(trace.Take(), "Danger()");
  RunSeconds(7);
  EXPECT_EQ(fill.FillAmount(), 1);
  EXPECT_EQ(trace.Take(), "Calm()");
}

// The bar shows the power-ups that a stage offers, each drawn from a page of its own: the stage
// reads only theirs, rather than a page of all of them and the bird that flies when one is used.
TEST_F(CampaignHudTest, EachPowerUpsIconIsOnAPageOfItsOwn) {
  std::set<const Texture*> pages;
  for (const PowerUpType type : ValuesOf<PowerUpType>()) {
    const Sprite icon = PowerUpBase::ImageOf(type);
    ASSERT_TRUE(icon.Page()) << NameOf(type);
    EXPECT_TRUE(pages.insert(icon.Page().get()).second) << NameOf(type);
  }
}

// The pause popup draws its frame and its blue faces at their own size, and the symbols on its
// buttons at a quarter of theirs: it keeps the frame's page at its own level alone, and none of the
// faces and ribbons of other colours that only other popups draw, nor those of buttons held down
// until one is.
TEST_F(CampaignHudTest, ThePausePopupsFrameIsOnAPageApartFromItsSymbolsAndOtherColours) {
  const Texture* frame = Sprite::Named("ui/plate_frame").Page().get();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(Sprite::Named("ui/ribbon_blue").Page().get(), frame);
  EXPECT_EQ(Sprite::Named("ui/round_blue").Page().get(), frame);
  for (const char* piece :
       {"ui/symbol_play", "ui/symbol_home", "ui/symbol_sound", "ui/symbol_music", "ui/symbol_mute",
        "ui/ribbon_red", "ui/ribbon_gold", "ui/round_red", "ui/round_grey", "ui/button_grey",
        "ui/button_green_pressed", "ui/round_blue_pressed"}) {
    EXPECT_NE(Sprite::Named(piece).Page().get(), frame) << piece;
  }
  // So with the window beside the frame, drawn at its own size, and the map's symbol on its button.
  EXPECT_NE(Sprite::Named("campaign/symbol_map").Page(), Sprite::Named("campaign/window").Page());
}

// The pause popup draws three of the menu's button faces at their own size: on a page of their own,
// the popup over a stage reads them rather than the menu's page of icons and other faces, and a
// screen that lets the menu's pages go lets both go.
TEST_F(CampaignHudTest, ThePausePopupsButtonFacesAreOnAPageApartFromTheMenusIcons) {
  const TexturePtr faces = Sprite::Named("ui/button_green").Page();
  ASSERT_NE(faces, nullptr);
  for (const char* piece : {"ui/button_gold", "ui/button_red"}) {
    EXPECT_EQ(Sprite::Named(piece).Page(), faces) << piece;
  }
  const TexturePtr menu = Sprite::Named("ui/button_blue").Page();
  for (const char* piece :
       {"ui/button_blue", "ui/glow", "ui/icon_crystal", "ui/icon_trophy", "ui/plate_frame"}) {
    EXPECT_NE(Sprite::Named(piece).Page(), faces) << piece;
  }
  const int facesLetGo = faces->LetGoes();
  const int menuLetGo = menu->LetGoes();
  kit::LetMenuPageGo();
  EXPECT_NE(faces->LetGoes(), facesLetGo);
  EXPECT_NE(menu->LetGoes(), menuLetGo);
}

// The rims of the plates under the banana count and the power-up bar, and of the clock's fill, are
// drawn at their own size, and the rest of the HUD smaller: on pages of their own, neither page is
// kept at every level.
TEST_F(CampaignHudTest, TheHudsPiecesDrawnAtTheirOwnSizeAreOnAPageApartFromTheRest) {
  const Texture* ownSize = Sprite::Named("ui/plate_wood").Page().get();
  ASSERT_NE(ownSize, nullptr);
  for (const char* piece : {"ui/plate_pill", "ui/fill_green"}) {
    EXPECT_EQ(Sprite::Named(piece).Page().get(), ownSize) << piece;
  }
  for (const char* piece : {"ui/plate_shade", "ui/fill_grey", "ui/icon_banana", "ui/icon_clock",
                            "ui/round_wood", "ui/symbol_pause", "ui/disc"}) {
    EXPECT_NE(Sprite::Named(piece).Page().get(), ownSize) << piece;
  }
}

// A lesson over the first stages draws its speech bubble at its own size over the HUD, which is
// drawn at half of its own or less: on the HUD's page, the bubble had the driver keep that page
// with every level for as long as the lesson showed.
TEST_F(CampaignHudTest, TheLessonsBubbleLeavesTheHudsPageWithItsCoarserLevelsAlone) {
  EnterStage(2);
  Guidemark::Tutorial::Start(13);  // The swing lesson, which speaks in the bubble throughout.
  (void)RunUntil(
      [] {
        Renderer::DrawFrame();
        return false;
      },
      2);
  ASSERT_TRUE(Guidemark::Tutorial::IsPlaying());
  ASSERT_TRUE(Shows("SpeechBubble"));
  std::optional<LevelRange> hud;
  for (const HeldPage& held : Renderer::HeldPages(1)) {
    if (held.Page.lock() == Sprite::Named("ui/symbol_pause").Page()) hud = held.Levels;
  }
  ASSERT_TRUE(hud);
  EXPECT_GE(hud->Finest, 1);
}

// A stage draws its spears' shafts and heads, the rocks' bristling edges and the jet's nozzle at
// half their size, its spike and thorn fills and its spears' sockets at their own, and the jet's
// flames at every size as they flare. Looked at one by one, a Volcano's and a Temple's hazards
// leave the pages of those drawn at half their size with their halved level and coarser: on one
// page with the others, the first spear or jet in view had the driver keep it with every level.
TEST_F(CampaignHudTest, AStagesHazardsLeaveThePageOfThoseDrawnAtHalfTheirSizeAtItsHalvedLevel) {
  Screen::SetWindow({1280, 720});
  std::set<TexturePtr> halved;
  for (const char* piece :
       {"hazards/spear_shaft", "hazards/spear_head", "hazards/nozzle", "hazards/thorns_edge"}) {
    ASSERT_NE(Sprite::Named(piece).Page(), nullptr) << piece;
    halved.insert(Sprite::Named(piece).Page());
  }
  for (const uint8_t stage : {25, 49}) {
    ASSERT_NO_FATAL_FAILURE(EnterStageOnItsOwnLaunch(stage));
    RunSeconds(1);
    FollowCamera& camera = *Scene().PlayerCamera;
    camera.Target = {};
    std::vector<Vec2> hazards;
    for (const Object* root : Object::Roots()) {
      for (const Hazard* hazard : root->FindAllInChildren<Hazard>()) {
        hazards.push_back(hazard->Host().Position());
      }
    }
    ASSERT_FALSE(hazards.empty()) << int{stage};
    int finest = -1;
    for (const Vec2& place : hazards) {
      camera.MoveInstantlyTo(place);
      (void)RunUntil(
          [&] {
            Renderer::DrawFrame();
            for (const HeldPage& held : Renderer::HeldPages(1)) {
              if (halved.contains(held.Page.lock())) {
                finest = finest < 0 ? held.Levels.Finest : std::min(finest, held.Levels.Finest);
              }
            }
            return false;
          },
          2);
    }
    EXPECT_GE(finest, 1) << int{stage};
  }
}

// A stage draws the sign at its start at half its size, where it draws its rocks' fill at its own
// size and what drifts through it at many sizes. On one page with those, the sign had each stage
// keep its texels with every level from the start; apart, its page keeps its halved level alone,
// in every episode.
TEST_F(CampaignHudTest, AStagesSignLeavesItsPageWithItsHalvedLevelAlone) {
  Screen::SetWindow({1280, 720});
  const std::pair<uint8_t, const char*> stages[] = {
      {2, "river"}, {13, "swamp"}, {25, "volcano"}, {37, "horror"}, {49, "temple"}};
  for (const auto& [stage, episode] : stages) {
    ASSERT_NO_FATAL_FAILURE(EnterStageOnItsOwnLaunch(stage));
    const TexturePtr sign = Sprite::Named(fmt::format("{}/sign", episode)).Page();
    std::optional<LevelRange> held;
    // Each frame is drawn, as on a display, from the stage's start with its sign in view.
    (void)RunUntil(
        [&] {
          Renderer::DrawFrame();
          WidenByHeldLevels(held, sign);
          return false;
        },
        2);
    ASSERT_TRUE(held) << episode;
    EXPECT_EQ(held->Finest, 1) << episode;
    EXPECT_EQ(held->Coarsest, 1) << episode;
  }
}

// Most stages have deadly rocks of one kind, thorns or spikes, and one or two kinds of the other
// hazards. Swept from end to end, such a stage reads the pages of what it has and none of the pages
// of what it has not: with the other kind's fill on its fill's page, it read both, and the first
// rock's edge in view read the pieces of every kind that are drawn at half their size.
TEST_F(CampaignHudTest, AStageReadsNoPageOfTheHazardsThatItHasNot) {
  Screen::SetWindow({1280, 720});
  for (const char* fill : {"hazards/spikes", "hazards/thorns"}) {
    const Texture* page = Sprite::Named(fill).Page().get();
    // Its rocks' relief draws the shading strip from the fill's page.
    EXPECT_EQ(Sprite::Named("scenery/falloff").OnPage(page).Page().get(), page) << fill;
  }
  struct Case {
    uint8_t Stage;
    std::vector<const char*> Has;
    std::vector<const char*> HasNot;
  };
  const Case cases[] = {
      {13,
       {"hazards/thorns", "hazards/ball", "hazards/thorns_edge"},
       {"hazards/spikes", "hazards/nozzle", "hazards/roost_bat", "hazards/spear_head",
        "hazards/jaw_upper"}},
      {25,
       {"hazards/thorns", "hazards/nozzle", "hazards/thorns_edge"},
       {"hazards/spikes", "hazards/ball", "hazards/roost_bat", "hazards/spear_head",
        "hazards/jaw_upper"}},
      {41,
       {"hazards/spikes", "hazards/roost_bat", "hazards/spikes_edge"},
       {"hazards/thorns", "hazards/ball", "hazards/nozzle", "hazards/spear_head",
        "hazards/jaw_upper"}},
      {49,
       {"hazards/thorns", "hazards/spear_head", "hazards/thorns_edge"},
       {"hazards/spikes", "hazards/ball", "hazards/nozzle", "hazards/roost_bat",
        "hazards/jaw_upper"}},
  };
  for (const Case& test : cases) {
    ASSERT_NO_FATAL_FAILURE(EnterStageOnItsOwnLaunch(test.Stage));
    RunSeconds(1);
    std::optional<Rect> stage;
    for (const Object* root : Object::Roots()) {
      for (const RockRelief* rock : root->FindAllInChildren<RockRelief>()) {
        if (const std::optional<Rect> bounds = rock->Bounds()) {
          stage = stage ? stage->Union(*bounds) : *bounds;
        }
      }
    }
    ASSERT_TRUE(stage) << int{test.Stage};
    FollowCamera& camera = *Scene().PlayerCamera;
    camera.Target = {};
    std::set<const Texture*> read;
    // Less than the view's width a step, so that every piece of the stage comes into view.
    constexpr float Step = 12;
    for (float x = stage->Min.x; x < stage->Max.x + Step; x += Step) {
      camera.MoveInstantlyTo({x, 0.5f});
      (void)RunUntil(
          [&] {
            Renderer::DrawFrame();
            for (const HeldPage& held : Renderer::HeldPages(1)) read.insert(held.Page.lock().get());
            return false;
          },
          0.5f);
    }
    for (const char* piece : test.Has) {
      EXPECT_TRUE(read.contains(Sprite::Named(piece).Page().get()))
          << int{test.Stage} << " " << piece;
    }
    for (const char* piece : test.HasNot) {
      EXPECT_FALSE(read.contains(Sprite::Named(piece).Page().get()))
          << int{test.Stage} << " " << piece;
    }
  }
}

}  // namespace
}  // namespace zubo
