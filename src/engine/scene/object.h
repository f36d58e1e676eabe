// A node of the scene: a name, a place in the tree, a 2D transform and the components it owns.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

// Whether a search looks into inactive objects.
enum class Search : uint8_t { Active, All };
// Which placement stays as it is when an object gets a new parent.
enum class Keep : uint8_t { Local, World };

// The tree owns its objects. Pointers and references are good until the end of the frame; keep a
// `Handle` for longer.
class Object final : public Trackable {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  // A child takes its parent's layer.
  static Object& Create(std::string name, Object* parent = nullptr);
  static Object& CreateInactive(std::string name, Object* parent = nullptr);
  Object& AddChild(std::string name) { return Create(std::move(name), this); }

  // Runs `build` on a new, inactive object and then activates it, so that no component is created
  // before all are in place and wired. Returns what `build` returns, or else the object.
  template <class Build>
  static decltype(auto) Instantiate(std::string name, Object* parent, Build&& build);

  // These take the children along, and may be repeated. `Destroy` waits for the end of the frame.
  void Destroy();
  void DestroyAfter(float gameSeconds);
  void DestroyNow();
  void DestroyChildren();
  // Lets this object's whole tree outlive the scene.
  void KeepAcrossScenes();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the root down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string_view tag) { _tag = tag; }
  bool HasTag(std::string_view tag) const { return _tag == tag; }
  engine::Layer Layer() const { return _layer; }
  void SetLayer(engine::Layer layer);
  void SetLayerRecursively(engine::Layer layer);

  // Active is the object's own flag together with those of all its ancestors.
  bool IsActive() const { return _isActive; }
  bool IsActiveSelf() const { return _isActiveSelf; }
  void SetActive(bool isActive);

  Object* Parent() const { return _parent; }
  Object& Root();
  void SetParent(Object* parent, Keep keep = Keep::Local);
  bool IsWithin(const Object& ancestorOrSelf) const;
  // Invalid once a child is added, removed or moved: copy it to do that in a loop.
  std::span<Object* const> Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Object& Child(int index) const { return *_children.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // By a path of names, such as "Row/Icon", also among the inactive.
  Object* FindChild(std::string_view path) const;
  // At any depth, also among the inactive.
  Object* FindDescendant(std::string_view name) const;
  // These search the active objects of all scenes, in tree order.
  static Object* FindByName(std::string_view name);
  static Object* FindByTag(std::string_view tag);
  static std::vector<Object*> FindAllByTag(std::string_view tag);
  static std::span<Object* const> Roots();
  // How many objects exist, for finding leaks.
  static size_t TotalCount();

  // On an active object, `OnCreate` and `OnEnable` run inside this call.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // `Find...` gives null when there is none; `Get` throws.
  template <class T>
  T* Find() const;
  template <class T>
  T& Get() const;
  template <class T>
  T& GetOrAdd();
  template <class T>
  std::vector<T*> FindAll() const;
  // These begin with the object itself, whether it is active or not.
  template <class T>
  T* FindInChildren(Search search = Search::Active) const;
  template <class T>
  std::vector<T*> FindAllInChildren(Search search = Search::Active) const;
  template <class T>
  T* FindInParents() const;
  // The first on an active object of any scene.
  template <class T>
  static T* FindInScene();
  std::span<const std::unique_ptr<Component>> Components() const { return _components; }

  Vec2 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec2 position);
  float LocalRotation() const { return _rotation; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

  Vec2 Position() const { return WorldTransform().Origin; }
  void SetPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  // The product of the scales up to the root.
  Vec2 WorldScale() const;
  const Affine& WorldTransform() const;
  Vec2 LocalToWorld(Vec2 point) const { return WorldTransform().Point(point); }
  Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse().Point(point); }
  // Differs from its earlier values once the world transform may have changed.
  uint32_t TransformVersion() const;

  // Where the object is drawn: shifted, with its children, by a world offset that game logic never
  // sees. Physics uses it to show a body between two steps.
  void SetDrawOffset(Vec2 offset) { _drawOffset = offset; }
  Affine DrawTransform() const;
  Vec2 DrawPosition() const { return DrawTransform().Origin; }

 private:
  friend class Component;
  friend class World;

  explicit Object(std::string name);

  Component& Attach(std::unique_ptr<Component> component);
  void Discard(Component& component);
  template <class T>
  void Collect(std::vector<T*>& found, Search search) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::vector<Object*>& Siblings() const;
  void Link(Object* parent);
  void Unlink();
  void RefreshActive();
  void UpdateActiveFlags(std::vector<Component*>& affected);
  void CollectComponents(std::vector<Component*>& all) const;
  void NotifyComponents(void (Component::*callback)());
  void NotifyParentChanged();
  void ExpireTree();
  void InvalidateTransform();

  std::string _name;
  std::string _tag;
  // Of a root: the scene that it goes with. Empty for one that outlives scenes.
  std::string _scene;
  Object* _parent = nullptr;
  std::vector<Object*> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vec2 _position{};
  Vec2 _scale{1, 1};
  float _rotation = 0;
  Vec2 _drawOffset{};
  mutable Affine _world;
  mutable uint32_t _transformVersion = 0;
  mutable bool _isWorldStale = true;

  engine::Layer _layer = engine::Layer::Default;
  bool _isActiveSelf = false;
  bool _isActive = false;
  // A root of a scene that is still being built.
  bool _isHeld = false;
  bool _isDying = false;
};

template <class Build>
decltype(auto) Object::Instantiate(std::string name, Object* parent, Build&& build) {
  Object& object = CreateInactive(std::move(name), parent);
  if constexpr (std::is_void_v<decltype(build(object))>) {
    build(object);
    object.SetActive(true);
    return object;
  } else {
    decltype(auto) result = build(object);
    object.SetActive(true);
    return result;
  }
}

template <class T>
T* Object::Find() const {
  for (const auto& component : _components) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T& Object::Get() const {
  T* match = Find<T>();
  if (!match) ThrowMissing(typeid(T));
  return *match;
}

template <class T>
T& Object::GetOrAdd() {
  T* match = Find<T>();
  return match ? *match : Add<T>();
}

template <class T>
std::vector<T*> Object::FindAll() const {
  std::vector<T*> found;
  for (const auto& component : _components) {
    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <class T>
T* Object::FindInChildren(Search search) const {
  if (T* match = Find<T>()) return match;
  for (const Object* child : _children) {
    if (search == Search::Active && !child->_isActiveSelf) continue;
    if (T* match = child->FindInChildren<T>(search)) return match;
  }
  return nullptr;
}

template <class T>
void Object::Collect(std::vector<T*>& found, Search search) const {
  for (const auto& component : _components) {
    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  for (const Object* child : _children) {
    if (search == Search::All || child->_isActiveSelf) child->Collect(found, search);
  }
}

template <class T>
std::vector<T*> Object::FindAllInChildren(Search search) const {
  std::vector<T*> found;
  Collect(found, search);
  return found;
}

template <class T>
T* Object::FindInParents() const {
  T* match = Find<T>();
  return match || !_parent ? match : _parent->FindInParents<T>();
}

template <class T>
T* Object::FindInScene() {
  for (const Object* root : Roots()) {
    if (T* match = root->_isActive ? root->FindInChildren<T>() : nullptr) return match;
  }
  return nullptr;
}

}  // namespace engine
