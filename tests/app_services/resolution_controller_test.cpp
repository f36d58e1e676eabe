/*
 * Drives the resolution controller through races at a set frame rate and checks what it does to
 * the screen's height, the drag scale and the stored multiplier. Switching from the menu panel to
 * the game panel and back is what marks a race. The outcome lasts in the preferences, so one
 * race's result bears on the next.
 */
#include "app_services/resolution_controller.h"

#include "engine/render/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/storage/preferences.h"
#include "race/character/input_controller.h"
#include "support/navigation_test.h"
#include "ui/kit/kit.h"

namespace zubo {
namespace {

using enum ContentType;

class ResolutionTest : public NavigationTest {
 protected:
  ResolutionTest() {
    // A height of 1000 makes the results easy to read: a reduction by 13 per cent gives 870.
    Screen::SetWindow({1600, 1000});
    for (const ContentType key : {MainMenuPanel, CampaignGamePanel}) {
      _nav.Panels.Definitions.Add(key, kit::AddScreen<PanelView>(_nav.Panels, NameOf(key)));
    }
    _nav.Panels.Open(MainMenuPanel, PanelTransitionType::None);
  }

  void Start() {
    _sceneRoot.Add<ResolutionController>();
    RunSeconds(1);
  }
  // Advances the clock by one frame's time before each frame, so Race(30, 3) runs 90 frames that
  // each seem to last a thirtieth of a second.
  void Race(double fps, double seconds = 20) {
    _nav.Panels.ChangePanel(CampaignGamePanel, PanelTransitionType::None);
    for (int frame = 0; frame < fps * seconds; ++frame) {
      _clock.Advance(TimeSpan::FromSeconds(1 / fps));
      FrameLoop::RunFrame();
    }
    _nav.Panels.ChangePanel(MainMenuPanel, PanelTransitionType::None);
    RunSeconds(1);
    EXPECT_TRUE(Shows("MainMenuPanel"));
  }
  // The fallback of -1 means that no verdict was stored, which differs from the stored 0 of an
  // undone reduction.
  static float Stored() { return Preferences::GetFloat("ResolutionMultiplier", -1); }
};

TEST_F(ResolutionTest, AFastDeviceKeepsItsResolutionButAShortRaceProvesNothing) {
  Start();
  Race(30, 3);
  EXPECT_EQ(Stored(), -1);
  Race(60);
  EXPECT_EQ(Stored(), 100);
  EXPECT_EQ(Screen::Height(), 1000);
}

TEST_F(ResolutionTest, AReductionThatDidNotHelpIsUndoneForGood) {
  Start();
  Race(47.8);
  EXPECT_EQ(Screen::Height(), 870);
  EXPECT_FLOAT_EQ(ResolutionController::Multiplier, 1.13f);
  EXPECT_FLOAT_EQ(InputController::VerticalDragScale, 1.13f);
  // The rate rose only from 47.8 to 49, so the full height returns and 0 is stored.
  Race(49);
  EXPECT_EQ(Screen::Height(), 1000);
  EXPECT_FLOAT_EQ(InputController::VerticalDragScale, 1);
  EXPECT_EQ(Stored(), 0);
}

TEST_F(ResolutionTest, AStoredReductionAppliesAtStartUpToItsLimit) {
  Preferences::SetFloat("ResolutionMultiplier", 57.3f);
  Start();
  // Taken whole, 57.3 per cent would leave 427 lines; the limit keeps 600.
  EXPECT_EQ(Screen::Height(), 600);
}

}  // namespace
}  // namespace zubo
