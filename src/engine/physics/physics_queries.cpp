/*
 * Answers each query by walking the whole collider list of the Physics system. A cast first works
 * out a rectangle that bounds its whole path; a collider must pass the filter, then that
 * rectangle, and only then is it tested exactly, shape by shape. Overlap tests go through the same
 * stages with a shape that stands still. Both helpers are built for a single call, so queries
 * share no state apart from the collider list.
 */
#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace engine {

// A ray, or a box if it has a size, sent through the world.
class Physics::Cast {
 public:
  // The distance is capped because infinity times a zero component of the direction would put NaN
  // into the reach. A direction that normalizes to zero gives distance 0, so only the starting
  // place is tested. `_reach` is computed from `_direction` and `_distance` and must stay declared
  // after them.
  Cast(const Rect& start, Vec2 direction, float distance, LayerMask mask)
      : _start(start),
        _direction(Normalized(direction)),
        _distance(_direction == Vec2() ? 0 : std::min(distance, FarthestReach)),
        _mask(mask),
        _reach(start.Including(start.Min + _direction * _distance)
                   .Including(start.Max + _direction * _distance)) {}

  std::optional<CastHit> First() const {
    std::optional<CastHit> nearest;
    for (Collider* collider : GetSystem<Physics>()._colliders) KeepNearer(nearest, Hit(*collider));
    return nearest;
  }

  void All(std::vector<CastHit>& hits) const {
    hits.clear();
    for (Collider* collider : GetSystem<Physics>()._colliders) {
      if (const std::optional<CastHit> hit = Hit(*collider)) {
        // Inserting after equal distances keeps ties in collider order: with hits at 2 and 5,
        // another at 2 lands between them.
        hits.insert(std::ranges::upper_bound(hits, hit->Distance, {}, &CastHit::Distance), *hit);
      }
    }
  }

 private:
  static constexpr float FarthestReach = 1e5f;

  static void KeepNearer(std::optional<CastHit>& nearest, const std::optional<CastHit>& hit) {
    // The comparison is strict, so of two equal hits the one found first stays.
    if (hit && (!nearest || hit->Distance < nearest->Distance)) nearest = hit;
  }

  // Several shapes of one collider may be struck, but only the nearest impact is returned, which
  // gives one hit per collider.
  std::optional<CastHit> Hit(Collider& collider) const {
    if (!IsFound(collider, _mask, Triggers::Skip) || !_reach.Overlaps(collider.Bounds())) {
      return std::nullopt;
    }
    std::optional<CastHit> nearest;
    for (const Convex& shape : collider.Shapes()) {
      if (const std::optional<Impact> impact = ImpactOn(shape)) {
        KeepNearer(nearest, CastHit{&collider, impact->Point, impact->Normal, impact->Distance,
                                    _start.Center() + _direction * impact->Distance});
      }
    }
    return nearest;
  }

  std::optional<Impact> ImpactOn(const Convex& shape) const {
    // A start without any size is a ray. A box that is flat along just one axis is still cast as a
    // shape.
    if (_start.Min == _start.Max) return CastRay(_start.Min, _direction, _distance, shape);
    return CastShape(Convex::Box(_start.Center(), _start.Size()), _direction, _distance, shape);
  }

  Rect _start;
  Vec2 _direction;
  float _distance;
  LayerMask _mask;
  Rect _reach;
};

class Physics::Overlap {
 public:
  std::span<Collider*> Collect(std::span<Collider*> found) const {
    size_t count = 0;
    for (Collider* collider : GetSystem<Physics>()._colliders) {
      // A full buffer ends the search, so which colliders are left out depends on their order in
      // the list and not on how near they are.
      if (count == found.size()) break;
      if (collider != Self && IsFound(*collider, Mask, WithTriggers) && Touches(*collider)) {
        found[count++] = collider;
      }
    }
    return found.first(count);
  }

  // Only a view: the shapes belong to the caller and must outlive `Collect`.
  std::span<const Convex> Shapes;
  Rect Bounds;
  LayerMask Mask;
  Triggers WithTriggers = Triggers::Skip;
  const Collider* Self = nullptr;

 private:
  bool Touches(const Collider& collider) const {
    // The bounds are compared first because that is far cheaper than measuring between the shapes.
    return Bounds.Overlaps(collider.Bounds()) && AreWithin(0, Shapes, collider.Shapes());
  }
};

bool Physics::IsFound(const Collider& collider, LayerMask mask, Triggers triggers) {
  return (triggers == Triggers::Include || !collider.IsTrigger()) &&
         mask.Contains(collider.Host().Layer()) && collider.IsPresent();
}

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance,
                                        LayerMask mask) {
  return Cast({origin, origin}, direction, distance, mask).First();
}

void Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                         std::vector<CastHit>& hits) {
  Cast({origin, origin}, direction, distance, mask).All(hits);
}

std::optional<CastHit> Physics::Linecast(Vec2 from, Vec2 to, LayerMask mask) {
  // The direction is normalized by the cast, so the length has to be passed separately. Equal ends
  // give a zero direction and test just that point.
  return Raycast(from, to - from, Distance(from, to), mask);
}

void Physics::LinecastAll(Vec2 from, Vec2 to, LayerMask mask, std::vector<CastHit>& hits) {
  RaycastAll(from, to - from, Distance(from, to), mask, hits);
}

std::optional<CastHit> Physics::BoxCast(const Rect& box, Vec2 direction, float distance,
                                        LayerMask mask) {
  return Cast(box, direction, distance, mask).First();
}

void Physics::BoxCastAll(const Rect& box, Vec2 direction, float distance, LayerMask mask,
                         std::vector<CastHit>& hits) {
  Cast(box, direction, distance, mask).All(hits);
}

std::span<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask,
                                            std::span<Collider*> found, Triggers triggers) {
  // Kept in a named local because `Overlap` merely refers to it.
  const std::array circle{Convex::Circle(center, radius)};
  return Overlap{circle, circle[0].Bounds(), mask, triggers}.Collect(found);
}

std::span<Collider*> Physics::OverlapBox(const Rect& box, LayerMask mask,
                                         std::span<Collider*> found, Triggers triggers) {
  const std::array shape{Convex::Box(box.Center(), box.Size())};
  return Overlap{shape, box, mask, triggers}.Collect(found);
}

std::span<Collider*> Physics::OverlapCollider(const Collider& collider, LayerMask mask,
                                              std::span<Collider*> found, Triggers triggers) {
  return Overlap{collider.Shapes(), collider.Bounds(), mask, triggers, &collider}.Collect(found);
}

}  // namespace engine
