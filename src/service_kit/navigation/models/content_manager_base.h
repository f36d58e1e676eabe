// What the kit's managers of panels, popups and overlays share: tables of views by key in named
// variations, one active view, and the events by which the views report their opening and closing.
#pragma once

#include <typeindex>

#include "game_management/utils/serializable_dictionary.h"
#include "service_kit/navigation/models/content_base.h"

namespace TollikNavigation::Models {

class ContentManagerBase : public Component {
 public:
  using ParamsPtr = ContentBase::ParamsPtr;
  using ContentDefinitionDictionary = SerializableDictionary<std::string, Handle<ContentBase>>;
  using UiVariationsDictionary = SerializableDictionary<std::string, ContentDefinitionDictionary>;

  static constexpr std::string_view DefaultVariation = "Default";

  ContentManagerBase() { Variations[std::string(DefaultVariation)]; }

  // Null, with a warning, for no params or an unknown key. Does not look for an open view.
  virtual ContentBase* Initialize(const ParamsPtr& params);
  virtual void Close();
  virtual void UpdateContent(const std::string& contentType);
  virtual void UpdateContent(const ParamsPtr& params);

  // The table of the selected variation. Throws when there is none.
  const ContentDefinitionDictionary& Definitions() const;
  void AddDefinition(const std::string& contentType, Handle<ContentBase> content,
                     const std::string& variation = std::string(DefaultVariation));
  // The view of exactly this class, as the start of the scene found it; null for an empty entry.
  // Throws for a class that is not mapped, or an entry of another class.
  template <class T>
  T* GetDefinition() const {
    ContentBase* view = DefinitionOfClass(typeid(T));
    return view ? &dynamic_cast<T&>(*view) : nullptr;
  }
  // Runs the action a physics step after the active view has closed, or at once if none is open.
  void CloseAndDo(Action action);
  bool CompareActiveContentType(const std::string& contentType) const;

  ParamsPtr ActiveParams() const { return _activeParams; }
  Handle<ContentBase> ActiveView() const { return _activeView; }

  UiVariationsDictionary Variations;

  Event<const std::string&> Opening;
  Event<const std::string&> Opened;
  Event<const std::string&> Closing;
  Event<const std::string&> Closed;
  Event<const std::string&> ActiveViewChanged;

 protected:
  // Maps each view's class to its key. A class that comes twice throws.
  void OnStart() override;
  virtual void ContentOpened();
  virtual void ContentClosed(bool isSuccess);

  const TolLog Log{"ContentManagerBase", DebugLevels::Info};

 private:
  ContentBase* DefinitionOfClass(std::type_index type) const;
  void OnPreviousContentClosed(const std::string& contentType);

  std::map<std::type_index, std::string> _typeDictionary;
  Handle<ContentBase> _activeView;
  ParamsPtr _activeParams;
  Action _doAfterCloseAction;
};

}  // namespace TollikNavigation::Models
