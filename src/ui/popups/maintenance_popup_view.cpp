/*
 * Captures a blurred, darkened picture of the scene before the popup appears, and swings two arms
 * between enable and disable. Closing drops the picture again.
 */
#include "ui/popups/maintenance_popup_view.h"

#include "engine/ui/texture_view.h"
#include "foundation/display/camera_extensions.h"

namespace zubo {
namespace {

constexpr Color BlurTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void MaintenancePopupView::OpenPopup() {
  if (Host().IsActiveSelf()) return;
  PrepareBlur();
  Host().SetActive(true);
}

void MaintenancePopupView::CloseNow() {
  _backgroundImage->SetTint(Color::Clear());
  _backgroundImage->SetTexture(nullptr);
  Host().SetActive(false);
}

void MaintenancePopupView::PrepareBlur() {
  _backgroundImage->SetTexture(CameraExtensions::RenderBlurred(*Camera::All().at(0)));
  _backgroundImage->SetTint(BlurTint);
}

void MaintenancePopupView::OnEnable() {
  for (Arm& arm : _arms) {
    // RotateBy turns relative to the present angle, so an arm cancelled in mid-swing must return
    // to zero, or its path would shift with the next enable.
    arm.Limb->SetLocalRotation(0);
    arm.Swing = Tween::RotateBy(arm.Limb, -arm.RoatationAmount, arm.HalfMoveTime);
    arm.Swing.Ease(Ease::InOutQuad).PingPong().InRealTime();
  }
}

void MaintenancePopupView::OnDisable() {
  for (const Arm& arm : _arms) arm.Swing.Cancel();
}

}  // namespace zubo
