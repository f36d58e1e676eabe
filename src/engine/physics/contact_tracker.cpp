/*
 * Turns the touches of one physics step into enter, stay and exit calls on the listeners of both
 * colliders. BeginStep comes first and makes the last step's list the previous one; the solver's
 * reports and then the trigger pass fill the new one. Deliver compares the two, tells the exits
 * first, and leaves the current list to be the next step's previous one. Pairs are unordered, so a
 * lookup finds a contact whichever collider it names first.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solver.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr size_t ExpectedContacts = 64;
// A little more than the skin at which the solver keeps two shapes apart.
constexpr float RestingGap = 0.03f;

// Whether `first` went through `second` in the course of `motion`, at whose end it now is.
bool WentThrough(const Collider& first, Vec2 motion, const Collider& second) {
  // `first` already stands at the end of its motion, so the cast runs backwards over the path it
  // came by. Without motion there is no path to search.
  const Vec2 back = -Normalized(motion);
  if (back == Vec2()) return false;
  for (const Convex& one : first.Shapes()) {
    for (const Convex& other : second.Shapes()) {
      if (CastShape(one, back, Length(motion), other)) return true;
    }
  }
  return false;
}

}  // namespace

ContactTracker::ContactTracker() {
  _contacts.reserve(ExpectedContacts);
  _previous.reserve(ExpectedContacts);
}

void ContactTracker::BeginStep() {
  std::swap(_contacts, _previous);
  _contacts.clear();
}

void ContactTracker::RecordCollision(const SolverContact& contact) {
  Contact* const known = Find(_contacts, contact.First, contact.Second);
  if (!known) {
    _contacts.push_back(
        {contact.First, contact.Second, false, contact.RelativeVelocity, contact.Points});
    return;
  }
  // A further report of a known pair only adds its points; the first velocity is kept. If it names
  // the two the other way round, its normals are flipped to suit the stored order: (0, 1) becomes
  // (0, -1).
  const ContactPoints more =
      known->First == &contact.First ? contact.Points : contact.Points.Reversed();
  for (const ContactPoint& point : more.All()) known->Points.Add(point);
}

void ContactTracker::FindTriggers(std::span<Collider* const> colliders) {
  for (size_t index = 0; index < colliders.size(); ++index) {
    Collider& mover = *colliders[index];
    if (!mover._body || !mover.IsPresent()) continue;
    for (size_t otherIndex = 0; otherIndex < colliders.size(); ++otherIndex) {
      Collider& other = *colliders[otherIndex];
      // Two colliders with bodies are tested once, by the one that comes first, and none against
      // itself. One without a body is never the mover, so its place does not matter: with bodies
      // at 0 and 2 and none at 1, the pairs are 0-1, 0-2 and 2-1.
      const bool hadItsTurn = other._body && otherIndex <= index;
      if ((mover._isTrigger || other._isTrigger) && !hadItsTurn) TestTrigger(mover, other);
    }
  }
}

void ContactTracker::TestTrigger(Collider& mover, Collider& other) {
  const Vec2 motion = mover._body->_motion - (other._body ? other._body->_motion : Vec2());
  if (!mover.Bounds().Expanded(glm::abs(motion)).Overlaps(other.Bounds())) return;
  if (!Physics::CanMeet(mover, other)) return;
  const Contact* const previous = Find(_previous, mover, other);
  if (previous && !previous->IsTrigger) return;
  // The sweep serves only pairs that did not touch before. A body on its way out starts its path
  // inside the other, so sweeping a known pair would put off its exit by a step.
  if (AreWithin(0, mover.Shapes(), other.Shapes()) ||
      (!previous && WentThrough(mover, motion, other))) {
    _contacts.push_back({mover, other, true});
  }
}

void ContactTracker::Deliver() {
  MatchWithPrevious();
  for (const Contact& ended : _previous) Report(ended, Stage::Exit);
  for (Contact& contact : _contacts) {
    if (contact.IsDormant) continue;
    // An earlier handler has taken one of the two away, as when a death restarts a racer.
    if (contact.IsBroken || WasTeleported(*contact.First) || WasTeleported(*contact.Second)) {
      // A new contact that goes untold is forgotten, or its end would later bring an exit without
      // an enter. One already announced stays listed, so that its exit can still follow.
      if (contact.IsNew) contact.First = nullptr;
      continue;
    }
    Report(contact, contact.IsNew ? Stage::Enter : Stage::Stay);
  }
  std::erase_if(_contacts, [](const Contact& contact) { return !contact.First; });
}

void ContactTracker::Break(const Collider& collider) {
  for (Contact& contact : _contacts) {
    // Only marks the entry, since a handler may remove a collider while Deliver walks this list.
    if (contact.First == &collider || contact.Second == &collider) contact.IsBroken = true;
  }
}

ContactTracker::Contact* ContactTracker::Find(std::span<Contact> contacts, const Collider& one,
                                              const Collider& other) {
  const auto found = std::ranges::find_if(contacts, [&](const Contact& contact) {
    return !contact.IsBroken && ((contact.First == &one && contact.Second == &other) ||
                                 (contact.First == &other && contact.Second == &one));
  });
  return found == contacts.end() ? nullptr : &*found;
}

// Leaves in `_previous` only the contacts that have ended.
void ContactTracker::MatchWithPrevious() {
  std::erase_if(_previous, [this](const Contact& previous) {
    if (previous.IsBroken) return false;
    Contact* current = Find(_contacts, *previous.First, *previous.Second);
    if (!current && Lingers(previous)) {
      // The copy keeps a collision that still touches in the list without telling it. When the
      // solver reports the pair again, it goes on with a stay and not a second enter.
      current = &_contacts.emplace_back(previous);
      current->IsDormant = true;
    }
    if (!current) return false;
    current->IsNew = false;
    current->IsTrigger = previous.IsTrigger;
    return true;
  });
}

bool ContactTracker::Lingers(const Contact& contact) {
  return !contact.IsTrigger && Physics::CanMeet(*contact.First, *contact.Second) &&
         AreWithin(RestingGap, contact.First->Shapes(), contact.Second->Shapes());
}

bool ContactTracker::WasTeleported(const Collider& collider) {
  return collider._body && collider._body->Type == BodyType::Dynamic &&
         collider._body->WasTeleported();
}

void ContactTracker::Report(const Contact& contact, Stage stage) {
  if (!contact.First || !contact.Second) return;
  Collider& first = *contact.First;
  Collider& second = *contact.Second;
  Tell(first, {second, contact.RelativeVelocity, contact.Points}, contact.IsTrigger, stage);
  Tell(second, {first, -contact.RelativeVelocity, contact.Points.Reversed()}, contact.IsTrigger,
       stage);
}

void ContactTracker::Tell(Collider& collider, const Collision& collision, bool isTrigger,
                          Stage stage) {
  using Listener = ContactListener;
  // Indexed by the value of Stage, so both tables must keep its order: Enter, Stay, Exit.
  static constexpr std::array OnCollision{&Listener::OnCollisionEnter, &Listener::OnCollisionStay,
                                          &Listener::OnCollisionExit};
  static constexpr std::array OnTrigger{&Listener::OnTriggerEnter, &Listener::OnTriggerStay,
                                        &Listener::OnTriggerExit};
  const auto slot = static_cast<size_t>(stage);
  // By index, since a handler may add or remove components.
  for (size_t index = 0; index < collider.Host().Components().size(); ++index) {
    Component& component = *collider.Host().Components()[index];
    auto* const listener = dynamic_cast<Listener*>(&component);
    if (!listener || !component.IsActiveAndEnabled()) continue;
    Guarded([&] {
      if (isTrigger) {
        (listener->*OnTrigger[slot])(collision.Other);
      } else {
        (listener->*OnCollision[slot])(collision);
      }
    });
  }
}

}  // namespace engine
