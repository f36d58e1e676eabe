/*
 * Checks how overlays open, animate and close, and that a second one is refused while the first is
 * open. The fixture registers two overlays and records their Opened and Closed events as text. The
 * tests advance the clock in small steps to look at an overlay in the middle of its animation.
 */
#include "service_kit/kit_navigation_test.h"

namespace TollikNavigation {
namespace {

using testing::ElementsAre;

struct LoadingView : OverlayView {};
struct NoInternetView : OverlayView {};

class OverlaysTest : public WithKitNavigation<> {
 protected:
  OverlaysTest() {
    Define<LoadingView>(_overlays, "LoadingOverlay");
    Define<NoInternetView>(_overlays, "NoInternetOverlay");
    for (const char* event : {"Opened", "Closed"}) {
      // Compared as text, because comparing two plain character pointers would compare addresses.
      auto& source = std::string_view(event) == "Opened" ? _overlays.Opened : _overlays.Closed;
      source.Subscribe(engine::Forever, [this, event](const std::string& key) {
        _events.push_back(fmt::format("{} {}", event, key));
      });
    }
    RunFrames();
  }
  std::shared_ptr<OverlayParams> Params(const char* key, bool isAnimated) {
    return std::make_shared<OverlayParams>(key, false, true, isAnimated);
  }

  std::vector<std::string> _events;
};

TEST_F(OverlaysTest, AnOverlayScalesInAndOutUnlessToldNotTo) {
  _overlays.Open("LoadingOverlay");
  EXPECT_EQ(Find("LoadingOverlay").LocalScale(), Vec2(0.3f));
  // The close button works only once the overlay has opened.
  _overlays.CloseButtonClicked();
  EXPECT_FALSE(Shows("CloseButton"));
  // The opening is reported between 0.29 and 0.34 seconds after the call.
  RunSeconds(0.29);
  EXPECT_TRUE(_events.empty());
  RunSeconds(0.05);
  EXPECT_THAT(_events, ElementsAre("Opened LoadingOverlay"));
  Tap("CloseButton");
  // The overlay is still shown 0.1 seconds after the tap and gone by 0.2, so closing is quicker
  // than opening.
  RunSeconds(0.1);
  EXPECT_TRUE(Shows("LoadingOverlay"));
  RunSeconds(0.1);
  EXPECT_FALSE(Shows("LoadingOverlay") || _overlays.ActiveView());
  EXPECT_EQ(_overlays.PreviousOverlayView, _overlays.GetOverlayView("LoadingOverlay"));

  _overlays.Open(Params("NoInternetOverlay", false));
  // Without the animation, Opened is raised within the Open call itself; no time passes between
  // the two lines.
  EXPECT_THAT(_events, ElementsAre("Opened LoadingOverlay", "Closed LoadingOverlay",
                                   "Opened NoInternetOverlay"));
  _overlays.Close();
  EXPECT_FALSE(Shows("NoInternetOverlay"));
  EXPECT_EQ(_events.back(), "Closed NoInternetOverlay");
}

TEST_F(OverlaysTest, OnlyOneOverlayOpensByItsKey) {
  _overlays.Open("LoadingOverlay");
  // The refusal holds even while the first overlay is still scaling in, and leaves that one
  // active.
  EXPECT_EQ(_overlays.Open("NoInternetOverlay"), nullptr);
  EXPECT_TRUE(_overlays.CompareActiveContentType("LoadingOverlay"));
  EXPECT_ANY_THROW(_overlays.GetOverlayView("Nowhere"));

  // Twice asked to close, an overlay reports it once.
  RunSeconds(1);
  _overlays.Close();
  RunSeconds(0.1);
  // This call arrives while the first closing is still running, and must not lead to a second
  // Closed.
  _overlays.Close();
  RunSeconds(1);
  EXPECT_THAT(_events, ElementsAre("Opened LoadingOverlay", "Closed LoadingOverlay"));
}

}  // namespace
}  // namespace TollikNavigation
