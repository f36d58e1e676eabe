// The stand-in's ads cover the screen at every shape, and can be closed only when the ad allows.
#include "engine/render/screen.h"
#include "stand_ins/ads/ad_mediation_stand_in.h"
#include "support/ui_test.h"

namespace zubo {
namespace {

// One window size to run the test at. The name becomes part of the screenshot names and selects
// the test's suffix.
struct Shape {
  std::string_view Name;
  engine::PixelSize Size;
};

class AdPlaceholderTest : public engine::UiTest, public testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    // Comes before the base set-up, so that the interface is built at this size.
    engine::Screen::SetWindow(GetParam().Size);
    UiTest::SetUp();
  }
  std::string Picture(std::string_view what) {
    return fmt::format("ad_placeholder_{}_{}", what, GetParam().Name);
  }
};

TEST_P(AdPlaceholderTest, ShowsEachAdAndItsCloseButtonInTime) {
  auto& ads = Root().AddChild("Ads").Add<AdMediationStandIn>();
  ads.Init("key", platform::AdUnitKind::RewardedVideo);
  ads.LoadInterstitial();
  RunSeconds(0.5);

  ads.ShowInterstitial();
  RunSeconds(1.5);
  EXPECT_TRUE(ads.IsShowing());
  EXPECT_FALSE(Shows("CloseButton"));
  Screenshot(Picture("interstitial"));
  // Added to the 1.5 seconds already shown, this takes the ad past its full length, when the
  // button must be there and within reach.
  RunSeconds(AdMediationStandIn::InterstitialSeconds);
  EXPECT_TRUE(CanTap("CloseButton"));
  Screenshot(Picture("interstitial_closable"));
  Tap("CloseButton");
  RunSeconds(0.5);
  EXPECT_FALSE(ads.IsShowing());

  // Shown on the same component that has just closed the interstitial, so nothing of the first ad,
  // its button included, may remain.
  ads.ShowRewardedVideo();
  RunSeconds(1.5);
  EXPECT_FALSE(Shows("CloseButton"));
  Screenshot(Picture("rewarded"));
  RunSeconds(AdMediationStandIn::RewardedVideoClosableAfter);
  EXPECT_TRUE(CanTap("CloseButton")) << "a video may be closed early, for nothing";
  Screenshot(Picture("rewarded_closable"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, AdPlaceholderTest,
                         testing::Values(Shape{"4x3", {1440, 1080}}, Shape{"16x9", {1920, 1080}},
                                         Shape{"21x9", {2520, 1080}}),
                         [](const auto& info) {
                           // The last branch takes every name but the first two. A fourth shape
                           // needs a branch of its own, because GoogleTest rejects duplicate test
                           // names.
                           const std::string name(info.param.Name);
                           return name == "4x3"    ? "FourByThree"
                                  : name == "16x9" ? "SixteenByNine"
                                                   : "TwentyOneByNine";
                         });

}  // namespace
}  // namespace zubo
