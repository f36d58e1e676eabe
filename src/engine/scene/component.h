// A piece of behaviour or appearance attached to an object, driven by the engine's callbacks.
#pragma once

#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;
enum class Keep : uint8_t;

// A component may deactivate or destroy itself, or anything else, in any callback.
class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Not yet known in the constructor: see `OnAttach`.
  Object& Host() const { return *_host; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  // True from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return _isLive; }

  // These destroy the component alone. `Destroy` does it at the end of the frame.
  void Destroy();
  void DestroyNow();

  // From `OnEnable` to the next disable, by `SetEnabled(false)`, deactivation or destruction,
  // which ends whatever is tied to it; see `WhileEnabled`. Outside that it is over already.
  Lifetime EnabledPeriod() const { return _isLive ? _enabledPeriod.Life() : Lifetime(); }

  // The routine ends when the object is deactivated or the component destroyed; disabling the
  // component does not end it. On an inactive object nothing starts, and the handle is unset.
  RoutineHandle StartRoutine(Routine routine) {
    return StartRoutine(std::move(routine), Lifetime::Forever());
  }
  // This one ends at the end of the period too: `StartRoutine(WhileEnabled(this), Blink())`.
  template <class Self>
  RoutineHandle StartRoutine(Period<Self> period, Routine routine) {
    return StartRoutine(std::move(routine), period.Life);
  }
  void StopAllRoutines() { _routines.Renew(); }

 protected:
  // Inside `Object::Add`, whether or not the object is active.
  virtual void OnAttach() {}
  // Once, when the object is first active, whether or not the component is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, after the first `OnEnable` and before the first physics step or frame.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only if `OnCreate` has run.
  virtual void OnDestroy() {}

  // These reach the created components of active objects.
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  virtual void OnPauseChanged(bool /*isPaused*/) {}
  virtual void OnQuit() {}

  // These reach inactive objects too. The object, or one of its ancestors, has a new parent:
  virtual void OnParentChanged() {}
  // The object itself has one; this comes first:
  virtual void OnReparented(Keep /*kept*/) {}
  // A direct child came, went, changed its place or was switched on or off:
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend class Object;
  friend class World;

  // The callbacks that repeat while the component is active and enabled.
  enum class Tick : uint8_t { PhysicsStep, Frame, AfterFrame };

  // Override these like the others. The defaults take the component off that callback's list, so
  // it costs nothing when unused; they are private so that no override can call them.
  virtual void OnPhysicsStep() { Skip(Tick::PhysicsStep); }
  virtual void OnFrame() { Skip(Tick::Frame); }
  virtual void OnAfterFrame() { Skip(Tick::AfterFrame); }

  static constexpr uint8_t BitOf(Tick tick) { return 1 << static_cast<int>(tick); }
  void Skip(Tick tick) { _skippedTicks |= BitOf(tick); }
  RoutineHandle StartRoutine(Routine routine, Lifetime until);
  // Runs whichever of creation, enabling and disabling the present state calls for.
  void Settle();
  void RunDestruction();

  Object* _host = nullptr;
  Trackable _routines;
  Trackable _enabledPeriod;
  uint8_t _skippedTicks = 0;
  uint8_t _listedTicks = 0;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isLive = false;
  bool _isStarted = false;
  bool _isDestroyed = false;
};

// Ties a subscription, a routine or a tween's callback to the component's present enabled period,
// as `this` ties it to the component's whole life: `Clicked.Subscribe(WhileEnabled(this), ...)`
// in `OnEnable` ends at the next disable, and the next `OnEnable` ties it anew.
template <std::derived_from<Component> Self>
Period<Self> WhileEnabled(Self* component) {
  return {component, component->EnabledPeriod()};
}

}  // namespace engine
