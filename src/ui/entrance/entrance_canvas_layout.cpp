/*
 * Assembles the first canvas of the game in code: a camera, the loading splash, the popups that
 * may interrupt start-up and the consent overlay. EntranceCanvasManager's Build makes the canvas
 * and calls the other builders in drawing order, storing their results in the manager, whose
 * OnCreate publishes them through static handles. The loading controller sits on the same canvas,
 * so destroying that object ends both.
 */
#include "engine/render/camera.h"
#include "service_kit/templates/ad/consent_overlay.h"
#include "ui/entrance/entrance_canvas_manager.h"
#include "ui/entrance/loading_controller.h"
#include "ui/entrance/loading_splash_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/disconnect_popup_view.h"
#include "ui/popups/maintenance_popup_view.h"
#include "ui/popups/update_required_popup_view.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 BackdropSize{2560, 1080};
constexpr Vec2 BarSize{900, 68};
constexpr float BarRim = 9;
constexpr float LogoSwayDegrees = 1.5f;
constexpr float LogoSwaySeconds = 1.6f;

// Behind everything else on the parent.
void AddBackdrop(Parent parent) {
  ui::Image& backdrop = ui::AddImage(parent, "Backdrop", "entrance/backdrop");
  // Being moved to first place lets this be called on a popup that already has its content.
  backdrop.Bounds().SetSize(BackdropSize).Host().SetAsFirstSibling();
}

void AddLogo(Parent splash) {
  ui::Box& stage = ui::AddBox(splash, "Stage").Place(Anchor::Center, {0, 110}, {0, 0});
  Object& logo = ui::AddImage(stage, "Logo", "entrance/logo").Host();
  // Starts at one end of the swing, so the logo sways evenly about upright: from -1.5 to 1.5
  // degrees in 1.6 seconds, then back.
  logo.SetLocalRotation(-LogoSwayDegrees);
  Tween::Rotate(logo, LogoSwayDegrees, LogoSwaySeconds).Ease(Ease::InOutSine).PingPong();
}

}  // namespace

LoadingSplashManager& LoadingSplashManager::Build(Object& parent) {
  Object& splash = ui::AddBlocker(parent, "LoadingSplash").Host();
  auto& manager = splash.Add<LoadingSplashManager>();
  AddBackdrop(splash);
  AddLogo(splash);

  const ProgressBar bar = AddProgressBar(splash, "LoadingBar", BarSize, Hue::Gold);
  bar.Bounds.Place(Anchor::Bottom, {0, 120});
  bar.Text.SetTerm("Overlays/Loading");
  manager._bar = bar.Bounds.Host();
  // The fill sits inside the rim: 900 by 68 less 9 on each side gives 882 by 50, starting 9 from
  // the left edge.
  manager._loadingBarFillRectTransform =
      bar.Fill.Bounds().Place(Anchor::Left, {BarRim, 0}, BarSize - 2 * BarRim);
  return manager;
}

EntranceCanvasManager& EntranceCanvasManager::Build() {
  Camera& camera = AddCanvasCamera(Object::Create("Cameras"), "EntranceCamera", Layer::Ui, 0);
  camera.Background = Color::Black();
  camera.Host().Add<BlurFilter>().SetEnabled(false);

  Object& canvas = ui::CreateCanvas("EntranceCanvas", CanvasOrder::Entrance).Host();
  canvas.SetLayer(Layer::Ui);
  canvas.SetTag(Tag);
  auto& manager = canvas.Add<EntranceCanvasManager>();
  canvas.Add<LoadingController>();
  // Built before the popups, so that they lie over the splash as later siblings.
  LoadingSplashManager::Build(canvas);
  manager._maintenancePopupView = zubo::MaintenancePopupView::Build(canvas);
  manager._updateRequiredPopupView = zubo::UpdateRequiredPopupView::Build(canvas);
  manager._disconnectPopupView = zubo::DisconnectPopupView::Build(canvas);
  // While this object is active, IsConsentActive holds back the switch to the main scene.
  manager._consentOverlay =
      Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays::ConsentOverlay::Build(canvas);
  // These two hide the logo, which would peer out from behind them.
  AddBackdrop(manager._updateRequiredPopupView);
  AddBackdrop(manager._disconnectPopupView);
  return manager;
}

}  // namespace zubo
