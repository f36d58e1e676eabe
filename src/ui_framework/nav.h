// The way to the navigation managers from anywhere in the game, and the handler of the back key.
#pragma once

#include "ui_framework/navigation/notification_manager.h"
#include "ui_framework/navigation/panel_manager.h"
#include "ui_framework/navigation/popup_manager.h"

namespace zubo {

class Nav {
 public:
  // Unset in a scene that has no such manager.
  static Handle<PanelManager> Panel();
  static Handle<PopupManager> Popup();
  static Handle<NotificationManager> Notification();

  // Closes a popup or a panel's drop-down, steps back through the panels, pauses a stage, or quits
  // on a second press.
  static void HandleEscapeButton();
  // For as long as `owner` lives, the back key does nothing whenever `isBlocking` holds: during a
  // tutorial, under an overlay, or while the map blocks its input.
  static void BlockBackKeyWhile(const Trackable* owner, std::function<bool()> isBlocking);
};

}  // namespace zubo
