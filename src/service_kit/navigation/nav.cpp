/*
 * Finds the three managers through the scene lookup and turns a back press into a popup close, a
 * return to the main menu or a quit.
 */
#include "service_kit/navigation/nav.h"

#include "engine/device/device.h"
#include "service_kit/navigation/models/scene_lookup.h"

namespace TollikNavigation {

TollikNavigation::PanelManager* Nav::Panel() {
  return FindInLoadedScene<TollikNavigation::PanelManager>();
}
TollikNavigation::PopupManager* Nav::Popup() {
  return FindInLoadedScene<TollikNavigation::PopupManager>();
}
TollikNavigation::OverlayManager* Nav::Overlay() {
  return FindInLoadedScene<TollikNavigation::OverlayManager>();
}

void Nav::HandleEscapeButton() {
  if (auto* popups = Popup()) {
    if (const auto popup = popups->ActivePopupView(); popup && popup->CloseButton.Button) {
      popups->Close();
    }
  }
  TollikNavigation::PanelManager* panels = Panel();
  if (!panels || !panels->ActiveView()) return;
  if (panels->CompareActiveContentType(MainMenuPanel)) {
    // The stored time starts at the minimum, so a first press only arms the window: presses at 0
    // and 900 ms quit, while at 0 and 1100 ms the second one arms it again.
    if (Clock::UtcNow() - _lastQuitRequested < QuitWindow) return Device::Quit();
    _lastQuitRequested = Clock::UtcNow();
    return;
  }
  panels->ChangePanel(MainMenuPanel);
}

}  // namespace TollikNavigation
