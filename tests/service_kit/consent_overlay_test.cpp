/*
 * Opens the consent overlay at three window shapes and plays one visit through it: the text, the
 * policy link, then OK. The fixture sizes the window, and Open builds the overlay, switches it on
 * and lets half a second pass. The steps share one overlay and must keep their order, since
 * tapping OK closes it.
 */
#include "service_kit/templates/ad/consent_overlay.h"

#include "engine/device/device.h"
#include "engine/render/screen.h"
#include "support/ui_test.h"

namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays {
namespace {

struct Shape {
  // Goes into the screenshot's name, as in consent_overlay_4x3, so that the shapes keep separate
  // pictures.
  std::string_view Name;
  engine::PixelSize Size;
};

class ConsentOverlayTest : public engine::UiTest, public testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    // The window has to take its shape before the base sets up, so that the set-up already runs at
    // the tested size.
    engine::Screen::SetWindow(GetParam().Size);
    UiTest::SetUp();
  }
  ConsentOverlay& Open() {
    ConsentOverlay& overlay = ConsentOverlay::Build(Root());
    overlay.Host().SetActive(true);
    RunSeconds(0.5);
    return overlay;
  }
};

TEST_P(ConsentOverlayTest, ShowsThePolicyLinkAndClosesAfterOk) {
  ConsentOverlay& overlay = Open();
  const std::string policy = overlay.SelectedPrivacyPolicyLink();
  EXPECT_EQ(policy, overlay._iosPrivacyPolicyLink);
  EXPECT_EQ(TextOf("ConsentOverlay/Frame/Body/Content/Description"),
            "Your privacy is our concern.\nWe intend to provide transparency and ensure user "
            "privacy. Please learn more about how we process the data that can be obtained about "
            "you or your device. \nBy continuing you confirm that you acknowledge and accept our "
            "privacy policy.");
  Screenshot(fmt::format("consent_overlay_{}", GetParam().Name));
  EXPECT_TRUE(CanTap("OkButton"));

  std::vector<std::string> opened;
  engine::Device::UrlOpened.Subscribe(Forever,
                                      [&](const std::string& url) { opened.push_back(url); });
  // A tap on the description as a whole opens nothing, so the address recorded further down can
  // come only from the tap on the link.
  Tap("ConsentOverlay/Frame/Body/Content/Description");
  EXPECT_TRUE(opened.empty());

  // The words "privacy policy" are the link.
  engine::ui::Label& text =
      *Find("ConsentOverlay/Frame/Body/Content/Description").Find<engine::ui::Label>();
  const auto glyphs = text.Glyphs().Glyphs();
  // Glyphs outside a link have a negative Link, so this finds the first glyph of the link.
  const auto link = std::ranges::find_if(glyphs, [](const auto& glyph) { return glyph.Link >= 0; });
  ASSERT_NE(link, glyphs.end());
  // Aims inside the words and not at their edge: with an advance of 20 and a size of 40, the
  // offset is (40, 12).
  const Vec2 onTheWords = link->Position + Vec2(link->Advance * 2, link->Size * 0.3f);
  _robot.TapAt(text.Host().LocalToWorld(onTheWords));
  EXPECT_THAT(opened, testing::ElementsAre(policy));

  int closings = 0;
  overlay.ConsentOverlayClosed.Subscribe(Forever, [&] { ++closings; });
  Tap("OkButton");
  // The closing is reported between 0.1 and 0.3 seconds after the tap, and once only.
  RunSeconds(0.1);
  EXPECT_EQ(closings, 0);
  RunSeconds(0.2);
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(overlay.Host().IsActiveSelf());
  EXPECT_NEAR(overlay.Host().LocalScale().x, ConsentOverlay::ClosedScale, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ConsentOverlayTest,
                         testing::Values(Shape{"4x3", {1440, 1080}}, Shape{"16x9", {1920, 1080}},
                                         Shape{"21x9", {2520, 1080}}),
                         [](const auto& info) {
                           // Whatever is neither 4x3 nor 16x9 gets the last name. A fourth shape
                           // needs a branch of its own, since GoogleTest demands unique names.
                           return std::string(info.param.Name) == "4x3"    ? "FourByThree"
                                  : std::string(info.param.Name) == "16x9" ? "SixteenByNine"
                                                                           : "TwentyOneByNine";
                         });

}  // namespace
}  // namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays
