// What components hear when colliders meet.
#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

namespace engine {

class Collider;

struct PhysicsMaterial {
  float Friction = 0.4f;
  float Bounciness = 0;

  bool operator==(const PhysicsMaterial&) const = default;
};

struct ContactPoint {
  Vec2 Point{};
  // Points away from the other collider: straight up for a body that stands on it.
  Vec2 Normal{};
};

// The points of one collision, held in place so that reporting them allocates nothing.
class ContactPoints {
 public:
  // Points beyond the capacity are dropped.
  void Add(const ContactPoint& point) {
    if (_count < _points.size()) _points[_count++] = point;
  }

  std::span<const ContactPoint> All() const { return {_points.data(), _count}; }

  // The same points as the other collider sees them.
  ContactPoints Reversed() const {
    ContactPoints reversed;
    for (const ContactPoint& point : All()) reversed.Add({point.Point, -point.Normal});
    return reversed;
  }

 private:
  std::array<ContactPoint, 6> _points{};
  size_t _count = 0;
};

struct Collision {
  Collider& Other;
  // The other collider's velocity less one's own, before the solver parted them.
  Vec2 RelativeVelocity{};
  ContactPoints Contacts;
};

// A component that also derives from this hears about the colliders of its own object, after the
// solver's step and while it is enabled. Handlers may change anything.
class ContactListener {
 public:
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
