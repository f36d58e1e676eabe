// Builds the stage on which all screens stand: the UI's cameras, the canvases and the managers.
#pragma once

#include "ui_framework/nav.h"
#include "ui_framework/navigation/navigation_links.h"

namespace zubo {

// From back to front. Only the panels' canvas is on `PanelLayer`; the rest are on `Layer::Ui`, and
// so stay sharp and shown while a popup is open.
struct CanvasOrder {
  static constexpr int Panels = 0;
  static constexpr int Popups = 100;
  static constexpr int CurrencyBar = 200;
  static constexpr int Crossfade = 300;
  static constexpr int Notifications = 400;
  static constexpr int Loading = 500;
  static constexpr int Disconnect = 600;
  static constexpr int Entrance = 700;
};

// The views of each manager are built as inactive children of that manager's object.
struct NavigationParts {
  NavigationLinks& Links;
  PanelManager& Panels;
  PopupManager& Popups;
  NotificationManager& Notifications;
};

// `mainCamera` shows the world. It is given a blur filter, and loses the UI's layers.
NavigationParts BuildNavigation(Object& parent, Camera& mainCamera);

Camera& AddCanvasCamera(Object& parent, std::string name, Layer layer, int depth);
// A canvas of its own on `Layer::Ui`, for what is neither panel, popup nor notification.
ui::Canvas& AddOverlayCanvas(Object& parent, std::string_view name, int order);

}  // namespace zubo
