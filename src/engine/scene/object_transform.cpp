/*
 * Stores the placement relative to the parent and works out the world placement when it is asked
 * for. A setter that changes a value marks the object and its descendants as stale, and the next
 * `WorldTransform` rebuilds the cached matrix. The setters for world values convert them to local
 * ones first.
 */
#include "engine/scene/object.h"

namespace engine {
namespace {

// Under a mirrored parent, a turn goes the other way in the world.
float Handedness(const Object& parent) { return Sign(parent.WorldTransform().Determinant()); }

}  // namespace

void Object::SetLocalPosition(Vec2 position) {
  if (std::exchange(_position, position) != position) InvalidateTransform();
}

void Object::SetLocalRotation(float degrees) {
  if (std::exchange(_rotation, degrees) != degrees) InvalidateTransform();
}

void Object::SetLocalScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) InvalidateTransform();
}

void Object::SetPosition(Vec2 position) {
  if (!_parent) {
    SetLocalPosition(position);
  } else if (_parent->WorldTransform().Determinant() != 0) {
    SetLocalPosition(_parent->WorldToLocal(position));
  }
}

float Object::Rotation() const {
  // Under a mirrored parent at 30 degrees, a local 10 gives 30 - 10 = 20.
  return _parent ? _parent->Rotation() + Handedness(*_parent) * _rotation : _rotation;
}

void Object::SetRotation(float degrees) {
  // Reverses `Rotation`: 20 under that same parent gives (20 - 30) * -1 = 10.
  SetLocalRotation(_parent ? (degrees - _parent->Rotation()) * Handedness(*_parent) : degrees);
}

Vec2 Object::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

const Affine& Object::WorldTransform() const {
  if (_isWorldStale) {
    const Affine local = Affine::From(_position, _rotation, _scale);
    // Refreshes stale ancestors on the way, so an up-to-date object never has a stale parent.
    _world = _parent ? _parent->WorldTransform() * local : local;
    _isWorldStale = false;
    ++_transformVersion;
  }
  return _world;
}

uint32_t Object::TransformVersion() const {
  // Brings a pending change into the count. Several changes between two reads raise it once.
  WorldTransform();
  return _transformVersion;
}

Affine Object::DrawTransform() const {
  Affine transform = WorldTransform();
  for (const Object* object = this; object; object = object->_parent) {
    // Added in world units, so an ancestor's rotation or scale does not affect the offset.
    transform.Origin += object->_drawOffset;
  }
  return transform;
}

void Object::InvalidateTransform() {
  // The children of a stale object are stale already: they refresh only through it.
  if (std::exchange(_isWorldStale, true)) return;
  for (Object* child : _children) child->InvalidateTransform();
}

}  // namespace engine
