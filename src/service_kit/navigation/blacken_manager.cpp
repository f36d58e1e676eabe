/*
 * Keeps one background object behind whatever is open, under the overlay root while an overlay is
 * up and otherwise under the popup root. Opening events place and show it; closing events move it
 * back or switch it off. The handlers for a single view's opening or closing also run the
 * elevation pass, which decides whether a listed object is lifted onto the background. The base
 * manager raises its opening event before it records the new active view, so the opening handlers
 * pass the new key along, while the closed handlers pass none and let the pass ask the managers.
 */
#include "service_kit/navigation/blacken_manager.h"

#include "engine/ui/pointer_handlers.h"
#include "service_kit/navigation/models/scene_lookup.h"
#include "service_kit/navigation/overlay_manager.h"
#include "service_kit/navigation/popup_manager.h"

namespace TollikNavigation {
namespace {

// True for an empty string too. The unsigned char parameter keeps isspace defined for bytes above
// 127.
bool IsBlank(const std::string& text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::ranges::find(list, item) != list.end();
}

// An empty string stands for no manager or no active view, which callers read as nothing open in
// that layer.
std::string OpenType(const ContentManagerBase* manager) {
  return manager && manager->ActiveView() ? manager->ActiveView()->ContentType : std::string();
}

}  // namespace

void BlackenManager::OnCreate() {
  // The parents are remembered here, before a handler is attached that could move an object.
  for (NonBlockedObjectInfo& info : _nonBlockedObjects) {
    if (info.Object) info.OriginalParent = info.Object->Parent();
  }
  if (_backgroundObjectImage) _initialAlphaValue = _backgroundObjectImage->Alpha();
  // Both managers must already be in a loaded scene, as their events are subscribed to at once.
  auto* overlays = FindInLoadedScene<OverlayManager>();
  auto* popups = FindInLoadedScene<PopupManager>();
  overlays->Opening.Subscribe(this, &BlackenManager::OnOverlayOpening);
  overlays->Closed.Subscribe(this, &BlackenManager::OnOverlayClosed);
  popups->Opening.Subscribe(this, &BlackenManager::OnPopupOpening);
  popups->Closed.Subscribe(this, &BlackenManager::OnPopupClosed);
  popups->AllPopupsClosed.Subscribe(this, &BlackenManager::OnAllPopupsClosed);
}

void BlackenManager::ShowBehind(Object& root) {
  _backgroundObject->SetParent(&root);
  _backgroundObject->SetAsFirstSibling();
}

void BlackenManager::OnOverlayOpening(const std::string& contentType) {
  if (!_backgroundObject->IsActiveSelf()) _backgroundObject->SetActive(true);
  HandleElementElevation({.Popup = {}, .Overlay = contentType});
  ShowBehind(*_overlayRoot);
}

void BlackenManager::OnPopupOpening(const std::string& contentType) {
  const PopupManager& popups = *FindInLoadedScene<PopupManager>();
  const bool isClear = Contains(popups.PopupsWithTransparentBackground(), contentType);
  // Set on each opening, so the 0 of a transparent popup does not carry over to the next one. A
  // key in the transparent list alone still leaves the blocker enabled.
  SetBackgroundImageAlpha(isClear ? 0 : _initialAlphaValue);
  if (auto* blocker = _backgroundObject->Find<engine::ui::Blocker>()) {
    blocker->SetEnabled(!Contains(popups.PopupsWithNoRaycastingBackground(), contentType));
  }
  HandleElementElevation({.Popup = contentType, .Overlay = {}});
  // With an overlay open the background stays under the overlay root; the overlay's closing brings
  // it down to the popups.
  if (OpenType(FindInLoadedScene<OverlayManager>()).empty()) {
    if (!_backgroundObject->IsActiveSelf()) _backgroundObject->SetActive(true);
    ShowBehind(*_popupRoot);
  }
}

void BlackenManager::OnOverlayClosed(const std::string& /*contentType*/) {
  HandleElementElevation({});
  if (OpenType(FindInLoadedScene<PopupManager>()).empty()) {
    _backgroundObject->SetActive(false);
  } else {
    ShowBehind(*_popupRoot);
  }
}

void BlackenManager::OnPopupClosed(const std::string& /*contentType*/) {
  HandleElementElevation({});
}

void BlackenManager::OnAllPopupsClosed() {
  // A single popup's closing leaves the background on, since another popup may follow; it goes off
  // here, unless an overlay still needs it.
  if (OpenType(FindInLoadedScene<OverlayManager>()).empty()) _backgroundObject->SetActive(false);
}

void BlackenManager::HandleElementElevation(const ViewState& state) {
  for (NonBlockedObjectInfo& info : _nonBlockedObjects) {
    if (!info.Object) continue;
    const std::string overlay =
        IsBlank(state.Overlay) ? OpenType(FindInLoadedScene<OverlayManager>()) : state.Overlay;
    const std::string popup =
        IsBlank(state.Popup) ? OpenType(FindInLoadedScene<PopupManager>()) : state.Popup;
    // An open overlay hides the popup's claim. With popup A listed and overlay B not, the object
    // is not lifted; once B closes, A alone lifts it.
    const bool isLifted =
        (IsBlank(overlay) && !popup.empty() && Contains(info.ContentTypes, popup)) ||
        (!overlay.empty() && Contains(info.ContentTypes, overlay));
    if (isLifted) {
      info.Object->SetParent(_backgroundObject.Get(), Keep::World);
      return;
    }
    info.Object->SetParent(info.OriginalParent.Get(), Keep::World);
    info.Object->SetAsFirstSibling();
  }
}

void BlackenManager::SetBackgroundImageAlpha(float alpha) {
  if (_backgroundObjectImage) _backgroundObjectImage->SetAlpha(alpha);
}

}  // namespace TollikNavigation
