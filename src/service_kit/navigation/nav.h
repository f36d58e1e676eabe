// The way to the kit's three managers from anywhere, and its handling of the back key.
#pragma once

#include "service_kit/navigation/overlay_manager.h"
#include "service_kit/navigation/panel_manager.h"
#include "service_kit/navigation/popup_manager.h"

namespace TollikNavigation {

// The scene's references to the managers. The facade finds them by itself.
class QenNavigation : public Component {
 public:
  Handle<TollikNavigation::PanelManager> PanelManager;
  Handle<TollikNavigation::PopupManager> PopupManager;
  Handle<TollikNavigation::OverlayManager> OverlayManager;
};

class Nav : public QenNavigation {
 public:
  static constexpr const char* MainMenuPanel = "MainMenuPanel";
  static constexpr TimeSpan QuitWindow = 1000ms;

  // Null in a scene without one.
  static TollikNavigation::PanelManager* Panel();
  static TollikNavigation::PopupManager* Popup();
  static TollikNavigation::OverlayManager* Overlay();

  // Closes a popup that has a close button, and then steps back to the main menu, or quits on a
  // second press there within a second.
  static void HandleEscapeButton();

 private:
  // The last back press on the main menu, by the UTC clock.
  static inline DateTime _lastQuitRequested = DateTime::MinValue();
  static inline const StaticReset _reset{_lastQuitRequested};
};

}  // namespace TollikNavigation
