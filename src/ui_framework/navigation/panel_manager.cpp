/*
 * Opens panels by key and swaps one for another. `ChangePanel` opens nothing itself: it closes the
 * active panel and leaves the opening as the action to run after the close, so a later request can
 * still replace it. Popups are held back from the change until the new panel's `PanelView`
 * releases them.
 */
#include "ui_framework/navigation/panel_manager.h"

#include "ui_framework/nav.h"

namespace zubo {

PanelView* PanelManager::Open(ContentType contentType, PanelTransitionType transitionType) {
  return Open(PanelParams(contentType, transitionType));
}

PanelView* PanelManager::Open(Request<PanelParams> params) {
  if (ActiveView() && params->TransitionType == PanelTransitionType::Crossfade) {
    _log.Error(NameOf(ActiveType()) + " is ALREADY opened. Close it or use ChangePanel");
    return nullptr;
  }
  _log.Debug("Opening Panel: " + NameOf(params->ContentType));
  // Set for every transition, as `PanelView` looks at the cover even when it does not fade.
  params->TransitionImage = FadeInOutBackgroundImage;
  auto* panel = dynamic_cast<PanelView*>(Initialize(params));
  if (panel) panel->OpenPanel(std::move(params));
  return panel;
}

void PanelManager::ChangePanel(ContentType contentType, PanelTransitionType transitionType) {
  ChangePanel(PanelParams(contentType, transitionType));
}

void PanelManager::ChangePanel(Request<PanelParams> params) {
  const bool isChanging = HasActionAfterClose();
  // Dropped only when no change is under way. While A is closing in favour of B, a request for A
  // still counts, and leads back to A.
  if (!isChanging && ActiveType() == params->ContentType) return;
  // Refused here, since closing the active panel for nothing would leave the screen empty.
  if (!Defines(params->ContentType)) return _log.Error("Content Definition could NOT be found!");

  Nav::Popup()->ShouldOpenPopup = false;
  // Tells the closing panel how its successor opens: for a crossfade it leaves the screen covered,
  // and the successor lifts the cover.
  if (const auto panel = ActivePanelView()) panel->NextTransitionType = params->TransitionType;
  _log.Debug("Changing Panel To: " + NameOf(params->ContentType));
  const Action open = [this, params = std::move(params)] { Open(params); };
  if (isChanging) {
    ReplaceActionAfterClose(open);
  } else {
    CloseAndDo(open);
  }
}

void PanelManager::Close() {
  ContentManagerBase::Close();
  _log.Debug("Closing Panel: " + NameOf(ActiveType()));
  if (const auto panel = ActivePanelView()) panel->ClosePanel();
}

void PanelManager::ContentClosed(bool isSuccess) {
  // Taken before the base class handles the close, while the closing panel is still the active
  // one.
  PreviousPanelView = ActivePanelView();
  _log.Debug("Panel Closed: " + NameOf(ActiveType()));
  ContentManagerBase::ContentClosed(isSuccess);
}

Handle<PanelView> PanelManager::ActivePanelView() const {
  return dynamic_cast<PanelView*>(ActiveView().Get());
}

PanelView& PanelManager::GetPanelView(ContentType contentType) const {
  return dynamic_cast<PanelView&>(*Definitions.At(contentType));
}

}  // namespace zubo
