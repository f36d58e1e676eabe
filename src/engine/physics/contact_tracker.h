// Remembers which colliders touch, and tells their listeners what each step changed. Internal to
// the physics folder.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct SolverContact;

class ContactTracker {
 public:
  ContactTracker();

  void BeginStep();
  void RecordCollision(const SolverContact& contact);
  // Box2D's sensors see neither kinematic bodies nor each other, and miss what a fast body crosses
  // within a step, so triggers have this pass, swept along each body's motion.
  void FindTriggers(std::span<Collider* const> colliders);
  void Deliver();

  // Ends the collider's contacts at the next step, even if it is back by then.
  void Break(const Collider& collider);

 private:
  enum class Stage : uint8_t { Enter, Stay, Exit };

  // A contact stays of the kind as which it began, so that changing a body's type or a trigger
  // flag replays nothing.
  struct Contact {
    Handle<Collider> First;
    Handle<Collider> Second;
    bool IsTrigger = false;
    Vec2 RelativeVelocity{};
    ContactPoints Points{};
    // Touching, though the solver no longer deals with the two.
    bool IsDormant = false;
    bool IsBroken = false;
    bool IsNew = true;
  };

  static Contact* Find(std::span<Contact> contacts, const Collider& one, const Collider& other);
  void TestTrigger(Collider& mover, Collider& other);
  void MatchWithPrevious();
  static bool Lingers(const Contact& contact);
  static bool WasTeleported(const Collider& collider);
  static void Report(const Contact& contact, Stage stage);
  static void Tell(Collider& collider, const Collision& collision, bool isTrigger, Stage stage);

  std::vector<Contact> _contacts;
  std::vector<Contact> _previous;
};

}  // namespace engine
