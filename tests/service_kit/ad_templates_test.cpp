/*
 * Drives the ad UI by raising the ad controller's static events, or calling AdUiController's
 * handlers directly, and then reads which overlay the kit's navigation has open. The first fixture
 * registers a bare loading overlay and the real not-ready overlay, and records overlay events in a
 * list that a test clears before the step it wants to observe. Time moves only through RunFrames
 * and RunSeconds, so an expectation holds for the moment reached so far. The banner backdrop is
 * tested apart, on a plain UI fixture with no navigation.
 */
#include "engine/render/screen.h"
#include "service_kit/ads/tol_ad_controller.h"
#include "service_kit/kit_navigation_test.h"
#include "service_kit/templates/ad/ad_ui_controller.h"
#include "service_kit/templates/ad/ads_not_ready_overlay.h"
#include "service_kit/templates/ad/banner_background_element.h"

namespace Game::TollikTemplates::UI::Ad::Scripts {
namespace {

using Controllers::AdUiController;
using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;
using TollikAds::AdFormat;
using TollikAds::AdUserResult;
using TollikAds::TolAdController;
using Views::Overlays::AdsNotReadyOverlay;

struct LoadingView : TollikNavigation::OverlayView {};

class AdUiControllerTest : public TollikNavigation::WithKitNavigation<> {
 protected:
  // Both overlays are defined before the first frames run, under the keys that the tests later
  // expect to see open.
  AdUiControllerTest() {
    Define<LoadingView>(_overlays, "LoadingOverlay", false);
    _overlays.AddDefinition("AdsNotReadyOverlay", AdsNotReadyOverlay::Build(_overlays.Host()));
    Listen(_overlays, _events);
    RunFrames();
  }
  // With no active view this returns "none", so the tests can compare against a plain string and
  // need no null check of their own.
  std::string Open() const {
    return _overlays.ActiveView() ? _overlays.ActiveView()->ContentType : "none";
  }

  std::vector<std::string> _events;
};

TEST_F(AdUiControllerTest, TheLoadingOverlayStandsUntilTheRewardedVideoEnds) {
  struct Case {
    const char* Name;
    std::function<void()> End;
    std::string Then;
  };
  // Of the four endings only NotAvailable leads to the not-ready overlay. An empty result, an
  // abort and a stopped wait leave nothing open.
  const std::vector<Case> cases{
      {"watched", [] { TolAdController::AdFinished.Raise(AdFormat::RewardedVideo, {}); }, "none"},
      {"aborted",
       [] { TolAdController::AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::Aborted); },
       "none"},
      {"not available",
       [] {
         TolAdController::AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::NotAvailable);
       },
       "AdsNotReadyOverlay"},
      {"stopped waiting", [] { TolAdController::StoppedToWaitForRewardedVideo.Raise(); }, "none"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    AdUiController::OnStartedToWaitForRewardedVideo();
    // A second start before the end is heard once.
    AdUiController::OnStartedToWaitForRewardedVideo();
    RunSeconds(0.5);
    EXPECT_EQ(Open(), "LoadingOverlay");
    // An interstitial's end is not the video's.
    TolAdController::AdFinished.Raise(AdFormat::Interstitial, AdUserResult::NotAvailable);
    RunSeconds(0.5);
    EXPECT_EQ(Open(), "LoadingOverlay");

    // Dropping the opening events here lets the exact list below begin with the closing of the
    // loading overlay, which must come before the not-ready overlay starts to open.
    _events.clear();
    test.End();
    RunSeconds(1);
    EXPECT_EQ(Open(), test.Then);
    if (test.Then != "none") {
      EXPECT_THAT(_events, ElementsAre("Closed LoadingOverlay", "Opening AdsNotReadyOverlay",
                                       "Opened AdsNotReadyOverlay"));
      EXPECT_TRUE(ShowsText("No videos right now"));
      // The overlay is closed by its own button, so the next case starts with nothing open.
      Tap("AdsNotReadyOverlay/Frame/CloseButton");
      RunSeconds(0.5);
      EXPECT_EQ(Open(), "none");
    }
    // The handlers are gone with the end.
    TolAdController::AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::NotAvailable);
    RunSeconds(1);
    EXPECT_EQ(Open(), "none");
  }
}

TEST_F(AdUiControllerTest, InitializeAttachesNothing) {
  AdUiController::Initialize();
  // Raised after Initialize, the event would open the loading overlay if Initialize had subscribed
  // the handler that the test above calls by hand.
  TolAdController::StartedToWaitForRewardedVideo.Raise();
  RunSeconds(1);
  EXPECT_EQ(Open(), "none");
}

TEST_F(AdUiControllerTest, TheNoAdOverlayHoldsAtEveryShape) {
  for (const auto& [name, size] : {std::pair{"4x3", engine::PixelSize{1440, 1080}},
                                   {"16x9", {1920, 1080}},
                                   {"21x9", {2520, 1080}}}) {
    engine::Screen::SetWindow(size);
    _overlays.Open("AdsNotReadyOverlay");
    RunSeconds(0.5);
    const Rect frame = Find("AdsNotReadyOverlay/Frame").Find<engine::ui::Box>()->WorldArea();
    EXPECT_LT(frame.Width(), engine::ui::Canvas::Size().x) << name;
    Screenshot(fmt::format("ads_not_ready_overlay_{}", name));
    _overlays.Close();
    RunSeconds(0.5);
  }
}

class BannerBackgroundTest : public engine::UiTest {};

// The backdrop reaches from the bottom of the screen to the banner's height above the safe area.
TEST_F(BannerBackgroundTest, GrowsByTheUnsafeMarginInCanvasUnits) {
  // The inset is in window pixels, the expected edges in canvas units. At 1080 rows 60 pixels are
  // 60 units; at 2160 rows a unit is two pixels, so 120 pixels are again 60 units and both windows
  // share the same expectations.
  for (const auto& [window, inset] :
       {std::pair{engine::PixelSize{1920, 1080}, 60.0f}, {engine::PixelSize{3840, 2160}, 120.0f}}) {
    engine::Screen::SetWindow(window);
    RunFrames();
    engine::ui::Box& box = engine::ui::AddBox(Root(), "BannerBackground");
    // The box starts with its pivot at the bottom edge; the element is expected to move it to the
    // top edge, y = 1.
    box.SetPivot({0.5f, 0}).SetSize({1000, 150});
    auto& element = box.Host().Add<Views::Elements::BannerBackgroundElement>();
    element.SafeArea = Rect{{0, inset}, engine::Screen::Size()};
    RunFrames();
    const Rect area = box.WorldArea();
    EXPECT_NEAR(area.Min.y, -540, 0.5) << window.x;
    // The canvas spans -540 to 540 vertically, so the top edge lies at -540 + 60 + 150 = -330: the
    // margin plus the box's own height of 150.
    EXPECT_NEAR(area.Max.y, -540 + 60 + 150, 0.5) << window.x;
    EXPECT_NEAR(area.Center().x, 0, 0.5) << window.x;
    EXPECT_EQ(box.Pivot(), Vec2(0.5f, 1));
    // Removed at once, so the second window starts without the first box.
    box.Host().DestroyNow();
  }
}

}  // namespace
}  // namespace Game::TollikTemplates::UI::Ad::Scripts
