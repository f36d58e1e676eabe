/*
 * Builds the disconnect overlay from the outside in and hands each component the objects it will
 * drive. The manager's Build makes the canvas and the view, and the view's Build makes the small
 * picture and the blocking notice. The notice can also be built alone under another parent with
 * its own texts.
 */
#include "ui/kit/kit.h"
#include "ui/overlays/disconnect_notice.h"
#include "ui/overlays/disconnect_overlay_manager.h"
#include "ui/overlays/disconnect_overlay_view.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {

using namespace kit;

DisconnectNotice& DisconnectNotice::Build(Object& parent, std::string_view titleTerm,
                                          std::string_view term) {
  auto& notice = AddScreen<DisconnectNotice>(parent, "DisconnectContainer");
  ui::AddFill(notice, "Shade", Color::Black().WithAlpha(0.6f)).Host().Add<ui::Blocker>();
  ui::Box& sign = ui::AddBox(notice, "Sign").Place(Anchor::Center, {0, -140}, {1100, 500});
  // Added before the plate, so the plate is drawn over it and hides the character until it rises.
  notice._disconnectCharacter = AddIcon(sign, "Character", "entrance/face_sad", 440).Host();
  AddPlate(sign, "Plate", Plate::Frame).Bounds().Stretch();

  ui::StackLayout& column = ui::AddColumn(sign, "Content", 20);
  ui::StackLayout& heading = ui::AddRow(column, "Heading", 24);
  AddIcon(heading, "Icon", "entrance/no_signal", 120);
  AddTerm(heading, "Title", titleTerm, Outlined(76, Palette::Gold));
  notice._description = AddTerm(column, "Description", term, Inked(FontSize::Heading));
  return notice;
}

DisconnectOverlayView& DisconnectOverlayView::Build(Object& parent) {
  auto& view = AddScreen<DisconnectOverlayView>(parent, "DisconnectOverlay");
  ui::Image& image = AddIcon(view, "DisconnectImage", "entrance/no_signal", 130);
  image.Bounds().Place(Anchor::Top, {0, -140});
  // Runs in real time, so the picture goes on pulsing while the game is paused.
  Tween::Alpha(image, 0.35f, 0.6f).Ease(Ease::InOutSine).PingPong().InRealTime();
  view._disconnectImage = image.Host();
  // The view keeps the notice's host object, since it merely switches it on and off; the notice
  // animates itself when enabled.
  view._disconnectContainer = DisconnectNotice::Build(view.Host()).Host();
  return view;
}

DisconnectOverlayManager& DisconnectOverlayManager::Build(Object& parent) {
  Object& canvas = AddOverlayCanvas(parent, "DisconnectCanvas", CanvasOrder::Disconnect).Host();
  DisconnectOverlayView& view = DisconnectOverlayView::Build(canvas);
  auto& manager = canvas.Add<DisconnectOverlayManager>();
  manager._disconnectOverlay = view;
  return manager;
}

}  // namespace zubo
