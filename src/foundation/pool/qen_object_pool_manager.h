// Keeps idle copies of short-lived objects, so that they need not be built again and again. The
// pools go with the scene.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace zubo {

struct PoolTemplate {
  // Names the pool and its copies.
  std::string Name;
  // Fills a new, inactive object.
  std::function<void(Object&)> Build;
};

class QenObjectPoolManager final : public Component {
 public:
  enum class StartupPoolModes : uint8_t { Awake = 0, Start = 1, CallManually = 2 };

  struct StartupPool {
    int Size = 0;
    PoolTemplate Template;
  };

  StartupPoolModes StartupPoolMode = StartupPoolModes::Awake;
  std::vector<StartupPool> StartupPools;

  static QenObjectPoolManager& Instance();
  static void CreateStartupPools();
  // Does nothing for a template that has a pool.
  static void CreatePool(const PoolTemplate& recipe, int initialPoolSize);

  // An active copy at scale one, placed in its parent's space. The copy of a template without a
  // pool is not recorded.
  static Object& Spawn(const PoolTemplate& recipe, Object* parent = nullptr, Vec2 position = {},
                       float rotation = 0);
  template <class T>
  static T& Spawn(const PoolTemplate& recipe, Object* parent = nullptr, Vec2 position = {},
                  float rotation = 0) {
    return Spawn(recipe, parent, position, rotation).Get<T>();
  }

  // Destroys an object that is not recorded as spawned.
  static void Recycle(Object& object);
  static void Recycle(const Component& component) { Recycle(component.Host()); }
  static void RecycleAll(const PoolTemplate& recipe);
  static void RecycleAll();

  static bool IsSpawned(Object& object);
  static std::vector<Object*> GetPooled(const PoolTemplate& recipe);
  static std::vector<Object*> GetSpawned(const PoolTemplate& recipe);
  static size_t CountPooled(const PoolTemplate& recipe) { return GetPooled(recipe).size(); }
  static size_t CountSpawned(const PoolTemplate& recipe) { return GetSpawned(recipe).size(); }
  static size_t CountAllPooled();

  // The template keeps its pool.
  static void DestroyPooled(const PoolTemplate& recipe);
  static void DestroyAll(const PoolTemplate& recipe);

 private:
  struct Pool {
    // Oldest first.
    std::deque<Handle<Object>> Idle;
    std::vector<Handle<Object>> Spawned;
  };

  void OnCreate() override;
  void OnStart() override;

  static Pool* PoolOf(const PoolTemplate& recipe);
  static Pool* PoolThatSpawned(Object& object);
  static void RecycleAll(const Pool& pool);

  static inline Handle<QenObjectPoolManager> _instance;
  std::map<std::string, Pool> _pools;
  bool _startupPoolsCreated = false;
};

}  // namespace zubo
