// The engine's own bookkeeping of objects: who owns them, who is called each frame, who is to go.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class World {
 public:
  static World& Get();

  Object& Adopt(std::unique_ptr<Object> object);
  // Runs `build`, keeping the roots that it makes inactive until it returns.
  void BuildScene(const Action& build);
  std::vector<Object*> RootsOf(std::string_view scene) const;
  void DestroyScene(std::string_view scene);
  void DestroyAllScenes();
  void DestroyEverything();

  // Lets `collect` list components, then settles each. Calls may nest, and share one buffer so
  // that switching an object on or off allocates nothing.
  template <class Collect>
  void SettleAfter(const Collect& collect) {
    const size_t first = _unsettled.size();
    collect(_unsettled);
    for (size_t i = first; i < _unsettled.size(); ++i) _unsettled[i]->Settle();
    _unsettled.resize(first);
  }

  // Signs a component that has just been enabled up for its start and its repeating callbacks.
  void Enlist(Component& component);
  void RunStarts();
  void RunPhysicsStep() { RunTick(Component::Tick::PhysicsStep, &Component::OnPhysicsStep); }
  void RunFrame() { RunTick(Component::Tick::Frame, &Component::OnFrame); }
  void RunAfterFrame() { RunTick(Component::Tick::AfterFrame, &Component::OnAfterFrame); }
  void NotifyFocus(bool hasFocus);
  void NotifyPause(bool isPaused);
  void NotifyQuit();

  // Destruction has two stages. The doomed get their last callbacks at the end of the frame; the
  // buried have had them, and keep their memory until no call can be running in them.
  void Doom(Object& object) { _doomedObjects.emplace_back(object); }
  void Doom(Component& component) { _doomedComponents.emplace_back(component); }
  void Bury(Object& object);
  void Bury(std::unique_ptr<Component> component);
  void FinishDestruction();

  std::vector<Object*> Roots;
  // The scene that new roots go with.
  std::string ActiveScene = "Start";

 private:
  void RunTick(Component::Tick tick, void (Component::*callback)());
  template <class Predicate>
  void DestroyRoots(Predicate matches);
  template <class Notify>
  void Broadcast(Notify notify);

  std::unordered_map<const Object*, std::unique_ptr<Object>> _objects;
  std::array<std::vector<Handle<Component>>, 3> _ticking;
  std::vector<Handle<Component>> _unstarted;
  std::vector<Component*> _unsettled;
  std::vector<Handle<Object>> _doomedObjects;
  std::vector<Handle<Component>> _doomedComponents;
  std::vector<std::unique_ptr<Object>> _buriedObjects;
  std::vector<std::unique_ptr<Component>> _buriedComponents;
  bool _isBuildingScene = false;
};

}  // namespace engine
