/*
 * Keeps popup requests in a wait list and opens them in turn, each scaled in and out by its view.
 * Register and Restore add an entry and start a coroutine that waits until ShouldOpen allows it,
 * then takes the front entry and opens or restores it. When the panel bars the popup or is still
 * animating, the coroutine ends and an event of the panel starts it again. A closed popup starts
 * it too, so the list drains by itself and AllPopupsClosed is raised once nothing is left. Direct
 * opens skip the list.
 */
#include "service_kit/navigation/popup_manager.h"

#include "engine/ui/canvas.h"
#include "service_kit/navigation/models/scene_lookup.h"
#include "service_kit/navigation/panel_manager.h"

namespace TollikNavigation {
namespace Models {
namespace {

constexpr float SmallScale = 0.3f;
constexpr float OpeningSeconds = 0.3f;
constexpr float ClosingSeconds = 0.2f;

}  // namespace

void PopupView::Open(const std::shared_ptr<PopupParams>& params) { ContentBase::Open(params); }

bool PopupView::OpenPopup(const std::shared_ptr<PopupParams>& params) {
  Open(params);
  SetCloseButtonVisibility(false);
  OpeningAnimation();
  return true;
}

// The args are ignored here; an override can use them, since RestorePopup passes them on before
// the view grows.
void PopupView::Restore(const std::any& /*restoreArgs*/) { InternalActivateContent(); }

bool PopupView::RestorePopup(const std::any& restoreArgs) {
  Restore(restoreArgs);
  SetCloseButtonVisibility(false);
  OpeningAnimation();
  return true;
}

void PopupView::OpeningAnimation() {
  _scaleTween.Cancel();
  Host().SetLocalScale(SmallScale);
  _scaleTween = Tween::Scale(Host(), 1, OpeningSeconds).Ease(Ease::OutBack).InRealTime();
  _scaleTween.OnComplete(this, [this] {
    OnOpened();
    SetCloseButtonVisibility(true);
  });
}

void PopupView::Close() {
  SetCloseButtonVisibility(false);
  ClosingAnimation();
}

// A second close while the first shrinks takes over from it, so the view reports closing once.
void PopupView::ClosingAnimation() {
  _scaleTween.Cancel();
  // A popup closed while still growing jumps to full size first, so each shrink runs from 1 to
  // 0.3.
  Host().SetLocalScale(1);
  _scaleTween = Tween::Scale(Host(), SmallScale, ClosingSeconds).Ease(Ease::InBack).InRealTime();
  _scaleTween.OnComplete(this, [this] {
    ContentBase::Close();
    OnClosed();
  });
}

void PopupView::ClosePopupNow() {
  // Without this, a running animation could end after the view is closed and report it opened, or
  // closed a second time.
  _scaleTween.Cancel();
  SetCloseButtonVisibility(false);
  ContentBase::Close();
  OnClosed();
}

void PopupView::CloseButtonClicked() {
  if (!CloseButton.IsShown()) return;
  if (auto* popups = FindInLoadedScene<PopupManager>()) popups->Close();
}

void PopupView::SetCloseButtonVisibility(bool show) {
  CloseButton.SetVisibility(show, this, &PopupView::CloseButtonClicked);
}

}  // namespace Models

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::ranges::find(list, item) != list.end();
}

// Null as well when the active panel does not implement the interface, and then popups wait for no
// animation.
IPanelAnimationsHandler* AnimatedPanel() {
  auto* panels = FindInLoadedScene<PanelManager>();
  return panels ? dynamic_cast<IPanelAnimationsHandler*>(panels->ActivePanelView().Get()) : nullptr;
}

}  // namespace

std::shared_ptr<PopupManager::ViewInfo> PopupManager::ViewInfo::CreateOpenInfo(
    std::shared_ptr<PopupParams> params) {
  auto info = std::make_shared<ViewInfo>();
  info->Params = std::move(params);
  return info;
}

std::shared_ptr<PopupManager::ViewInfo> PopupManager::ViewInfo::CreateRestoreInfo(
    const PopupManager& manager, const std::string& contentType, std::any restoreArgs) {
  auto info = std::make_shared<ViewInfo>();
  info->Restore = true;
  info->RestoreArgs = std::move(restoreArgs);
  // An unknown key throws here. A known view without popup params leaves Params null, which
  // Restore takes as its sign to refuse.
  if (PopupView* view = manager.GetPopupView(contentType)) {
    info->Params = std::dynamic_pointer_cast<PopupParams>(view->Params);
  }
  return info;
}

void PopupManager::OnStart() {
  ContentManagerBase::OnStart();
  // Without a canvas the parent order stays 0 and popups sort at 5; with a canvas at 10 they sort
  // at 15.
  if (const auto* canvas = Host().Find<ui::Canvas>()) _parentOrder = canvas->Order();
}

void PopupManager::Register(const std::string& contentType, NavigationType navigationType) {
  Register(std::make_shared<PopupParams>(contentType, navigationType, false));
}

void PopupManager::Register(const std::shared_ptr<PopupParams>& params) {
  _log.Debug("REGISTER POPUP: " + params->ToString());
  auto entry = ViewInfo::CreateOpenInfo(params);
  const std::string& contentType = params->ContentType;
  // Only listed types are checked for duplicates, against both the active popup and the waiting
  // ones. A discarded request raises no event and starts no routine.
  if (Contains(_noDuplicateList.List, contentType) &&
      (CompareActiveContentType(contentType) || ExistsInQueue(contentType))) {
    _log.Warning("Same content with type " + contentType + " exists in queue. Discarding...");
    return;
  }
  IncomingPopupScreen.Raise();
  // When the panel bars this popup, or the list is held back, the request goes to the front even
  // if it asked to queue. ShouldOpen judges the list as it was before this entry, and the change
  // is written to the caller's own params.
  if (IsBlacklisted(params) || !ShouldOpen(false)) params->NavigationType = NavigationType::Stack;
  if (params->NavigationType == NavigationType::Stack) {
    _waitStackQueue.Push(std::move(entry));
  } else {
    _waitStackQueue.Enqueue(std::move(entry));
  }
  StartOpenRoutine(false);
}

bool PopupManager::Restore(const std::string& contentType, std::any restoreArgs) {
  auto entry = ViewInfo::CreateRestoreInfo(*this, contentType, std::move(restoreArgs));
  if (!entry->Params) {
    _log.Warning("ATTEMPTED TO RESTORE A POPUP NEVER OPENED BEFORE! THIS IS NOT ALLOWED!");
    return false;
  }
  _log.Debug("REGISTER POPUP FOR RESTORE: " + entry->Params->ToString());
  IncomingPopupScreen.Raise();
  _waitStackQueue.Push(std::move(entry));
  StartOpenRoutine(false);
  return true;
}

bool PopupManager::IsBlacklisted(const std::shared_ptr<PopupParams>& params) const {
  const auto* panels = FindInLoadedScene<PanelManager>();
  if (!params || !panels || !panels->ActiveView()) return false;
  const auto entry = _panelBlackListDictionary.find(panels->ActiveView()->ContentType);
  return entry != _panelBlackListDictionary.end() &&
         Contains(entry->second.List, params->ContentType);
}

// Tells whether the front entry may open. A forced one passes even if the panel bars it, as long
// as ShouldOpenPopup is true. Otherwise an open popup that the panel bars holds the list back, and
// so does a barred front entry. With the argument true, such a bar also moves the wait from
// polling to the panel's Opening event; a false ShouldOpenPopup alone leaves the caller polling.
bool PopupManager::ShouldOpen(bool shouldRegisterForPanelOpen) {
  const std::shared_ptr<ViewInfo> front = _waitStackQueue.PeekStack();
  if (ShouldOpenPopup && front && front->Params && front->Params->ForceShow) return true;
  bool waitsForPanel = false;
  if (const auto popup = ActiveView()) {
    const auto openOne = std::make_shared<PopupParams>(popup->ContentType, NavigationType::Queue);
    if (IsBlacklisted(openOne)) {
      if (!shouldRegisterForPanelOpen) return false;
      waitsForPanel = true;
    }
  }
  if (!waitsForPanel) {
    // An empty list counts as ready, so the routine can go on and raise AllPopupsClosed.
    if (!front) return ShouldOpenPopup;
    const bool isBlocked = IsBlacklisted(front->Params);
    if (!shouldRegisterForPanelOpen || !isBlocked) return ShouldOpenPopup && !isBlocked;
  }
  if (auto* panels = FindInLoadedScene<PanelManager>()) {
    // Removed first so that repeated calls leave a single subscription.
    panels->Opening.Unsubscribe(this, &PopupManager::PanelOnOpened);
    panels->Opening.Subscribe(this, &PopupManager::PanelOnOpened);
  }
  CoroutineController::StopCoroutine(OpenRoutineKey);
  return false;
}

void PopupManager::StartOpenRoutine(bool skipAnimations) {
  CoroutineController::StartCoroutine(WaitAndOpen(skipAnimations), OpenRoutineKey, true);
}

Routine PopupManager::WaitAndOpen(bool skipAnimations) {
  for (bool shouldOpen = false; !shouldOpen;) {
    // The answer is taken before the wait, so even a ready entry opens only after the end of the
    // frame.
    shouldOpen = ShouldOpen(true);
    co_await EndOfFrame();
  }
  // The active popup keeps the list waiting; its closing starts a new routine.
  if (ActiveView()) co_return;
  if (!skipAnimations) {
    if (IPanelAnimationsHandler* panel = AnimatedPanel(); panel && !panel->IsAnimationsFinished()) {
      // The handler restarts the routine with animations skipped, so this check is not made twice
      // for one wait.
      panel->AllAnimationsFinished.Unsubscribe(this, &PopupManager::OnAllPanelAnimationsFinished);
      panel->AllAnimationsFinished.Subscribe(this, &PopupManager::OnAllPanelAnimationsFinished);
      co_return;
    }
  }
  if (IsQueueStackEmpty()) {
    AllPopupsClosed.Raise();
    co_return;
  }
  // Taken out only after the checks above, so an early exit leaves the entry waiting.
  const std::shared_ptr<ViewInfo> entry = _waitStackQueue.Pop();
  if (entry->Restore) {
    OpenRestored(*entry);
  } else {
    Open(entry->Params);
  }
}

void PopupManager::PanelOnOpened(const std::string& /*contentType*/) {
  if (auto* panels = FindInLoadedScene<PanelManager>()) {
    panels->Opening.Unsubscribe(this, &PopupManager::PanelOnOpened);
  }
  StartOpenRoutine(false);
}

void PopupManager::OnAllPanelAnimationsFinished(bool /*isSkipped*/) {
  if (IPanelAnimationsHandler* panel = AnimatedPanel()) {
    panel->AllAnimationsFinished.Unsubscribe(this, &PopupManager::OnAllPanelAnimationsFinished);
  }
  StartOpenRoutine(true);
}

PopupView* PopupManager::Open(const std::string& contentType, NavigationType navigationType) {
  return Open(std::make_shared<PopupParams>(contentType, navigationType, false));
}

PopupView* PopupManager::Open(const std::shared_ptr<PopupParams>& params) {
  auto* view = dynamic_cast<PopupView*>(Initialize(params));
  if (!view) return nullptr;
  // Set before the view opens, so the params it receives already carry the order.
  params->SortingOrder = CurrentOrder();
  return view->OpenPopup(params) ? view : nullptr;
}

PopupView* PopupManager::OpenRestored(const ViewInfo& entry) {
  auto* view = dynamic_cast<PopupView*>(Initialize(entry.Params));
  if (!view) return nullptr;
  entry.Params->SortingOrder = CurrentOrder();
  return view->RestorePopup(entry.RestoreArgs) ? view : nullptr;
}

void PopupManager::Close(const std::string& contentType) {
  if (!ActiveView() || CompareActiveContentType(contentType)) return Close();
  _log.Warning("Popup is NOT active: " + contentType);
}

void PopupManager::Close() {
  _log.Debug("Closing...");
  ContentManagerBase::Close();
  if (const auto popup = ActivePopupView()) {
    _log.Warning("Closing active view...", "Close");
    popup->ClosePopup();
  }
}

void PopupManager::CloseNow(const std::string& contentType) {
  if (!ActiveView() || CompareActiveContentType(contentType)) return CloseNow();
  _log.Warning("Popup is NOT active: " + contentType);
}

void PopupManager::CloseNow() {
  _log.Debug("Closing Now!");
  ContentManagerBase::Close();
  if (const auto popup = ActivePopupView()) {
    _log.Warning("Closing active view Now!", "Close");
    popup->ClosePopupNow();
  }
}

void PopupManager::CloseButtonClicked() {
  if (const auto popup = ActivePopupView()) return popup->CloseButtonClicked();
  _log.Warning("ActivePopupView is NULL!");
}

void PopupManager::ContentClosed(bool isSuccess) {
  ContentManagerBase::ContentClosed(isSuccess);
  // Runs for queued and directly opened popups alike, so closing either lets the next entry in.
  CoroutineController::DoAfterFixedUpdate(Bind(this, [this] { StartOpenRoutine(false); }));
}

Handle<PopupView> PopupManager::ActivePopupView() const {
  return dynamic_cast<PopupView*>(ActiveView().Get());
}

PopupView* PopupManager::GetPopupView(const std::string& contentType) const {
  return dynamic_cast<PopupView*>(Definitions().at(contentType).Get());
}

bool PopupManager::ExistsInQueue(const std::string& contentType) const {
  const StackQueue<std::shared_ptr<ViewInfo>> copy(_waitStackQueue);
  // Restore entries count as well as open ones.
  return std::ranges::any_of(copy, [&](const std::shared_ptr<ViewInfo>& entry) {
    return entry->Params && entry->Params->ContentType == contentType;
  });
}

}  // namespace TollikNavigation
