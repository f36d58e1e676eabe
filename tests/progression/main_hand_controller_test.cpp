/*
 * Plays campaign stages with taps on the left and right of the screen and reads from the log
 * whether MainHandController has set the main hand to the right.
 */
#include "progression/main_hand_controller.h"

#include "engine/device/input.h"
#include "engine/render/screen.h"
#include "race/campaign/campaign_level_controller.h"
#include "server_client/client.h"
#include "support/cached_account.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

using MainHandTest = EngineTest;

TEST_F(MainHandTest, TheMainHandTurnsRightOnlyAfterAClearMajorityInTheFourthStage) {
  struct Case {
    int Stage;
    int Left;
    int Right;
    bool Switches;
  };
  QenLog::IsDebugModeOn = true;
  Client::Create();
  CachedAccount().IsLeftHanded = true;
  for (uint8_t level = 1; level <= 4; ++level) CachedAccount().CampaignProgresses[level] = {};
  Object::Create("Hand").Add<MainHandController>();
  RunFrames();

  // The share of right taps decides, not the lead: 12 against 10 is too few, 13 against 10 is
  // enough, and so is 1 against 0. No taps change nothing, nor does the third stage.
  for (const Case& test : {Case{4, 10, 12, false}, Case{4, 0, 0, false}, Case{3, 0, 5, false},
                           Case{4, 10, 13, true}, Case{4, 0, 1, true}}) {
    CampaignLevelController::LevelStarted.Raise(EpisodeType::River, test.Stage);
    for (int tap = 0; tap < test.Left + test.Right; ++tap) {
      // A quarter of the screen's width counts as left and three quarters as right.
      Input::Press(Screen::Size() * (tap < test.Left ? 0.25f : 0.75f));
      Input::Release();
      RunFrames(3);
    }
    // Drops what was logged earlier, so that only the completed level is judged.
    TakeLog(LogChannel::Plain);
    CampaignLevelController::LevelCompleted.Raise(EpisodeType::River, test.Stage,
                                                  LevelResults::Succeeded, 0);
    const std::string log = testing::PrintToString(TakeLog(LogChannel::Plain));
    EXPECT_EQ(log.find("Main Hand is set to <Right>") != std::string::npos, test.Switches)
        << test.Right;
  }
}

}  // namespace
}  // namespace zubo
