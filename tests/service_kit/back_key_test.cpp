/*
 * Presses the back key through Nav and checks what one press does to the popup and the panel
 * together. A press closes a closable popup and also acts on the panel beneath, where it leads
 * from the map to the menu or, on the menu, counts towards quitting.
 */
#include "engine/device/device.h"
#include "service_kit/kit_navigation_test.h"
#include "service_kit/navigation/nav.h"

namespace TollikNavigation {
namespace {

struct MenuPage : Page {};
struct MapPage : Page {};
struct SettingsPopup : PopupView {};
struct InfoPopup : PopupView {};

class BackKeyTest : public WithKitNavigation<> {
 protected:
  BackKeyTest() {
    Define<MenuPage>(_panels, "MainMenuPanel");
    Define<MapPage>(_panels, "MapPanel");
    Define<SettingsPopup>(_popups, "Settings");
    Define<InfoPopup>(_popups, "Info", false);
    RunFrames();
  }
  // The wait comes after the press, so it is the gap before the next one.
  void Back(double thenWait) {
    Nav::HandleEscapeButton();
    RunSeconds(thenWait);
  }
};

TEST_F(BackKeyTest, ClosesAClosablePopupAndStillActsOnThePanel) {
  EXPECT_EQ(Nav::Popup(), &_popups);
  // With no panel, only the popup closes.
  _popups.Open("Settings", NavigationType::Queue);
  Back(1);
  EXPECT_FALSE(_popups.ActiveView());

  _panels.Open("MapPanel");
  _popups.Open("Info", NavigationType::Queue);
  Back(1);
  EXPECT_TRUE(_popups.CompareActiveContentType("Info"));
  EXPECT_TRUE(_panels.CompareActiveContentType("MainMenuPanel"));
  _popups.CloseNow();

  // Closing a popup on the menu also counts as the first press.
  _popups.Open("Settings", NavigationType::Queue);
  Back(0.5);
  EXPECT_FALSE(_popups.ActiveView());
  // Half a second after the press that closed the popup, this one counts as the second and quits.
  Back(0);
  EXPECT_TRUE(engine::Device::IsQuitRequested());
}

TEST_F(BackKeyTest, TwoPressesOnTheMenuQuitWithinASecond) {
  _panels.Open("MainMenuPanel");
  // Gaps of 1.0 and 1.5 seconds are too long, so the late press counts as a new first one; 0.98 is
  // still short enough.
  for (const double gap : {1.0, 1.5}) {
    Back(gap);
    EXPECT_FALSE(engine::Device::IsQuitRequested()) << gap;
  }
  Back(0.98);
  Back(0);
  EXPECT_TRUE(engine::Device::IsQuitRequested());
}

}  // namespace
}  // namespace TollikNavigation
