/*
 * Works through a queue of scene loads, one at a time. Each loading phase either runs one preload
 * piece of the first load, or activates and completes it; a failed one is only completed.
 * Activation builds the objects in the world under the scene's name. The set of open names decides
 * what `Unload` may destroy and what counts as loaded.
 */
#include "engine/scene/scenes.h"

#include <deque>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/scene/world.h"

namespace engine {

class SceneSystem : public System {
 public:
  std::shared_ptr<SceneLoad> Enqueue(std::string name, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>();
    if (const auto found = Definitions.find(name); found != Definitions.end()) {
      // A copy, so registering the name again does not touch a load already queued.
      load->_definition = found->second;
    } else {
      Log::Error("There is no scene named '{}'", name);
      // Still queued, so that it completes in a loading phase, when the caller has had the chance
      // to listen to `Completed`.
      load->_hasFailed = true;
    }
    load->_name = std::move(name);
    load->_mode = mode;
    return _loads.emplace_back(std::move(load));
  }

  void Run(Phase phase) override {
    if (phase != Phase::Loading || _loads.empty()) return;
    // Shares ownership, since popping the queue drops its own pointer while `Completed` is yet to
    // be raised.
    const std::shared_ptr<SceneLoad> load = _loads.front();
    if (!load->_hasFailed) {
      if (const auto& preload = load->_definition.Preload; load->_preloaded < preload.size()) {
        load->_hasFailed = !Guarded(preload[load->_preloaded++]);
        // Two pieces take two phases, and the third activates.
        return;
      }
      // Holds up every load behind it too.
      if (!load->_isActivationAllowed) return;
      Activate(*load);
    }
    _loads.pop_front();
    load->_isDone = true;
    load->Completed.Raise();
  }

  bool IsActivationDue() const {
    if (_loads.empty()) return false;
    const SceneLoad& load = *_loads.front();
    return !load._hasFailed && load._isActivationAllowed &&
           load._preloaded == load._definition.Preload.size();
  }

  std::map<std::string, SceneDefinition, std::less<>> Definitions;
  std::set<std::string, std::less<>> Open;

 private:
  void Activate(const SceneLoad& load) {
    World& world = World::Get();
    if (load._mode == LoadMode::Single) {
      world.DestroyAllScenes();
      Open.clear();
    }
    Open.insert(load._name);
    // Objects made during the build take the active name, so an additive load borrows it and then
    // puts the old one back.
    const std::string previous = std::exchange(world.ActiveScene, load._name);
    if (load._definition.Build) world.BuildScene(load._definition.Build);
    if (load._mode == LoadMode::Single) {
      Scenes::ActiveChanged.Raise(load._name);
    } else {
      world.ActiveScene = previous;
    }
    Scenes::Loaded.Raise(load._name);
  }

  std::deque<std::shared_ptr<SceneLoad>> _loads;
};

float SceneLoad::Progress() const {
  if (_isDone) return 1;
  const auto total = static_cast<float>(_definition.Preload.size());
  // Two of four pieces give 0.45; with none there is nothing to divide by.
  return total == 0 ? ReadyProgress : ReadyProgress * (static_cast<float>(_preloaded) / total);
}

void Scenes::Register(std::string name, SceneDefinition definition) {
  GetSystem<SceneSystem>().Definitions.insert_or_assign(std::move(name), std::move(definition));
}

bool Scenes::IsRegistered(std::string_view name) {
  return GetSystem<SceneSystem>().Definitions.contains(name);
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, LoadMode mode) {
  return GetSystem<SceneSystem>().Enqueue(std::move(name), mode);
}

void Scenes::Unload(std::string_view name) {
  if (GetSystem<SceneSystem>().Open.erase(std::string(name))) World::Get().DestroyScene(name);
}

bool Scenes::IsLoaded(std::string_view name) {
  return GetSystem<SceneSystem>().Open.contains(name);
}

bool Scenes::IsActivationDue() { return GetSystem<SceneSystem>().IsActivationDue(); }

std::vector<Object*> Scenes::RootsOf(std::string_view name) { return World::Get().RootsOf(name); }

const std::string& Scenes::Active() { return World::Get().ActiveScene; }

void Scenes::SetActive(const std::string& name) {
  // `exchange` returns the old name, so setting the same one again raises nothing.
  if (std::exchange(World::Get().ActiveScene, name) != name) ActiveChanged.Raise(name);
}

}  // namespace engine
