/*
 * Tracks the one active view of a manager by listening to the view's own events. Initialize looks
 * the view up by key, makes it active and subscribes; the view's Opened and Closed then come back
 * through ContentOpened and ContentClosed, which raise the manager's events with the key. Showing
 * and hiding the view is left to the caller and to derived managers.
 */
#include "ui_framework/navigation/content_manager_base.h"

namespace zubo {
namespace {

// Both arguments are taken by value, since the routine outlives the call that started it.
Routine DoAfter(Wait wait, Action action) {
  co_await wait;
  action();
}

}  // namespace

ContentBase* ContentManagerBase::Initialize(std::shared_ptr<ContentParams> params) {
  if (!params) {
    _log.Error("Content Params could NOT be found!");
    return nullptr;
  }
  const ContentType key = params->ContentType;
  if (!Defines(key)) {
    _log.Error("Content Definition could NOT be found!");
    return nullptr;
  }

  // Raised before the switch, so a listener that asks for ActiveType still gets the previous
  // screen.
  Opening.Raise(key);
  ContentBase& view = *Definitions.At(key);
  _activeParams = std::move(params);
  _activeView = view;
  ActiveViewChanged.Raise(key, *_activeParams);

  // A view that was closed before it had opened, or is opened again, still has these.
  view.Opened.UnsubscribeAll(this);
  view.Closed.Unsubscribe(this, &ContentManagerBase::ContentClosed);
  view.Opened.Subscribe(this, &ContentManagerBase::ContentOpened);
  view.Closed.Subscribe(this, &ContentManagerBase::ContentClosed);
  return &view;
}

// Announces the close but keeps the view active; it is ContentClosed that clears it.
void ContentManagerBase::Close() {
  if (_activeView) Closing.Raise(ActiveType());
}

ContentType ContentManagerBase::ActiveType() const {
  return _activeParams ? _activeParams->ContentType : ContentType::Unknown;
}

void ContentManagerBase::ContentOpened() {
  if (!_activeView) return _log.Error("ActiveView is NULL!");
  const ContentType key = ActiveType();
  _activeView->Opened.Unsubscribe(this, &ContentManagerBase::ContentOpened);
  Opened.Raise(key);
  _log.Info("Content Opened: " + NameOf(key));
}

void ContentManagerBase::ContentClosed(bool /*isSuccess*/) {
  if (!_activeView) return _log.Error("ActiveView is NULL!");
  const ContentType key = ActiveType();
  _activeView->Closed.Unsubscribe(this, &ContentManagerBase::ContentClosed);
  // Cleared before Closed is raised, so listeners see no active view and may open the next one.
  // The key was copied for that reason.
  _activeView = nullptr;
  _activeParams = nullptr;
  Closed.Raise(key);
}

void ContentManagerBase::CloseAndDo(Action action) {
  if (!action) return;
  if (!_activeView) return action();
  _doAfterCloseAction = std::move(action);
  // Subscribed before Close, which in an override may finish at once. A second call made before
  // the view has closed replaces the waiting action.
  Closed.Subscribe(this, &ContentManagerBase::OnPreviousContentClosed);
  Close();
}

void ContentManagerBase::OnPreviousContentClosed(ContentType /*closedContentType*/) {
  Closed.Unsubscribe(this, &ContentManagerBase::OnPreviousContentClosed);
  DoAfterFixedUpdate([this] {
    // The action is looked up when the step is over, so one set by ReplaceActionAfterClose
    // meanwhile is the one that runs. The slot is emptied first, so the action may call CloseAndDo
    // itself.
    if (_doAfterCloseAction) std::exchange(_doAfterCloseAction, {})();
  });
}

void ContentManagerBase::DoAfterFixedUpdate(Action action) {
  StartRoutine(DoAfter(PhysicsStep(), std::move(action)));
}

RoutineHandle ContentManagerBase::DoAfterGivenTime(float seconds, Action action) {
  return StartRoutine(DoAfter(RealSeconds(seconds), std::move(action)));
}

ContentBase& ContentManagerBase::ViewOfClass(std::type_index type) const {
  for (const auto& [key, handle] : Definitions) {
    ContentBase& view = *handle;
    // Compares the view's actual class, so a view of a derived class does not match its base.
    if (type == typeid(view)) return view;
  }
  throw std::out_of_range(fmt::format("No view is of the class {}", type.name()));
}

}  // namespace zubo
