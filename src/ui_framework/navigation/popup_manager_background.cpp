#include "engine/render/renderer.h"
#include "engine/ui/texture_view.h"
#include "foundation/display/camera_extensions.h"
#include "foundation/display/color_templates.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/navigation_links.h"

namespace zubo {
namespace {

constexpr Color DarkBackground{0, 0, 0, 0.8f};

}  // namespace

void PopupManager::UpdateBackground() {
  Object& background = BackgroundImage->Host();
  const Handle<PopupView> popup = ActivePopupView();
  if (!popup && (IsQueueStackEmpty() || ShouldOpen() != Verdict::Open)) {
    if (background.IsActiveSelf()) HideBlur();
    SetRaycastBlockerActive(false);
    background.SetActive(false);
    return;
  }

  if (!popup || background.IsActiveSelf()) return;
  if (popup->UseBlurredBackground) {
    BackgroundImage->SetTint(ColorTemplates::Background::LightGrey);
    PrepareBlur();
  } else {
    BackgroundImage->SetTint(DarkBackground);
  }
  background.SetActive(true);
}

void PopupManager::PrepareBlur() {
  if (!Nav::Panel()->ActiveView()) return _log.Warning("Active View is Null!");

  const NavigationLinks& links = *NavigationLinks::Current();
  const bool isRace = IsRacePanel(Nav::Panel()->ActiveType());
  Camera& camera = isRace ? *links.MainCamera : *links.UiCamera;
  BackgroundImage->SetTexture(nullptr);
  BackgroundImage->SetTexture(CameraExtensions::RenderBlurred(camera));

  // The snapshot hides these, so drawing them would be wasted.
  if (isRace) {
    camera.SetEnabled(false);
    // Nor are the racers drawn small any more: a piece that the popup draws small as it grows in
    // gets a sheet of its own, rather than one that holds their miniatures beside it.
    engine::Renderer::LetMiniaturesGo();
  } else {
    CameraExtensions::LayerCullingHide(camera, PanelLayer);
  }
}

// Undoes both forms, since the panel may have changed under the popup.
void PopupManager::HideBlur() {
  if (!Nav::Panel()->ActiveView()) _log.Warning("Active View is Null!");
  const NavigationLinks& links = *NavigationLinks::Current();
  links.MainCamera->SetEnabled(true);
  CameraExtensions::LayerCullingShow(*links.UiCamera, PanelLayer);
  // The next blurred popup takes a snapshot of its own, and this one would hold a screen's pages.
  BackgroundImage->SetTexture(nullptr);
}

}  // namespace zubo
