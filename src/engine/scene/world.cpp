/*
 * Owns the objects and drives their components. Adopted objects carry the name of the active
 * scene; enabled components are listed for their start and their ticks, through handles that read
 * as null once the component is gone. What is destroyed moves to the buried lists, and
 * `FinishDestruction` frees it after the last callbacks. Lists are copied, exchanged or walked by
 * index because callbacks may change them.
 */
#include "engine/scene/world.h"

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace engine {
namespace {

void ResetWorld() {
  World::Get().DestroyEverything();
  World::Get() = World();
}

const StaticReset reset(ResetWorld, ResetStage::Objects);

}  // namespace

World& World::Get() { return Immortal<World>(); }

Object& World::Adopt(std::unique_ptr<Object> object) {
  Object& adopted = *object;
  adopted._scene = ActiveScene;
  adopted._isHeld = _isBuildingScene;
  _objects.emplace(&adopted, std::move(object));
  return adopted;
}

void World::BuildScene(const Action& build) {
  _isBuildingScene = true;
  Guarded(build);
  _isBuildingScene = false;
  // Reached even when the build throws, so nothing that it made by then stays held.
  for (const auto& [key, object] : _objects) object->_isHeld = false;
  SettleAfter([this](std::vector<Component*>& affected) {
    for (Object* root : Roots) root->UpdateActiveFlags(affected);
  });
}

std::vector<Object*> World::RootsOf(std::string_view scene) const {
  std::vector<Object*> roots = Roots;
  std::erase_if(roots, [&](const Object* root) { return root->_scene != scene; });
  return roots;
}

template <class Predicate>
void World::DestroyRoots(Predicate matches) {
  // Works on a copy because destroying changes `Roots`. A root that a callback has meanwhile put
  // under a parent is passed over.
  for (Object* root : std::vector(Roots)) {
    if (!root->_parent && matches(*root)) root->DestroyNow();
  }
}

void World::DestroyScene(std::string_view scene) {
  DestroyRoots([&](const Object& root) { return root._scene == scene; });
}

void World::DestroyAllScenes() {
  DestroyRoots([](const Object& root) { return !root._scene.empty(); });
}

void World::DestroyEverything() {
  // A last callback may make a new object, such as a service that is found on first use.
  while (!Roots.empty()) {
    DestroyRoots([](const Object&) { return true; });
    FinishDestruction();
  }
  FinishDestruction();
}

void World::Enlist(Component& component) {
  using enum Component::Tick;
  if (!component._isStarted) _unstarted.emplace_back(component);
  for (const Component::Tick tick : {PhysicsStep, Frame, AfterFrame}) {
    const uint8_t bit = Component::BitOf(tick);
    // A component switched off and on again between two ticks still has its bit, so it is not
    // listed twice.
    if ((component._skippedTicks | component._listedTicks) & bit) continue;
    component._listedTicks |= bit;
    _ticking[ToUnderlying(tick)].emplace_back(component);
  }
}

void World::RunStarts() {
  // The size is read anew each time: components enlisted by an `OnStart` start in this same pass.
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i].Get();
    if (!component || !component->_isLive || component->_isStarted) continue;
    // Set before the call, so a start that throws is not repeated.
    component->_isStarted = true;
    Guarded([&] { component->OnStart(); });
  }
  _unstarted.clear();
}

void World::RunTick(Component::Tick tick, void (Component::*callback)()) {
  RunStarts();
  auto& listed = _ticking[ToUnderlying(tick)];
  // Components enlisted by a callback wait for the next tick of this kind.
  const size_t count = listed.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = listed[i].Get();
    if (component && component->_isLive && component->_isStarted) {
      Guarded([&] { (component->*callback)(); });
    }
  }

  const uint8_t bit = Component::BitOf(tick);
  std::erase_if(listed, [bit](const Handle<Component>& component) {
    if (!component) return true;
    if (component->_isLive && !(component->_skippedTicks & bit)) return false;
    component->_listedTicks &= ~bit;
    return true;
  });
}

template <class Notify>
void World::Broadcast(Notify notify) {
  std::vector<Component*> components;
  for (const Object* root : Roots) root->CollectComponents(components);
  for (Component* component : components) {
    // Tested just before each call, as an earlier callback may have switched the component off or
    // destroyed it.
    if (component->_isCreated && !component->_isDestroyed && component->Host().IsActive()) {
      Guarded([&] { notify(*component); });
    }
  }
}

void World::NotifyFocus(bool hasFocus) {
  Broadcast([&](Component& component) { component.OnFocusChanged(hasFocus); });
}

void World::NotifyPause(bool isPaused) {
  Broadcast([&](Component& component) { component.OnPauseChanged(isPaused); });
}

void World::NotifyQuit() {
  Broadcast([](Component& component) { component.OnQuit(); });
}

void World::Bury(Object& object) {
  // The object must still be owned here: `extract` of an unknown key gives an empty node, which
  // has no value to take.
  _buriedObjects.push_back(std::move(_objects.extract(&object).mapped()));
}

void World::Bury(std::unique_ptr<Component> component) {
  _buriedComponents.push_back(std::move(component));
}

void World::FinishDestruction() {
  while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
    // Last callbacks may doom more, which lands in the emptied list and is met by the next round.
    for (const auto& component : std::exchange(_doomedComponents, {})) {
      if (component) component->DestroyNow();
    }
    for (const auto& object : std::exchange(_doomedObjects, {})) {
      if (object) object->DestroyNow();
    }
  }
  // Components go before any object, so that their destructors can still ask for their host.
  std::exchange(_buriedComponents, {}).clear();
  // Held until the function returns, so the objects go after the last of their components.
  const auto objects = std::exchange(_buriedObjects, {});
  for (const auto& object : objects) std::exchange(object->_components, {}).clear();
}

}  // namespace engine
