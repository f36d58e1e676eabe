// The real main scene, with the ways onto the campaign's map and into a stage.
#pragma once

#include "ui/menus_fixture.h"
#include "ui_framework/params/panel_params.h"

namespace zubo {

class CampaignScreensTest : public MenusTest {
 protected:
  // Each stage up to it gets one star.
  void UnlockUpTo(uint8_t level) {
    Client::Game()->UpdateCampaignProgresses(level);
    RunSeconds(1);
  }

  void OpenMap(bool goToNextStage = false) {
    Nav::Panel()->ChangePanel(CampaignMapPanelParams(goToNextStage));
    RunSeconds(1.5f);
  }

  void EnterStage(uint8_t level) {
    UnlockUpTo(level);
    OpenMap();
    Tap(fmt::format("Stage{}Button", level));
    ASSERT_TRUE(RunUntilShown("CampaignGamePanel"));
    RunSeconds(1);
  }

  // On a launch of its own, so that nothing of the stages before stands beside it; the map opens
  // by the stage.
  void EnterStageOnItsOwnLaunch(uint8_t level) {
    UnlockUpTo(level + 1);
    RestartClient();
    Launch();
    OpenMap();
    Tap(fmt::format("Stage{}Button", level));
    ASSERT_TRUE(RunUntilShown("CampaignGamePanel"));
  }

  void PressBackKey() {
    _robot.PressKey(Key::Escape);
    RunSeconds(1.5f);
  }
};

}  // namespace zubo
