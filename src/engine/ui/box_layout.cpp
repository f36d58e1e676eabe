// The part of a box that measures content and runs layouts.
#include <vector>

#include "engine/core/system.h"
#include "engine/scene/object.h"
#include "engine/ui/box.h"
#include "engine/ui/layout.h"

namespace engine::ui {
namespace {

Layout* LayoutOn(const Object& object) {
  Layout* layout = object.Find<Layout>();
  return layout && layout->IsEnabled() ? layout : nullptr;
}

// A layout goes before a graphic, so that a picture can be the background of a row.
const Measurable* ContentOf(const Object& object) {
  const Layout* layout = LayoutOn(object);
  return layout ? layout : object.Find<Measurable>();
}

}  // namespace

// Holds the boxes that have changed, and lays each one's surroundings out once a frame.
class LayoutQueue : public System {
 public:
  void Add(Box& box) {
    if (!std::exchange(box._isQueued, true)) _changed.emplace_back(box);
  }

  void Run(Phase phase) override {
    if (phase != Phase::Layout) return;
    // The two lists take turns, so that a frame that moves a widget allocates nothing.
    _running.swap(_changed);
    for (const Handle<Box>& box : _running) {
      if (box && box->_isQueued) box->RebuildLayout();
    }
    _running.clear();
  }

 private:
  std::vector<Handle<Box>> _changed;
  std::vector<Handle<Box>> _running;
};

void Box::InvalidateLayout() { GetSystem<LayoutQueue>().Add(*this); }

void Box::RebuildLayout() {
  Box& root = LayoutRoot();
  for (const Axis axis : Axes) root.LayOutTree(axis);
}

void Box::OnChildrenChanged() {
  if (LayoutOn(Host())) InvalidateLayout();
}

float Box::PreferredLength(Axis axis) const {
  if (!Fits(axis) && !Stretches(axis)) return Constrain(axis, _sizeDelta[Along(axis)]);
  const Measurable* content = ContentOf(Host());
  return Constrain(axis, content ? content->Measure(axis) : 0);
}

float Box::Constrain(Axis axis, float length) const {
  return std::max(std::min(length, _maxSize[Along(axis)]), _minSize[Along(axis)]);
}

bool Box::CanNarrow() const {
  const Measurable* content = ContentOf(Host());
  return Fits(Axis::X) && content && content->CanNarrow();
}

void Box::Assign(Axis axis, float start, float length) {
  const int i = Along(axis);
  _size[i] = length;
  _origin[i] = OriginInParent()[i];
  Vec2 position = Host().LocalPosition();
  position[i] = start + length * _pivot[i];
  Host().SetLocalPosition(position);
}

bool Box::IsLaidOut() const {
  const Object* parent = Host().Parent();
  return !_ignoresLayout && Host().IsActiveSelf() && parent && LayoutOn(*parent);
}

Box& Box::LayoutRoot() { return IsLaidOut() ? ParentBox()->LayoutRoot() : *this; }

void Box::LayOutTree(Axis axis) {
  _isQueued = false;
  if (!IsLaidOut()) {
    if (Fits(axis)) _size[Along(axis)] = PreferredLength(axis);
    FollowAnchors(axis);
  }
  if (Layout* layout = LayoutOn(Host())) layout->Arrange(axis);
  for (const Object* child : Host().Children()) {
    if (Box* box = child->Find<Box>()) box->LayOutTree(axis);
  }
}

}  // namespace engine::ui
