/*
 * Presses, moves and lifts fingers through Input, runs frames, and reads what the racer's rope and
 * body did. The fixture first gives ZuBo a match whose status is Running, and both tests start
 * from that.
 */
#include "engine/device/input.h"

#include "engine/render/screen.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/zubo.h"
#include "simulation/swing_fixture.h"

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
  // From x 600 the finger goes to 581, then to 580: 19 pixels must not set the body moving left,
  // 20 must.
  for (const float offset : {-19.f, -20.f}) {
    Launch({0, 0}, {});
    Input::Press(Middle);
    RunFrames(3);
    // Speed gained in the three frames before the drag is cleared, so that it is not taken for the
    // drag's.
    Body().Velocity = {};
    Input::Move(Middle + Vec2(offset, 0));
    RunSeconds(0.5);
    EXPECT_EQ(Body().Velocity.x < 0, offset == -20) << offset;
    Input::Release();
  }
}

}  // namespace
}  // namespace zubo
