/*
 * Runs the kit's shared templates, the loading, no-internet and tracking pre-prompt overlays, the
 * update popup and the button, inside real navigation. Tests raise the static events of the game
 * management layer, or call the UI controller directly, and then look at what is open. Taps take
 * effect with a delay, since the button clicks only after growing back, so the waits after a tap
 * are part of what is tested.
 */
#include "engine/device/device.h"
#include "engine/render/screen.h"
#include "game_management/client/tol_gm_idfa_controller.h"
#include "game_management/tol_gm_controller.h"
#include "game_management/utils/internet_connection_controller.h"
#include "service_kit/kit_navigation_test.h"
#include "service_kit/templates/common/common_ui_controller.h"
#include "service_kit/templates/common/idfa_authorization_overlay.h"
#include "service_kit/templates/common/loading_overlay.h"
#include "service_kit/templates/common/no_internet_overlay.h"
#include "service_kit/templates/common/tol_button.h"
#include "service_kit/templates/common/update_required_popup.h"
#include "service_kit/templates/notice_layout.h"

namespace Game::TollikTemplates::UI::Common::Scripts {
namespace {

using Controllers::CommonUiController;
using engine::Vec2;
using testing::ElementsAre;
using TollikGM::TolGmIDFAController;
using Views::IDFAAuthorizationOverlay;

class CommonTemplatesTest : public TollikNavigation::WithKitNavigation<> {
 protected:
  // The member initializer has already added the dimming when this body runs. The templates are
  // defined before the controller is initialized, so their keys are known by the time an event
  // asks for one of them.
  CommonTemplatesTest() {
    _overlays.AddDefinition("LoadingOverlay", Views::LoadingOverlay::Build(_overlays.Host()));
    _overlays.AddDefinition("NoInternetOverlay", Views::NoInternetOverlay::Build(_overlays.Host()));
    _overlays.AddDefinition("IDFAAuthorizationOverlay",
                            IDFAAuthorizationOverlay::Build(_overlays.Host()));
    _popups.AddDefinition("UpdateRequiredPopup", Views::UpdateRequiredPopup::Build(_popups.Host()));
    _dimming.Host().SetActive(true);
    CommonUiController::Initialize();
    RunFrames();
  }
  std::string OpenOverlay() const {
    return _overlays.ActiveView() ? _overlays.ActiveView()->ContentType : "none";
  }
  // Goes through the static event, so it also proves that Initialize subscribed the controller.
  // The half second lets the overlay finish opening.
  void RequestPrePrompt(bool atStart, bool isInitial) {
    TolGmIDFAController::IDFACustomUiAuthorizationInitiated.Raise(atStart, isInitial);
    RunSeconds(0.5);
  }
  // The counter is static and stored outside the overlay, so it keeps rising over several openings
  // within a test.
  static int ShowCount() { return IDFAAuthorizationOverlay::TotalShowCount.Get(); }

  TollikNavigation::BlackenManager& _dimming = AddDimming();
};

TEST_F(CommonTemplatesTest, EachTemplateHoldsAtEveryShape) {
  for (const auto& [name, size] : {std::pair{"4x3", engine::PixelSize{1440, 1080}},
                                   {"16x9", {1920, 1080}},
                                   {"21x9", {2520, 1080}}}) {
    engine::Screen::SetWindow(size);
    for (const char* overlay : {"LoadingOverlay", "NoInternetOverlay"}) {
      _overlays.Open(overlay);
      RunSeconds(0.5);
      Screenshot(fmt::format("kit_{}_{}", overlay, name));
      _overlays.Close();
      RunSeconds(0.5);
    }
    RequestPrePrompt(true, true);
    EXPECT_TRUE(CanTap("AllowButton") && CanTap("LaterButton")) << name;
    EXPECT_TRUE(ShowsText("97% of users want to see tailored ads.")) << name;
    Screenshot(fmt::format("kit_pre_prompt_{}", name));
    Tap("LaterButton");
    // Covers the button's 0.2 s and the overlay's 0.2 s of shrinking, so the update popup is not
    // opened over a closing pre-prompt.
    RunSeconds(0.8);

    TollikGM::TolGmControllerBase::UpdateRequired.Raise();
    RunSeconds(0.5);
    EXPECT_TRUE(CanTap("UpdateButton")) << name;
    Screenshot(fmt::format("kit_update_required_{}", name));
    _popups.Close();
    RunSeconds(0.5);
  }
}

TEST_F(CommonTemplatesTest, TheUpdateButtonLeadsToTheStore) {
  std::vector<std::string> opened;
  engine::Device::UrlOpened.Subscribe(engine::Forever,
                                      [&](const std::string& url) { opened.push_back(url); });
  CommonUiController::OnUpdateRequired();
  RunSeconds(0.5);
  Tap("UpdateButton");
  // Directly after the tap the click has not happened yet; it follows 0.2 s later, within the 0.3
  // s below.
  EXPECT_TRUE(opened.empty());
  RunSeconds(0.3);
  ASSERT_EQ(opened.size(), 1u);
  // Only the scheme is checked, so the store address can change without touching this test.
  EXPECT_THAT(opened[0], testing::StartsWith("https://"));
}

TEST_F(CommonTemplatesTest, TheNoInternetNoticeGoesOnceTheConnectionIsBack) {
  _overlays.Open("NoInternetOverlay");
  RunSeconds(0.5);
  // A report that the connection is still missing must leave the notice open.
  TollikUtils::InternetConnectionController::StatusChanged.Raise(false);
  RunSeconds(0.5);
  EXPECT_EQ(OpenOverlay(), "NoInternetOverlay");
  TollikUtils::InternetConnectionController::StatusChanged.Raise(true);
  RunSeconds(0.5);
  EXPECT_EQ(OpenOverlay(), "none");
  // Closed, it no longer listens.
  _overlays.Open("LoadingOverlay");
  // An overlay that still listened would close whichever overlay is active, here the loading one.
  TollikUtils::InternetConnectionController::StatusChanged.Raise(true);
  RunSeconds(0.5);
  EXPECT_EQ(OpenOverlay(), "LoadingOverlay");
}

TEST_F(CommonTemplatesTest, LaterClosesThePrePromptAtOnceAndAllowWaitsForTheStatus) {
  RequestPrePrompt(true, false);
  EXPECT_EQ(ShowCount(), 1);
  // The kit's button clicks 0.2 s after the release, and the overlay shrinks for 0.2 s.
  Tap("LaterButton");
  RunSeconds(0.45);
  EXPECT_EQ(OpenOverlay(), "none");

  RequestPrePrompt(false, false);
  EXPECT_EQ(ShowCount(), 2);
  Tap("AllowButton");
  // A full second is far longer than the 0.45 that closed the overlay after Later, so it is really
  // waiting for the status.
  RunSeconds(1);
  EXPECT_EQ(OpenOverlay(), "IDFAAuthorizationOverlay");
  // Decided, the buttons no longer answer.
  EXPECT_FALSE(CanTap("LaterButton"));
  TolGmIDFAController::AuthorizationStatusChanged.Raise(
      TollikGM::IDFAAuthorizationStatus::Authorized);
  RunSeconds(0.5);
  EXPECT_EQ(OpenOverlay(), "none");

  // Opened again, one tap is one decision.
  RequestPrePrompt(false, false);
  EXPECT_EQ(ShowCount(), 3);
  std::vector<std::string> closings;
  // Subscribed after the earlier closings, so the list holds only what the next tap causes. A
  // handler attached again on each opening would add a second entry.
  _overlays.Closed.Subscribe(engine::Forever,
                             [&](const std::string& key) { closings.push_back(key); });
  Tap("LaterButton");
  RunSeconds(0.5);
  EXPECT_THAT(closings, ElementsAre("IDFAAuthorizationOverlay"));
}

TEST_F(CommonTemplatesTest, APrePromptWaitsForTheOpenOverlayToClose) {
  _overlays.Open("LoadingOverlay");
  RunSeconds(0.5);
  CommonUiController::OnIDFACustomUiAuthorizationInitiated(true, true);
  RunSeconds(0.5);
  // The request is held back, not dropped, and does not replace the open overlay; it is served
  // once that one has closed.
  EXPECT_EQ(OpenOverlay(), "LoadingOverlay");
  _overlays.Close();
  RunSeconds(0.5);
  EXPECT_EQ(OpenOverlay(), "IDFAAuthorizationOverlay");
  // The cast gives null if the overlay was opened with other parameters, so the assertion has to
  // stop the test before they are read.
  const auto params =
      std::dynamic_pointer_cast<Models::IDFAAuthorizationOverlayParams>(_overlays.ActiveParams());
  ASSERT_TRUE(params);
  EXPECT_TRUE(params->OpenedAtStart && params->IsInitial && params->AnimationEnabled);
}

TEST_F(CommonTemplatesTest, TheKitsButtonClicksAfterItHasGrownBackFromARelease) {
  struct Case {
    const char* Name;
    Vec2 ReleaseOffset;
    int Clicks;
  };
  // The second case moves 600 units sideways before the release, well off the button, which must
  // cancel the click but still let the button grow back.
  for (const Case& test : {Case{"released on it", {0, 0}, 1}, Case{"slid off", {600, 0}, 0}}) {
    SCOPED_TRACE(test.Name);
    Views::TolButton& button =
        AddTolButton(Root(), "KitButton", "ServiceKit/Allow", zubo::kit::Hue::Green);
    int clicks = 0;
    button.Clicked.Subscribe(engine::Forever, [&] { ++clicks; });
    RunFrames();
    const Vec2 center = button.Bounds().WorldArea().Center();
    _robot.Press(center);
    RunSeconds(0.3);
    EXPECT_NEAR(button.Host().LocalScale().x, Views::TolButton::PressedScale, 1e-3);
    // Holding alone does not click, even after the button has shrunk fully.
    EXPECT_EQ(clicks, 0);
    _robot.Move(center + test.ReleaseOffset);
    _robot.Release();
    // The growth takes 0.2 s: at 0.15 s there must be no click yet, and at 0.25 s it must have
    // come.
    RunSeconds(0.15);
    EXPECT_EQ(clicks, 0);
    RunSeconds(0.1);
    EXPECT_EQ(clicks, test.Clicks);
    // Compared exactly, so the animation has to end on 1 itself and not merely close to it.
    EXPECT_EQ(button.Host().LocalScale().x, 1);
    // The next case adds a button of the same name in the same place, so this one must be gone
    // first.
    button.Host().DestroyNow();
  }
}

}  // namespace
}  // namespace Game::TollikTemplates::UI::Common::Scripts
