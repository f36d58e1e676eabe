/*
 * Builds an object named "Navigation" that carries the UI's two cameras, its canvases and the
 * managers on them. The panels' canvas gets a layer and a camera of its own, so that panels can be
 * blurred or left out while the popups and banners are drawn as before. `BuildNavigation` fills
 * the links as it makes the pieces, and returns references to components under that object, which
 * are good only while it lives.
 */
#include "ui_framework/navigation/navigation_layout.h"

#include "engine/ui/ui.h"
#include "foundation/display/camera_extensions.h"

namespace zubo {
namespace {

constexpr Color CrossfadeColor = Color::Hex(0x10261f);

void AddBlur(Camera& camera) { camera.Host().GetOrAdd<BlurFilter>().SetEnabled(false); }

PopupManager& BuildPopupManager(Object& parent) {
  Object& canvas = AddOverlayCanvas(parent, "PopupCanvas", CanvasOrder::Popups).Host();
  auto& popups = canvas.Add<PopupManager>();
  popups.BackgroundImage = ui::Add<ui::TextureView>(canvas, "PopupBackground");
  popups.BackgroundImage->Bounds().Stretch();
  popups.BackgroundImage->Host().Add<ui::Blocker>();
  // The blocker sits on the same object, so it comes and goes with the picture.
  popups.BackgroundImage->Host().SetActive(false);
  popups.PopupRaycastBlocker = ui::AddBlocker(canvas, "PopupRaycastBlocker").Host();
  popups.SetRaycastBlockerActive(false);
  return popups;
}

ui::Image& BuildCrossfadeCover(Object& parent) {
  ui::Canvas& canvas = AddOverlayCanvas(parent, "CrossfadeCanvas", CanvasOrder::Crossfade);
  ui::Image& cover = ui::AddFill(canvas, "CrossfadeCover", CrossfadeColor);
  cover.Host().Add<ui::Blocker>();
  cover.Host().SetActive(false);
  return cover;
}

}  // namespace

Camera& AddCanvasCamera(Object& parent, std::string name, Layer layer, int depth) {
  Camera& camera = parent.AddChild(std::move(name)).Add<Camera>();
  camera.OrthographicSize = ui::Canvas::Height / 2;
  camera.CullingMask = layer;
  camera.Depth = depth;
  return camera;
}

ui::Canvas& AddOverlayCanvas(Object& parent, std::string_view name, int order) {
  ui::Canvas& canvas = ui::CreateCanvas(name, order);
  canvas.Host().SetParent(&parent);
  canvas.Host().SetLayer(Layer::Ui);
  return canvas;
}

NavigationParts BuildNavigation(Object& parent, Camera& mainCamera) {
  Object& root = parent.AddChild("Navigation");
  auto& links = root.Add<NavigationLinks>();
  links.MainCamera = mainCamera;
  // The main camera gives up both layers, since the two cameras added next draw them; kept, the UI
  // would be drawn twice.
  CameraExtensions::LayerCullingHide(mainCamera, PanelLayer);
  CameraExtensions::LayerCullingHide(mainCamera, Layer::Ui);
  // Depths count from the main camera's: with that at 0, the panels' camera gets 1 and the overlay
  // camera 2.
  links.UiCamera = AddCanvasCamera(root, "UICamera", PanelLayer, mainCamera.Depth + 1);
  AddCanvasCamera(root, "OverlayCamera", Layer::Ui, mainCamera.Depth + 2);
  AddBlur(mainCamera);
  AddBlur(*links.UiCamera);

  links.MainCanvas = AddOverlayCanvas(root, "MainCanvas", CanvasOrder::Panels);
  // `AddOverlayCanvas` has just put it on `Layer::Ui`, where the blur of `UiCamera` would not
  // reach it.
  links.MainCanvas->Host().SetLayer(PanelLayer);
  auto& panels = links.MainCanvas->Host().Add<PanelManager>();
  panels.FadeInOutBackgroundImage = BuildCrossfadeCover(root);

  ui::Canvas& banners = AddOverlayCanvas(root, "NotificationCanvas", CanvasOrder::Notifications);
  return {links, panels, BuildPopupManager(root), banners.Host().Add<NotificationManager>()};
}

}  // namespace zubo
