/*
 * `SetEnabled` and `RunDestruction` change a flag and call `Settle`, which compares the flags with
 * the host's state and runs the callbacks that are due. Each flag is written before its callback,
 * so a callback that calls back in here finds the new state. `Destroy` only hands the component to
 * the world, while `DestroyNow` runs the callbacks at once and then gives the component up.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  if (_isCreated) Settle();
}

void Component::Destroy() { World::Get().Doom(*this); }

void Component::DestroyNow() {
  if (_isDestroyed) return;
  RunDestruction();
  _host->Discard(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, Lifetime until) {
  if (_isDestroyed || !_host->IsActive()) {
    Log::Error("A routine cannot start on the inactive object '{}'", _host->Name());
    return {};
  }
  return RoutineHandle::Start(std::move(routine), _routines.Life(), until);
}

void Component::Settle() {
  if (!_isCreated && !_isDestroyed && _host->IsActive()) {
    _isCreated = true;
    Guarded([this] { OnCreate(); });
  }

  const bool shouldBeLive = _isEnabled && !_isDestroyed && _host->IsActive();
  if (shouldBeLive == _isLive) return;
  _isLive = shouldBeLive;
  if (_isLive) {
    World::Get().Enlist(*this);
    Guarded([this] { OnEnable(); });
  } else {
    // Ends what is tied to the period before `OnDisable` runs.
    _enabledPeriod.Renew();
    Guarded([this] { OnDisable(); });
  }
}

void Component::RunDestruction() {
  if (std::exchange(_isDestroyed, true)) return;
  StopAllRoutines();
  // `_isDestroyed` is set by now, so this can only disable: a live component gets `OnDisable`
  // before `OnDestroy`.
  Settle();
  if (_isCreated) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
