/*
 * Opens and closes overlays by scaling them, with the manager choosing the view and the view
 * running its own animation. Opening by key builds params and joins the path that takes params,
 * where the view is initialized, opened and then grown. Closing runs from the close button through
 * the manager to the view, which reports OnClosed when its shrink ends, or at once when animation
 * is off. Both animations share one tween, so each start cancels what is still running.
 */
#include "service_kit/navigation/overlay_manager.h"

#include "service_kit/navigation/models/scene_lookup.h"

namespace TollikNavigation {
namespace Models {
namespace {

constexpr float SmallScale = 0.3f;
constexpr float OpeningSeconds = 0.3f;
constexpr float ClosingSeconds = 0.2f;

}  // namespace

void OverlayView::Open(const std::shared_ptr<Models::OverlayParams>& params) {
  ContentBase::Open(params);
}

void OverlayView::OpenOverlay(const std::shared_ptr<Models::OverlayParams>& params) {
  // A shrink still running must not finish later and close the view that is being reopened.
  _scaleTween.Cancel();
  OverlayParams = params;
  Open(params);
  SetCloseButtonVisibility(false);
  // Full size comes first because an earlier shrink leaves the view at 0.3, and an open without
  // animation sets no other scale.
  Host().SetLocalScale(1);
  if (!params->AnimationEnabled) return FinishOpening();
  Host().SetLocalScale(SmallScale);
  _scaleTween = Tween::Scale(Host(), 1, OpeningSeconds).Ease(Ease::OutBack).InRealTime();
  _scaleTween.OnComplete(this, &OverlayView::FinishOpening);
}

void OverlayView::FinishOpening() {
  OnOpened();
  SetCloseButtonVisibility(true);
}

// A second close while the first shrinks takes over from it, so the view reports closing once.
void OverlayView::Close() {
  _scaleTween.Cancel();
  SetCloseButtonVisibility(false);
  const auto finish = [this] {
    ContentBase::Close();
    OnClosed();
  };
  if (OverlayParams && !OverlayParams->AnimationEnabled) return finish();
  _scaleTween = Tween::Scale(Host(), SmallScale, ClosingSeconds).Ease(Ease::InBack).InRealTime();
  _scaleTween.OnComplete(this, finish);
}

void OverlayView::CloseButtonClicked() {
  // The button is hidden from the start of either animation, so a click arriving then does
  // nothing.
  if (!CloseButton.IsShown()) return;
  if (auto* overlays = FindInLoadedScene<OverlayManager>()) overlays->Close();
}

void OverlayView::SetCloseButtonVisibility(bool show) {
  CloseButton.SetVisibility(show, this, &OverlayView::CloseButtonClicked);
}

}  // namespace Models

OverlayView* OverlayManager::Open(const std::string& contentType) {
  if (const auto open = ActiveView()) {
    _log.Warning(fmt::format("Can NOT open {} overlay because {} is ALREADY active!", contentType,
                             open->ContentType));
    return nullptr;
  }
  return Open(std::make_shared<OverlayParams>(contentType, false, true, true));
}

OverlayView* OverlayManager::Open(const std::shared_ptr<OverlayParams>& params) {
  _log.Debug("Opening Overlay: " + (params ? params->ContentType : std::string()));
  auto* view = dynamic_cast<OverlayView*>(Initialize(params));
  if (!view) return nullptr;
  view->OpenOverlay(params);
  return view;
}

void OverlayManager::Close() {
  ContentManagerBase::Close();
  if (const auto view = ActiveOverlayView()) {
    _log.Debug("Closing Overlay: " + view->ContentType);
    view->Close();
  }
}

void OverlayManager::ContentClosed(bool isSuccess) {
  // The view is noted before the base handles the closing, while it can still be read as the
  // active one.
  if (const auto view = ActiveOverlayView()) {
    PreviousOverlayView = view;
    _log.Debug("Overlay Closed: " + view->ContentType);
  }
  ContentManagerBase::ContentClosed(isSuccess);
}

void OverlayManager::CloseButtonClicked() {
  if (const auto view = ActiveOverlayView()) return view->CloseButtonClicked();
  _log.Warning("ActiveOverlayView is NULL!");
}

Handle<OverlayView> OverlayManager::ActiveOverlayView() const {
  return dynamic_cast<OverlayView*>(ActiveView().Get());
}

OverlayView* OverlayManager::GetOverlayView(const std::string& contentType) const {
  return dynamic_cast<OverlayView*>(Definitions().at(contentType).Get());
}

}  // namespace TollikNavigation
