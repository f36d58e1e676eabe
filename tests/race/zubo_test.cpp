/*
 * Drives the launched main scene and checks two events of ZuBo: a game type is reported only when
 * it really changes, and a focus change carries the seconds spent away.
 */
#include "engine/scene/frame_loop.h"
#include "race/campaign/campaign_controller.h"
#include "support/main_scene_test.h"

namespace zubo {
namespace {

using testing::ElementsAre;
using testing::Pair;
using RootTest = MainSceneTest;

TEST_F(RootTest, AChangeOfGameTypeSwapsTheMatchControllerOnce) {
  Launch();
  std::vector<GameType> changes;
  ZuBo::GameTypeChanged.Subscribe(Forever, [&](GameType type) { changes.push_back(type); });

  Scene().ChangeGameType(GameType::Campaign);
  // The handle outlives the controller it points to. It still holds after the repeated request, so
  // nothing was rebuilt, and turns false once the type is None.
  const Handle<GameController> campaign = Scene().GameController();
  Scene().ChangeGameType(GameType::Campaign);
  EXPECT_TRUE(campaign);
  Scene().ChangeGameType(GameType::None);
  EXPECT_FALSE(campaign);
  EXPECT_THAT(changes, ElementsAre(GameType::Campaign, GameType::None));
}

TEST_F(RootTest, ReportsTheTimeAwayAndNoneBeforeTheFirstLoss) {
  Launch();
  std::vector<std::pair<bool, float>> reports;
  ZuBo::GameFocusChanged.Subscribe(
      Forever, [&](bool focus, float away) { reports.emplace_back(focus, away); });

  FrameLoop::SetFocus(true);
  FrameLoop::SetFocus(false);
  _clock.Advance(10s);
  FrameLoop::SetFocus(true);
  // The first gain follows no loss and reports 0; the second follows 10 s away.
  EXPECT_THAT(reports, ElementsAre(Pair(true, 0), Pair(false, 0), Pair(true, 10)));
}

}  // namespace
}  // namespace zubo
