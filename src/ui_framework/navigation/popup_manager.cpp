/*
 * Decides when a requested popup may show, and opens the waiting ones one at a time. `Register`
 * queues a request and restarts `OpenWhenAllowed`, which asks `ShouldOpen` and either opens the
 * next popup, tries again next frame, or ends and waits for an event of the panel. `ContentClosed`
 * restarts it too, until the queue is empty and `AllPopupsClosed` is raised. The main canvas is
 * off while a popup is open, so each way of closing has to turn it on again.
 */
#include "ui_framework/navigation/popup_manager.h"

#include "engine/ui/canvas.h"
#include "engine/ui/texture_view.h"
#include "foundation/coroutine_controller.h"
#include "foundation/display/camera_extensions.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/navigation_links.h"

namespace zubo {
namespace {

constexpr int OrderAboveParent = 5;
constexpr float VictoryGraceSeconds = 2;

bool Contains(const PopupManager::ListContainer& list, ContentType key) {
  return std::ranges::find(list, key) != list.end();
}

// Null when there is no active panel or when it has no entry animations to wait for.
IPanelAnimationsHandler* AnimatedPanel() {
  return dynamic_cast<IPanelAnimationsHandler*>(Nav::Panel()->ActivePanelView().Get());
}

}  // namespace

void PopupManager::Register(ContentType contentType, NavigationType navigationType,
                            PopupParams::OpeningAnimation customOpeningAnimation) {
  Register(PopupParams(contentType, navigationType, std::move(customOpeningAnimation)));
}

void PopupManager::Register(Request<PopupParams> params) {
  const ContentType key = params->ContentType;
  _log.Debug("REGISTER POPUP: " + NameOf(key));
  // Keys outside `_noDuplicateList` may wait several times over; a listed one is discarded if it
  // is active or already queued.
  if (Contains(_noDuplicateList, key) && (ActiveType() == key || ExistsInQueue(key))) {
    return _log.Error(fmt::format("Same content with type {} exists in queue. Discarding...", key));
  }

  IncomingPopupScreen.Raise();
  // A request that cannot open now is stacked, whatever its caller asked for. `ShouldOpen` judges
  // the queue as it is before this request joins it.
  if (IsBlacklisted(key) || ShouldOpen() != Verdict::Open) {
    params->NavigationType = NavigationType::Stack;
  }
  if (params->NavigationType == NavigationType::Stack) {
    _waitStackQueue.Push(std::move(params));
  } else {
    _waitStackQueue.Enqueue(std::move(params));
  }
  RestartOpenRoutine();
}

PopupView* PopupManager::Open(ContentType contentType, NavigationType navigationType) {
  return Open(PopupParams(contentType, navigationType));
}

PopupView* PopupManager::Open(Request<PopupParams> params) {
  auto* popup = dynamic_cast<PopupView*>(Initialize(params));
  if (!popup) return nullptr;
  // The order has to be in the params before `OpenPopup` reads them.
  params->SortingOrder = CurrentOrder();
  // A popup that fails to fill itself would stay active for good, and block every later one.
  if (!Guarded([&] { popup->OpenPopup(params); })) popup->ClosePopup();
  // The popup may have closed again while it was opening. `ContentClosed` has then turned the main
  // canvas on, and turning it off below would leave the panel hidden with no popup over it.
  if (ActiveView() != popup) return popup;

  UpdateBackground();
  NavigationLinks::Current()->MainCanvas->SetEnabled(false);
  return popup;
}

void PopupManager::Close(ContentType contentType) {
  if (!ActiveView() || ActiveType() == contentType) return Close();
  _log.Warning("Popup is NOT active: " + NameOf(contentType));
}

void PopupManager::Close() {
  const NavigationLinks& links = *NavigationLinks::Current();
  links.MainCanvas->SetEnabled(true);
  // Enabled again beneath the snapshot of a blurred background, the panel is hidden by it until the
  // popup has gone, and drawn there unseen it would read its pages beside the popup's. The UI's
  // camera leaves it out until the snapshot goes (`HideBlur`), as it does off the race panels.
  if (BackgroundImage && BackgroundImage->Host().IsActiveSelf() && BackgroundImage->GetTexture()) {
    CameraExtensions::LayerCullingHide(*links.UiCamera, PanelLayer);
  }
  _log.Debug("Closing...");
  ContentManagerBase::Close();
  if (const auto popup = ActivePopupView()) {
    _log.Warning("Closing active view...", "Close");
    popup->ClosePopup();
  }
}

void PopupManager::CloseButtonClicked() {
  if (const auto popup = ActivePopupView()) return popup->CloseButtonClicked();
  _log.Error("ActivePopupView is NULL!");
}

void PopupManager::ContentClosed(bool isSuccess) {
  // A popup that closed itself has not come through `Close`.
  NavigationLinks::Current()->MainCanvas->SetEnabled(true);
  ContentManagerBase::ContentClosed(isSuccess);
  // Put off until the closing popup's own call has returned, so the next one does not open from
  // inside it.
  CoroutineController::DoAfterFixedUpdate(this, [this] {
    UpdateBackground();
    RestartOpenRoutine();
  });
}

Handle<PopupView> PopupManager::ActivePopupView() const {
  return dynamic_cast<PopupView*>(ActiveView().Get());
}

PopupView& PopupManager::GetPopupView(ContentType contentType) const {
  return dynamic_cast<PopupView&>(*Definitions.At(contentType));
}

// On a canvas at `CanvasOrder::Popups`, which is 100, popups get 105, still below the currency bar
// at 200.
int PopupManager::CurrentOrder() const {
  return Host().Get<ui::Canvas>().Order() + OrderAboveParent;
}

bool PopupManager::ExistsInQueue(ContentType contentType) const {
  // The queue is searched by request, so a throwaway one carries the key.
  return _waitStackQueue.CheckIfExists(PopupParams(contentType, NavigationType::Queue));
}

void PopupManager::Remove(ContentType contentType) {
  _waitStackQueue.Remove(PopupParams(contentType, NavigationType::Queue));
}

// Despite its name, the dictionary holds the popups that are allowed on a panel. A panel with no
// entry allows every popup; one with an empty list allows none.
void PopupManager::SetWhiteList(ContentType panel, ListContainer popups) {
  _panelBlackListDictionary[panel] = std::move(popups);
}

void PopupManager::AddToWhiteList(ContentType panel, ContentType popup) {
  // Creates the entry if there is none, so the first popup added to an unlisted panel shuts out
  // all the others.
  ListContainer& allowed = _panelBlackListDictionary[panel];
  if (!Contains(allowed, popup)) allowed.push_back(popup);
}

void PopupManager::RemoveFromWhiteList(ContentType panel, ContentType popup) {
  // Taking the last popup off leaves an empty list, not a missing one, so the panel then allows
  // none.
  if (ListContainer* allowed = _panelBlackListDictionary.Find(panel)) std::erase(*allowed, popup);
}

bool PopupManager::IsBlacklisted(ContentType popup) const {
  const ListContainer* allowed = _panelBlackListDictionary.Find(Nav::Panel()->ActiveType());
  return allowed && !Contains(*allowed, popup);
}

// The order of the tests sets the precedence. `ForceShow` gets past the lists, but not past the
// tutorial or `ShouldOpenPopup`. A popup that the panel does not allow gives `NotOnThisPanel` even
// when popups are held back as well, since waiting frame by frame would not help it. An empty
// queue can give `Open`, which is how `OpenNext` gets to report that all is closed.
PopupManager::Verdict PopupManager::ShouldOpen() const {
  const bool isFree = !BlockedByTutorial && ShouldOpenPopup;
  const Request<PopupParams> front = _waitStackQueue.PeekStack();
  if (isFree && front && front->ForceShow) return Verdict::Open;
  if (ActiveView() && IsBlacklisted(ActiveType())) return Verdict::NotOnThisPanel;
  if (front && IsBlacklisted(front->ContentType)) return Verdict::NotOnThisPanel;
  return isFree ? Verdict::Open : Verdict::NotYet;
}

void PopupManager::RestartOpenRoutine(bool skipsPanelAnimations) {
  // At most one routine waits at a time, so several requests in one frame lead to a single check.
  _openRoutine.Stop();
  _openRoutine =
      CoroutineController::Instance().StartChildCoroutine(OpenWhenAllowed(skipsPanelAnimations));
}

Routine PopupManager::OpenWhenAllowed(bool skipsPanelAnimations) {
  for (Verdict verdict = Verdict::NotYet; verdict != Verdict::Open;) {
    verdict = ShouldOpen();
    if (verdict == Verdict::NotOnThisPanel) {
      SetRaycastBlockerActive(false);
      // Removed first, so that repeated checks on the same panel leave one subscription and not
      // several.
      Nav::Panel()->Opened.Unsubscribe(this, &PopupManager::PanelOnOpened);
      Nav::Panel()->Opened.Subscribe(this, &PopupManager::PanelOnOpened);
      co_return;
    }
    // The blocker of the last popup must not outlast it while nothing can open.
    if (verdict == Verdict::NotYet && !ActiveView()) SetRaycastBlockerActive(false);
    // Reached with `Open` as well, so even a popup that is free to show waits for the end of the
    // frame.
    co_await EndOfFrame();
  }
  // With a popup still active the routine just ends; `ContentClosed` starts it again.
  if (!ActiveView() && (skipsPanelAnimations || !WaitsForPanelAnimations())) OpenNext();
}

// Answering true also arranges the way back: the panel's event will call
// `OnAllPanelAnimationsFinished`, and the routine can end meanwhile.
bool PopupManager::WaitsForPanelAnimations() {
  IPanelAnimationsHandler* panel = AnimatedPanel();
  if (!panel || panel->IsAnimationsFinished()) return false;
  panel->AllAnimationsFinished.Unsubscribe(this, &PopupManager::OnAllPanelAnimationsFinished);
  panel->AllAnimationsFinished.Subscribe(this, &PopupManager::OnAllPanelAnimationsFinished);
  SetRaycastBlockerActive(false);
  return true;
}

void PopupManager::OpenNext() {
  // Raised before the popup opens, and lowered when nothing is left to open.
  SetRaycastBlockerActive(!IsQueueStackEmpty());
  if (IsQueueStackEmpty()) {
    UpdateBackground();
    AllPopupsClosed.Raise();
  } else if (!Open(_waitStackQueue.Pop())) {
    // The request that gave no popup is already out of the queue, so this goes on to the one after
    // it.
    RestartOpenRoutine();
  }
}

void PopupManager::PanelOnOpened(ContentType panel) {
  // Serves one opening; if the new panel does not allow the popup either, the routine subscribes
  // again.
  Nav::Panel()->Opened.Unsubscribe(this, &PopupManager::PanelOnOpened);
  if (panel != ContentType::MultiplayerVictoryPanel) return RestartOpenRoutine();
  CoroutineController::DoAfterGivenTime(VictoryGraceSeconds, this,
                                        [this] { RestartOpenRoutine(); });
}

void PopupManager::OnAllPanelAnimationsFinished(bool /*isSkipped*/) {
  if (IPanelAnimationsHandler* panel = AnimatedPanel()) {
    panel->AllAnimationsFinished.Unsubscribe(this, &PopupManager::OnAllPanelAnimationsFinished);
  }
  // Skips the animation check, which could otherwise subscribe to an event that has already been
  // raised, and leave the popup waiting.
  RestartOpenRoutine(true);
}

}  // namespace zubo
