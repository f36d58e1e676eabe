/*
 * Keeps the object tree and carries each change in it to the components. Links are plain pointers,
 * in the parent's child list or in the world's list of roots, while the world adopts new objects
 * and takes back destroyed ones. Activity is cached per object: a change of flag, parent or life
 * goes through `RefreshActive`, which updates the subtree and lets the world settle the affected
 * components. Callbacks may change the tree while it is being walked, so the order of steps and
 * the checks between them matter.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Changed only by the constructor and destructor, so a destroyed object still counts until it is
// deleted.
size_t totalCount = 0;

Routine DestroyLater(Object& object, float gameSeconds) {
  co_await Seconds(gameSeconds);
  object.Destroy();
}

// Calls `visit` for the active objects in tree order, until it returns true.
template <class Visit>
Object* FindActive(std::span<Object* const> objects, const Visit& visit) {
  for (Object* object : objects) {
    // Skips the whole subtree, since nothing below an inactive object can be active.
    if (!object->IsActive()) continue;
    if (visit(*object)) return object;
    if (Object* found = FindActive(object->Children(), visit)) return found;
  }
  return nullptr;
}

}  // namespace

Object::Object(std::string name) : _name(std::move(name)) { ++totalCount; }
Object::~Object() { --totalCount; }

Object& Object::CreateInactive(std::string name, Object* parent) {
  if (parent && !parent->Life().IsAlive()) {
    throw std::logic_error(fmt::format("The parent of '{}' is destroyed", name));
  }
  Object& object = World::Get().Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
  // Copied once: a later `SetLayer` on the parent does not reach the child.
  if (parent) object._layer = parent->_layer;
  object.Link(parent);
  return object;
}

Object& Object::Create(std::string name, Object* parent) {
  Object& object = CreateInactive(std::move(name), parent);
  object.SetActive(true);
  return object;
}

void Object::Destroy() { World::Get().Doom(*this); }

void Object::DestroyAfter(float gameSeconds) {
  // Tied to the object's life, so the routine and the reference it holds end if the object is
  // destroyed sooner.
  RoutineHandle::Start(DestroyLater(*this, gameSeconds), Life());
}

void Object::DestroyChildren() {
  // `Destroy` waits for the end of the frame, so the child list does not change under this loop.
  for (Object* child : _children) child->Destroy();
}

void Object::DestroyNow() {
  // Blocks a repeated call, and makes the refresh below find the whole subtree inactive, so that
  // its live components are disabled before any `OnDestroy`.
  if (std::exchange(_isDying, true)) return;
  RefreshActive();

  std::vector<Component*> components;
  CollectComponents(components);
  for (Component* component : components) {
    // An earlier callback may have moved a child to safety.
    if (component->Host().IsWithin(*this)) component->RunDestruction();
  }

  // One of those callbacks may have destroyed an ancestor, and this object with it.
  if (!Life().IsAlive()) return;
  // Kept for the notification, because `Unlink` clears `_parent`.
  Object* parent = _parent;
  Unlink();
  ExpireTree();
  if (parent) parent->NotifyComponents(&Component::OnChildrenChanged);
}

// Marks everything below as dying too, so that a later `SetParent` or `DestroyNow` on a descendant
// does nothing. The links inside the subtree stay as they are.
void Object::ExpireTree() {
  _isDying = true;
  Expire();
  for (const auto& component : _components) component->Expire();
  for (Object* child : _children) child->ExpireTree();
  World::Get().Bury(*this);
}

void Object::KeepAcrossScenes() { Root()._scene.clear(); }

std::string Object::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void Object::SetLayer(engine::Layer layer) {
  if (std::exchange(_layer, layer) != layer) NotifyComponents(&Component::OnLayerChanged);
}

void Object::SetLayerRecursively(engine::Layer layer) {
  SetLayer(layer);
  for (Object* child : _children) child->SetLayerRecursively(layer);
}

void Object::SetActive(bool isActive) {
  if (std::exchange(_isActiveSelf, isActive) == isActive) return;
  // The parent hears of the switch even if an inactive ancestor keeps the object inactive either
  // way.
  if (_parent) _parent->NotifyComponents(&Component::OnChildrenChanged);
  RefreshActive();
}

// All flags change before the first callback, so that each callback sees a consistent tree.
void Object::RefreshActive() {
  World::Get().SettleAfter([this](std::vector<Component*>& list) { UpdateActiveFlags(list); });
}

void Object::UpdateActiveFlags(std::vector<Component*>& affected) {
  // With its own flag on but its parent inactive, a child gets true && true && false = false. A
  // root has no parent to ask and depends on `_isHeld` instead.
  const bool isActive = _isActiveSelf && !_isDying && (_parent ? _parent->_isActive : !_isHeld);
  // An unchanged result ends the descent, as the children depend on this object only through
  // `_isActive`.
  if (std::exchange(_isActive, isActive) == isActive) return;
  for (const auto& component : _components) {
    // Done here and not left to `Settle`, which sees no change in a disabled component although
    // its routines must end as well.
    if (!isActive) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (Object* child : _children) child->UpdateActiveFlags(affected);
}

Object& Object::Root() { return _parent ? _parent->Root() : *this; }

bool Object::IsWithin(const Object& ancestorOrSelf) const {
  return this == &ancestorOrSelf || (_parent && _parent->IsWithin(ancestorOrSelf));
}

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == _parent || _isDying) return;
  // An object placed below itself would form a loop, and walks up to the root would not end.
  if (parent && (parent->IsWithin(*this) || !parent->Life().IsAlive())) {
    throw std::logic_error(fmt::format("'{}' cannot become a child of '{}'", _name, parent->_name));
  }

  // Read before the move, because afterwards these would be worked out from the new parent.
  const Vec2 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = WorldScale();
  Object* oldParent = _parent;
  // Must precede `Unlink`, after which `Root` would return this object. A new root takes over the
  // scene of the tree it leaves.
  if (!parent) _scene = Root()._scene;
  Unlink();
  Link(parent);
  InvalidateTransform();
  if (keep == Keep::World) {
    const Vec2 parentScale = parent ? parent->WorldScale() : Vec2{1, 1};
    // A world scale of 4 under a parent scale of 2 becomes a local 2. With a zero in the parent's
    // scale there is nothing to divide by, and the local scale stays.
    if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(scale / parentScale);
    SetRotation(rotation);
    SetPosition(position);
  }

  for (size_t i = 0; i < _components.size(); ++i) {
    Guarded([&] { _components[i]->OnReparented(keep); });
  }
  NotifyParentChanged();
  if (oldParent) oldParent->NotifyComponents(&Component::OnChildrenChanged);
  if (parent) parent->NotifyComponents(&Component::OnChildrenChanged);
  // Comes last, so the callbacks for the new parent run before any enabling or disabling that this
  // refresh causes.
  RefreshActive();
}

std::vector<Object*>& Object::Siblings() const {
  return _parent ? _parent->_children : World::Get().Roots;
}

void Object::Link(Object* parent) {
  // Set first, because `Siblings` picks its list by `_parent`; `Unlink` erases before clearing it
  // for the same reason.
  _parent = parent;
  Siblings().push_back(this);
}

void Object::Unlink() {
  std::erase(Siblings(), this);
  _parent = nullptr;
}

int Object::SiblingIndex() const {
  const std::vector<Object*>& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (_isDying) return;
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts the siblings without this object. Among three, index 9 is clamped to the 2
  // that remain, which puts it last.
  siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
  if (_parent) _parent->NotifyComponents(&Component::OnChildrenChanged);
}

Object* Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  // For "Row/Icon" this looks for "Row", and the rest, "Icon", is then sought below it. Only the
  // first child of a given name is tried, even if the rest of the path exists under a later
  // namesake.
  const auto found = std::ranges::find(_children, path.substr(0, slash), &Object::_name);
  if (found == _children.end()) return nullptr;
  return slash == std::string_view::npos ? *found : (*found)->FindChild(path.substr(slash + 1));
}

Object* Object::FindDescendant(std::string_view name) const {
  for (Object* child : _children) {
    if (Object* found = child->_name == name ? child : child->FindDescendant(name)) return found;
  }
  return nullptr;
}

Object* Object::FindByName(std::string_view name) {
  return FindActive(Roots(), [&](const Object& object) { return object._name == name; });
}

Object* Object::FindByTag(std::string_view tag) {
  return FindActive(Roots(), [&](const Object& object) { return object.HasTag(tag); });
}

std::vector<Object*> Object::FindAllByTag(std::string_view tag) {
  std::vector<Object*> found;
  FindActive(Roots(), [&](Object& object) {
    if (object.HasTag(tag)) found.push_back(&object);
    // Never stops the search, so every active object is visited.
    return false;
  });
  return found;
}

std::span<Object* const> Object::Roots() { return World::Get().Roots; }
size_t Object::TotalCount() { return totalCount; }

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  // The host must be known before `OnAttach`. On an inactive object `Settle` then does nothing,
  // and creation waits for activation.
  added._host = this;
  added.OnAttach();
  added.Settle();
  return added;
}

void Object::Discard(Component& component) {
  component.Expire();
  const auto found = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
  // The world takes the component over, so erasing the slot does not delete one that may be inside
  // its own callback.
  World::Get().Bury(std::move(*found));
  _components.erase(found);
}

void Object::CollectComponents(std::vector<Component*>& all) const {
  for (const auto& component : _components) all.push_back(component.get());
  for (const Object* child : _children) child->CollectComponents(all);
}

// These two go by index, since a callback may add to the list.
void Object::NotifyComponents(void (Component::*callback)()) {
  for (size_t i = 0; i < _components.size(); ++i) Guarded([&] { (*_components[i].*callback)(); });
}

void Object::NotifyParentChanged() {
  NotifyComponents(&Component::OnParentChanged);
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyParentChanged();
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("'{}' has no {}", Path(), TypeName(type)));
}

}  // namespace engine
