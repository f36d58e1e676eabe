/*
 * Follows the one dimming object as popups and overlays open and close over each other. The
 * fixture registers two popups and an overlay, makes Clear a popup with a transparent shade that
 * lets the pointer through, and adds two elements that may be lifted onto the shade. The manager
 * moves the shade between the popup and overlay roots, so the tests read its parent to learn what
 * is dimmed.
 */
#include "service_kit/kit_navigation_test.h"

namespace TollikNavigation {
namespace {

struct SettingsPopup : PopupView {};
struct ClearPopup : PopupView {};
struct LoadingView : OverlayView {};

class DimmingTest : public WithKitNavigation<> {
 protected:
  DimmingTest() {
    Define<SettingsPopup>(_popups, "Settings");
    Define<ClearPopup>(_popups, "Clear");
    Define<LoadingView>(_overlays, "LoadingOverlay");
    _popups._popupsWithTransparentBackground = {"Clear"};
    _popups._popupsWithNoRaycastingBackground = {"Clear"};
    for (const char* name : {"CurrencyBar", "Banner"}) {
      Object& element = engine::ui::AddBox(Layer("Hud"), name).Host();
      // Both elements name the same two screens, so they compete to be lifted.
      _dimming._nonBlockedObjects.push_back({element, {}, {"Settings", "LoadingOverlay"}});
    }
    // Switched on last, so that the lists above are filled before the manager starts.
    _dimming.Host().SetActive(true);
  }
  // A hidden shade still has a parent, so null is returned for it to mean that nothing is dimmed.
  Object* PlaceOfDimming() const { return _shade.IsActiveSelf() ? _shade.Parent() : nullptr; }
  bool IsLifted(const char* name) { return Find(name).Parent() == &_shade; }

  BlackenManager& _dimming = AddDimming();
  Object& _shade = *_dimming._backgroundObject;
};

TEST_F(DimmingTest, OneDimmingMovesBetweenThePopupsAndTheOverlays) {
  _popups.Open("Settings", NavigationType::Queue);
  EXPECT_EQ(PlaceOfDimming(), &_popups.Host());
  EXPECT_EQ(_shade.SiblingIndex(), 0);
  EXPECT_NEAR(_dimming._backgroundObjectImage->Alpha(), 0.7f, 1e-6);
  // Of two elements for one screen, only the first is lifted.
  EXPECT_TRUE(IsLifted("CurrencyBar") && !IsLifted("Banner"));

  _overlays.Open(std::make_shared<OverlayParams>("LoadingOverlay", false, true, false));
  EXPECT_EQ(PlaceOfDimming(), &_overlays.Host());
  // A popup that opens under an overlay sets the dimming's look, but leaves it where it is.
  _popups.CloseNow();
  _popups.Open("Clear", NavigationType::Queue);
  EXPECT_EQ(PlaceOfDimming(), &_overlays.Host());
  EXPECT_EQ(_dimming._backgroundObjectImage->Alpha(), 0);
  EXPECT_FALSE(_shade.Get<engine::ui::Blocker>().IsEnabled());
  // LoadingOverlay keeps the bar lifted, although Clear is not among the bar's screens.
  EXPECT_TRUE(IsLifted("CurrencyBar"));

  _overlays.Close();
  EXPECT_EQ(PlaceOfDimming(), &_popups.Host());
  // Clear is now the top screen, and the bar does not name it, so the bar leaves the shade.
  EXPECT_FALSE(IsLifted("CurrencyBar"));
  _popups.Close();
  RunSeconds(1);
  EXPECT_EQ(PlaceOfDimming(), nullptr);
}

TEST_F(DimmingTest, AnOverlayAloneIsDimmedAndUndimmed) {
  _popups.Open("Clear", NavigationType::Queue);
  _popups.CloseNow();
  _overlays.Open(std::make_shared<OverlayParams>("LoadingOverlay", false, true, false));
  // It keeps the clear look of the popup before it.
  EXPECT_EQ(PlaceOfDimming(), &_overlays.Host());
  EXPECT_EQ(_dimming._backgroundObjectImage->Alpha(), 0);
  _overlays.Close();
  EXPECT_EQ(PlaceOfDimming(), nullptr);
}

}  // namespace
}  // namespace TollikNavigation
