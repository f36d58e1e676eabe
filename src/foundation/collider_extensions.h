// Geometric questions about a level's colliders, asked by the rope and by the bots.
#pragma once

#include "engine/physics/collider.h"
#include "foundation/prelude.h"

namespace zubo {

// Collides with nothing. It is there for queries to find.
inline constexpr Layer IgnoredCollidersLayer{12};

class ColliderExtensions {
 public:
  // The point of the collider's top or bottom edge at which an agent should pass it.
  static Vec2 GetExtreme(const Collider& col, Vec2 agentPos, float agentHeight, float upperLimit,
                         float lowerLimit, bool forceUpper);
  // A solid copy on a child object, with the same tag, that collides with nothing.
  static Collider& CreateCloneCollider(const Collider& col);
  // Shows the outline of a polygon or a box for some seconds.
  static void DebugDraw(const Collider& col, Color color, float duration);
};

}  // namespace zubo
