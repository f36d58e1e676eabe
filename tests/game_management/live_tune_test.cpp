/*
 * Feeds the tuner a chosen frame rate by advancing the test clock frame by frame, then checks the
 * resolution it settles on. Relaunch writes the settings, restarts the client and sets the window
 * before it launches; RunAt or SnapshotAt then supplies the frames that are measured.
 */
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/frame_loop.h"
#include "game_management/live_tune/tol_gm_live_tune.h"
#include "game_management_test.h"

namespace TollikGM {
namespace {

constexpr PixelSize Native{1920, 1080};

class LiveTuneTest : public GameManagementTest {
 protected:
  // The extra settings follow the closing brace of gameSettings, so a text that is not empty must
  // begin with a comma.
  void Relaunch(std::string_view moreSettings = "") {
    Configure(fmt::format(R"({{"gameSettings": {{"liveTuneEnabled": true}}{}}})", moreSettings));
    RestartClient();
    Screen::SetWindow(Native);
    Launch();
  }

  // Every hundredth frame is a hitch, which the sampling must see through.
  void RunAt(double fps, double seconds) {
    for (int frame = 1; frame <= fps * seconds; ++frame) {
      _clock.Advance(TimeSpan::FromSeconds(frame % 100 == 50 ? 0.25 : 1 / fps));
      FrameLoop::RunFrame();
    }
  }

  void SnapshotAt(double fps) {
    TolGm::LiveTune().TakeSnapshot(1, true);
    RunAt(fps, 2);
  }
};

TEST_F(LiveTuneTest, AQuickTuneLowersTheRenderResolutionOfASlowDevice) {
  // A rate of 46 keeps the native size and 44 does not. The height falls from 1080 to 960, 840 and
  // 720, and even 2 frames a second stop at 540, half of native. Vertical sync goes off along with
  // the native size.
  const std::pair<double, PixelSize> cases[] = {
      {46, Native}, {44, {1707, 960}}, {31, {1493, 840}}, {20, {1280, 720}}, {2, {960, 540}}};
  for (const auto& [fps, resolution] : cases) {
    Relaunch();
    RunAt(fps, 20);
    EXPECT_EQ(Screen::Resolution(), resolution) << fps;
    EXPECT_EQ(Renderer::Capture().Size(), resolution) << "the frame is drawn at that size";
    EXPECT_EQ(Screen::VerticalSync(), resolution == Native);
  }
  EXPECT_FALSE(Preferences::HasKey("qualitySetting"));
}

TEST_F(LiveTuneTest, AStoredSettingComesBeforeTheServicesAndTheSwitchBeforeBoth) {
  Relaunch(R"(, "qualitySetting": "4")");
  std::vector<PixelSize> announced;
  TolGmControllerBase::ResolutionChanged.Subscribe(
      Forever, [&announced](int width, int height) { announced.emplace_back(width, height); });
  RunAt(60, 5);
  EXPECT_THAT(announced, ElementsAre(PixelSize(1280, 720)));

  // The stored 0 gives 540 lines although the service says 4, which gave 720 above. With the
  // switch off neither applies, even at 10 frames a second, and the switch outlasts the restart.
  Preferences::SetInt("qualitySetting", 0);
  Relaunch(R"(, "qualitySetting": 4)");
  RunAt(60, 1);
  EXPECT_EQ(Screen::Resolution(), PixelSize(960, 540));

  TolGm::LiveTune().SetLiveTuneEnabled(false);
  Relaunch(R"(, "qualitySetting": 4)");
  RunAt(10, 5);
  EXPECT_EQ(Screen::Resolution(), Native);
}

TEST_F(LiveTuneTest, SnapshotsWalkToASettingThatIsStoredAndReportedOnce) {
  Relaunch(R"(, "qualitySetting": 9)");
  RunAt(60, 1);
  std::vector<std::tuple<int, int, LiveTuneSource>> results;
  TolGm::LiveTune().TuningCompleted.Subscribe(
      Forever, [&results](int setting, int fps, LiveTuneSource source) {
        results.emplace_back(setting, fps, source);
      });

  SnapshotAt(32.5);
  EXPECT_EQ(Screen::Height(), 1020) << "one snapshot is nothing to compare";
  SnapshotAt(42.5);
  EXPECT_EQ(Screen::Height(), 900) << "better, so on to the computed setting";
  SnapshotAt(36.5);
  EXPECT_EQ(Screen::Height(), 900) << "worse, so back to the best that was recorded";

  EXPECT_THAT(results, ElementsAre(std::tuple(7, 36, LiveTuneSource::Runtime)));
  EXPECT_EQ(Preferences::GetInt("qualitySetting"), 7);
  EXPECT_EQ(Screen::TargetFrameRate(), 36);
  // The report pairs the rates of the first and the last snapshot, 32 and 36, and leaves out the
  // 42 between them.
  EXPECT_THAT(Reports("/performance"),
              ElementsAre(fmt::format(
                  "deviceModel={}&deviceOs={}&qualitySetting=7&initialFps=32&finalFps=36",
                  TolGm::Config().DeviceModel, TolGm::Config().DeviceOs)));
}

}  // namespace
}  // namespace TollikGM
