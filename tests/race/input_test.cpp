#include "engine/device/input.h"

#include "engine/render/screen.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/character/main_hand_controller.h"
#include "race/swing_fixture.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "support/cached_account.h"

namespace zubo {
namespace {

constexpr Vec2 Middle{600, 300};

class InputTest : public SwingFixture {
 protected:
  InputTest() {
    // A controller that is never active has its status and nothing else.
    _game = Object::CreateInactive("Match").Add<CampaignController>();
    _game->SetStatus(GameController::GameStatus::Running);
    Object::Create("Root").Add<ZuBo>().CampaignController = _game;
  }

  Handle<CampaignController> _game;
};

TEST_F(InputTest, TheFirstFingerHoldsTheRopeFromTheNextFrameUntilItLifts) {
  Input::Press(Middle, 1);
  RunFrames();
  EXPECT_FALSE(_racer->IsOnRope());
  Input::Release(1);
  RunFrames(2);

  Input::Press(Middle);
  RunFrames();
  EXPECT_TRUE(Rope().IsConnected());
  RunSeconds(0.5);
  EXPECT_TRUE(_racer->IsOnRope());
  Input::Release();
  RunFrames();
  EXPECT_FALSE(Rope().IsConnected());
}

TEST_F(InputTest, ADragCountsFromTwentyPixels) {
  for (const float offset : {-19.f, -20.f}) {
    Launch({0, 0}, {});
    Input::Press(Middle);
    RunFrames(3);
    Body().Velocity = {};
    Input::Move(Middle + Vec2(offset, 0));
    RunSeconds(0.5);
    EXPECT_EQ(Body().Velocity.x < 0, offset == -20) << offset;
    Input::Release();
  }
}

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

  for (const Case& test : {Case{4, 10, 12, false}, Case{4, 0, 0, false}, Case{3, 0, 5, false},
                           Case{4, 10, 13, true}, Case{4, 0, 1, true}}) {
    CampaignLevelController::LevelStarted.Raise(EpisodeType::River, test.Stage);
    for (int tap = 0; tap < test.Left + test.Right; ++tap) {
      Input::Press(Screen::Size() * (tap < test.Left ? 0.25f : 0.75f));
      Input::Release();
      RunFrames(3);
    }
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
