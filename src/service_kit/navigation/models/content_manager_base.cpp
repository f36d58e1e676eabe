/*
 * Finds views by key, keeps one of them active and turns that view's events into the manager's
 * own, which carry the key. Initializing selects and attaches a view but does not open it; that is
 * left to the caller. Closing is only a request: the view stays active until it reports closed
 * itself. The active view and its params are set and cleared together, so code that has checked
 * the view may read the params.
 */
#include "service_kit/navigation/models/content_manager_base.h"

#include "engine/core/type_name.h"

namespace TollikNavigation::Models {

const ContentManagerBase::ContentDefinitionDictionary& ContentManagerBase::Definitions() const {
  const std::string variation(DefaultVariation);
  if (!Variations.contains(variation)) {
    Log.Warning("Variation " + variation + " definitions does not exist. Fallback to Default.");
  }
  return Variations.at(variation);
}

void ContentManagerBase::OnStart() {
  for (const auto& [contentType, view] : Definitions()) {
    if (!view) continue;
    // Through a reference typeid gives the concrete class, so two keys whose views share one class
    // throw here, even when the views are different objects.
    const ContentBase& content = *view;
    if (!_typeDictionary.emplace(typeid(content), contentType).second) {
      throw std::invalid_argument("An item with the same key has already been added: " +
                                  TypeName(typeid(content)));
    }
  }
}

ContentBase* ContentManagerBase::DefinitionOfClass(std::type_index type) const {
  const Handle<ContentBase>& view = Definitions().at(_typeDictionary.at(type));
  return view ? view.Get() : nullptr;
}

ContentBase* ContentManagerBase::Initialize(const ParamsPtr& params) {
  if (!params) {
    Log.Warning("Content Params could NOT be found!");
    return nullptr;
  }
  const auto definition = Definitions().find(params->ContentType);
  if (definition == Definitions().end() || !definition->second) {
    Log.Warning("Content Definition could NOT be found!");
    return nullptr;
  }
  // A copy, so both events report the same key even if a listener changes the params.
  const std::string contentType = params->ContentType;
  ContentBase& view = *definition->second;
  // Raised while the previous view, if there is one, is still the active one; a listener that
  // needs the new key must take it from the argument.
  Opening.Raise(contentType);
  _activeParams = params;
  _activeView = view;
  ActiveViewChanged.Raise(contentType);
  // A view opened again before it reported its last opening or closing is still attached.
  view.Opened.Unsubscribe(this, &ContentManagerBase::ContentOpened);
  view.Closed.Unsubscribe(this, &ContentManagerBase::ContentClosed);
  view.Opened.Subscribe(this, &ContentManagerBase::ContentOpened);
  view.Closed.Subscribe(this, &ContentManagerBase::ContentClosed);
  return &view;
}

void ContentManagerBase::ContentOpened() {
  if (!_activeView) return Log.Warning("ActiveView is NULL!");
  // Copied because a listener of the event may close the view, which clears the params before the
  // log line reads the key.
  const std::string contentType = _activeParams->ContentType;
  _activeView->Opened.Unsubscribe(this, &ContentManagerBase::ContentOpened);
  Opened.Raise(contentType);
  Log.Info("Content Opened: " + contentType);
}

void ContentManagerBase::ContentClosed(bool /*isSuccess*/) {
  if (!_activeView) return Log.Warning("ActiveView is NULL!");
  const std::string contentType = _activeParams->ContentType;
  _activeView->Closed.Unsubscribe(this, &ContentManagerBase::ContentClosed);
  // Cleared before the event, so a listener finds nothing active and a view it opens is not wiped
  // out afterwards.
  _activeView = nullptr;
  _activeParams = nullptr;
  Closed.Raise(contentType);
}

void ContentManagerBase::Close() {
  // Nothing happens without a subscriber to the request.
  if (_activeView && Closing.SubscriberCount() > 0) Closing.Raise(_activeView->ContentType);
}

void ContentManagerBase::CloseAndDo(Action action) {
  if (!_activeView) {
    if (action) action();
    return;
  }
  // An empty action leaves one that is already waiting in place; a new one replaces it.
  if (action) _doAfterCloseAction = std::move(action);
  // Attached before the request, since the view may report closed during that very call.
  Closed.Subscribe(this, &ContentManagerBase::OnPreviousContentClosed);
  Close();
}

void ContentManagerBase::OnPreviousContentClosed(const std::string& /*contentType*/) {
  Closed.Unsubscribe(this, &ContentManagerBase::OnPreviousContentClosed);
  CoroutineController::DoAfterFixedUpdate(Bind(this, [this] {
    // The member is emptied before the action runs, so the action may itself call CloseAndDo and
    // leave a new one waiting.
    if (_doAfterCloseAction) std::exchange(_doAfterCloseAction, {})();
  }));
}

void ContentManagerBase::UpdateContent(const std::string& contentType) {
  UpdateContent(std::make_shared<ContentParams>(contentType));
}

void ContentManagerBase::UpdateContent(const ParamsPtr& params) {
  // Only the key that is active now can be updated; other requests are dropped silently.
  if (!_activeView || !params || _activeParams->ContentType != params->ContentType) return;
  // Goes through the whole selection again, so the opening and view-changed events are raised for
  // an update too.
  ContentBase* view = Initialize(params);
  if (view) view->UpdateContent(params);
}

bool ContentManagerBase::CompareActiveContentType(const std::string& contentType) const {
  return _activeView && _activeParams->ContentType == contentType;
}

// The first view under a key wins. One added after the start is found by its key but not by its
// class, as the class map is filled only then.
void ContentManagerBase::AddDefinition(const std::string& contentType, Handle<ContentBase> content,
                                       const std::string& variation) {
  if (!Variations.contains(variation)) {
    Log.Warning("Variation " + variation + " does not exist. Adding new.");
    Variations[variation];
  }
  ContentDefinitionDictionary& table = Variations[variation];
  if (table.contains(contentType)) {
    Log.Warning(contentType + " alreadys EXISTS in definitions!");
    return;
  }
  table.emplace(contentType, std::move(content));
}

}  // namespace TollikNavigation::Models
