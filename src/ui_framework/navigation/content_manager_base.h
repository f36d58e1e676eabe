// What the managers of panels, popups and notifications share: views by key, and one active view.
#pragma once

#include <typeindex>

#include "foundation/collections/serializable_dictionary.h"
#include "ui_framework/navigation/content_base.h"

namespace zubo {

class ContentManagerBase : public Component {
 public:
  using ContentDefinitionDictionary = SerializableDictionary<ContentType, Handle<ContentBase>>;

  // Makes the view of the request's key the active one, without closing the one before. Null, with
  // an error in the log, when there is no such view.
  virtual ContentBase* Initialize(std::shared_ptr<ContentParams> params);
  virtual void Close();
  // Runs the action one physics step after the active view has closed, or at once if there is none.
  void CloseAndDo(Action action);

  void DoAfterFixedUpdate(Action action);
  // In real time.
  RoutineHandle DoAfterGivenTime(float seconds, Action action);

  Handle<ContentBase> ActiveView() const { return _activeView; }
  std::shared_ptr<ContentParams> ActiveParams() const { return _activeParams; }
  // `Unknown` when no view is active.
  ContentType ActiveType() const;
  // False for a screen that this build of the game does not have.
  bool Defines(ContentType contentType) const { return Definitions.Contains(contentType); }
  // The view of exactly this class. Throws when there is none.
  template <class T>
  T& GetDefinition() const {
    return dynamic_cast<T&>(ViewOfClass(typeid(T)));
  }

  ContentDefinitionDictionary Definitions;

  Event<ContentType> Opening;
  Event<ContentType> Opened;
  Event<ContentType> Closing;
  Event<ContentType> Closed;
  // Comes before the view is initialised.
  Event<ContentType, const ContentParams&> ActiveViewChanged;

 protected:
  void ContentOpened();
  virtual void ContentClosed(bool isSuccess);

  // True from `CloseAndDo` until its action runs.
  bool HasActionAfterClose() const { return static_cast<bool>(_doAfterCloseAction); }
  void ReplaceActionAfterClose(Action action) { _doAfterCloseAction = std::move(action); }

 private:
  ContentBase& ViewOfClass(std::type_index type) const;
  void OnPreviousContentClosed(ContentType closedContentType);

  const QenLog _log{"ContentManagerBase", DebugLevels::Info};
  Handle<ContentBase> _activeView;
  std::shared_ptr<ContentParams> _activeParams;
  Action _doAfterCloseAction;
};

}  // namespace zubo
