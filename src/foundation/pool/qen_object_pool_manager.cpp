/*
 * Lends out copies of templates and takes them back, in pools keyed by template name, so templates
 * of one name share a pool. Spawn moves a copy from the idle queue to the spawned list, and
 * Recycle moves it back, inactive and under the manager. Both lists hold handles, because a copy
 * may be destroyed while it is listed; readers skip the dead ones.
 */
#include "foundation/pool/qen_object_pool_manager.h"

namespace zubo {
namespace {

Object& BuildCopy(const PoolTemplate& recipe, Object* parent) {
  Object& copy = Object::CreateInactive(recipe.Name, parent);
  recipe.Build(copy);
  return copy;
}

// Returns a separate list, so that callers can recycle or destroy the copies while looping, though
// Recycle erases from the pool's own list.
std::vector<Object*> LivingOf(const auto& copies) {
  std::vector<Object*> living;
  for (const Handle<Object>& copy : copies) {
    if (copy) living.push_back(copy.Get());
  }
  return living;
}

}  // namespace

QenObjectPoolManager& QenObjectPoolManager::Instance() {
  // A manager already in the scene is preferred, so that a second one is made only when none is
  // found.
  if (!_instance) _instance = Object::FindInScene<QenObjectPoolManager>();
  if (!_instance) _instance = Object::Create("QenObjectPoolManager").Add<QenObjectPoolManager>();
  return *_instance;
}

void QenObjectPoolManager::OnCreate() {
  _instance = this;
  if (StartupPoolMode == StartupPoolModes::Awake) CreateStartupPools();
}

void QenObjectPoolManager::OnStart() {
  if (StartupPoolMode == StartupPoolModes::Start) CreateStartupPools();
}

void QenObjectPoolManager::CreateStartupPools() {
  // The flag is set before the pools are built, so they are made once for this manager, whether a
  // startup mode or a manual call comes first.
  if (std::exchange(Instance()._startupPoolsCreated, true)) return;
  for (const StartupPool& pool : Instance().StartupPools) CreatePool(pool.Template, pool.Size);
}

void QenObjectPoolManager::CreatePool(const PoolTemplate& recipe, int initialPoolSize) {
  if (!recipe.Build || PoolOf(recipe)) return;
  Pool& pool = Instance()._pools[recipe.Name];
  // Size zero still makes a pool, which lets later copies be recorded and reused.
  while (std::ssize(pool.Idle) < initialPoolSize) {
    pool.Idle.emplace_back(BuildCopy(recipe, &Instance().Host()));
  }
}

Object& QenObjectPoolManager::Spawn(const PoolTemplate& recipe, Object* parent, Vec2 position,
                                    float rotation) {
  Pool* pool = PoolOf(recipe);
  Handle<Object> copy;
  // Dead handles are dropped on the way: a queue of dead, A, B yields A and keeps B. If no living
  // copy is left, a new one is built, so a pool grows with demand.
  while (pool && !copy && !pool->Idle.empty()) {
    copy = pool->Idle.front();
    pool->Idle.pop_front();
  }
  if (!copy) copy = BuildCopy(recipe, parent);
  if (pool) {
    std::erase(pool->Spawned, nullptr);
    pool->Spawned.push_back(copy);
  }
  Object& object = *copy;
  object.SetParent(parent);
  object.SetLocalPosition(position);
  object.SetLocalRotation(rotation);
  object.SetLocalScale(1);
  // Activated last, so the object is already placed, turned and scaled when it becomes active.
  object.SetActive(true);
  return object;
}

void QenObjectPoolManager::Recycle(Object& object) {
  Pool* pool = PoolThatSpawned(object);
  // A copy leaves the spawned list when recycled, so recycling it a second time before it is
  // spawned again destroys it.
  if (!pool) return object.Destroy();
  std::erase(pool->Spawned, &object);
  pool->Idle.emplace_back(object);
  object.SetActive(false);
  object.SetParent(&Instance().Host());
}

void QenObjectPoolManager::RecycleAll(const PoolTemplate& recipe) {
  if (const Pool* pool = PoolOf(recipe)) RecycleAll(*pool);
}

void QenObjectPoolManager::RecycleAll() {
  for (const auto& [name, pool] : Instance()._pools) RecycleAll(pool);
}

void QenObjectPoolManager::RecycleAll(const Pool& pool) {
  for (Object* copy : LivingOf(pool.Spawned)) Recycle(*copy);
}

bool QenObjectPoolManager::IsSpawned(Object& object) { return PoolThatSpawned(object) != nullptr; }

std::vector<Object*> QenObjectPoolManager::GetPooled(const PoolTemplate& recipe) {
  const Pool* pool = PoolOf(recipe);
  return pool ? LivingOf(pool->Idle) : std::vector<Object*>();
}

std::vector<Object*> QenObjectPoolManager::GetSpawned(const PoolTemplate& recipe) {
  const Pool* pool = PoolOf(recipe);
  return pool ? LivingOf(pool->Spawned) : std::vector<Object*>();
}

size_t QenObjectPoolManager::CountAllPooled() {
  size_t count = 0;
  for (const auto& [name, pool] : Instance()._pools) count += LivingOf(pool.Idle).size();
  return count;
}

void QenObjectPoolManager::DestroyPooled(const PoolTemplate& recipe) {
  Pool* pool = PoolOf(recipe);
  if (!pool) return;
  // The queue is emptied before the copies are destroyed, but the pool's entry stays, so the next
  // Spawn still records its copy.
  for (Object* copy : LivingOf(std::exchange(pool->Idle, {}))) copy->Destroy();
}

void QenObjectPoolManager::DestroyAll(const PoolTemplate& recipe) {
  RecycleAll(recipe);
  DestroyPooled(recipe);
}

// Neither of these makes a manager, since screens recycle while their scene is being destroyed.
QenObjectPoolManager::Pool* QenObjectPoolManager::PoolOf(const PoolTemplate& recipe) {
  if (!_instance) return nullptr;
  const auto found = _instance->_pools.find(recipe.Name);
  return found != _instance->_pools.end() ? &found->second : nullptr;
}

QenObjectPoolManager::Pool* QenObjectPoolManager::PoolThatSpawned(Object& object) {
  if (!_instance) return nullptr;
  for (auto& [name, pool] : _instance->_pools) {
    // A linear search through the pools, so Recycle and IsSpawned cost more as more copies are
    // out.
    if (std::ranges::count(pool.Spawned, Handle(object)) > 0) return &pool;
  }
  return nullptr;
}

}  // namespace zubo
