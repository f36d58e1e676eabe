/*
 * Finds the objects under a point by walking each canvas in drawing order and collecting those
 * whose box contains the point and which have an enabled target. The list comes out back first, so
 * Hit takes its last entry and HitAll reverses it.
 */
#include "engine/ui/pointer.h"

#include <algorithm>

#include "engine/device/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/mask.h"

namespace engine::ui {
namespace {

bool LetsPointerThrough(const Object& object) {
  const Group* group = object.Find<Group>();
  return group && group->IsEnabled() && !group->TakesPointer;
}

// The walk starts at a canvas and goes down, so a group above a nested canvas has to be looked for
// separately.
bool IsInsideOpenGroup(const Object& object) {
  const Object* parent = object.Parent();
  return parent && (LetsPointerThrough(*parent) || IsInsideOpenGroup(*parent));
}

bool HasTarget(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    return component->IsEnabled() && dynamic_cast<const PointerTarget*>(component.get());
  });
}

// In drawing order.
void CollectHits(Object& object, Vec2 point, std::vector<Object*>& hits) {
  // An open group drops its whole subtree, not just itself.
  if (LetsPointerThrough(object)) return;
  const Box* box = object.Find<Box>();
  if (box && box->Contains(point)) {
    // Children are visited even when the point lies outside this box, since they may stick out of
    // it; only an enabled mask stops that.
    if (HasTarget(object)) hits.push_back(&object);
  } else if (const Mask* mask = object.Find<Mask>(); mask && mask->IsEnabled()) {
    return;
  }
  for (Object* child : object.Children()) {
    if (Canvas::IsDrawnInPlace(*child)) CollectHits(*child, point, hits);
  }
}

// In drawing order, back first. The caller's lists are kept from call to call, so that the test of
// a held finger at every step allocates nothing.
void CollectAllHits(Vec2 point, std::vector<Canvas*>& canvases, std::vector<Object*>& hits) {
  Canvas::Sorted(canvases);
  hits.clear();
  for (const Canvas* canvas : canvases) {
    if (!IsInsideOpenGroup(canvas->Host())) CollectHits(canvas->Host(), point, hits);
  }
}

}  // namespace

std::vector<Object*> Pointer::HitAll(Vec2 point) {
  std::vector<Canvas*> canvases;
  std::vector<Object*> hits;
  CollectAllHits(point, canvases, hits);
  std::ranges::reverse(hits);
  return hits;
}

Object* Pointer::Hit(Vec2 point) {
  // Unlike the lists in HitAll, these are shared by all calls, so two threads must not be in here
  // at once.
  static std::vector<Canvas*> canvases;
  static std::vector<Object*> hits;
  CollectAllHits(point, canvases, hits);
  return hits.empty() ? nullptr : hits.back();
}

bool Pointer::IsOverUi() {
  return !Input::Touches().empty() && IsOverUi(Input::Touches().front().Position);
}

bool Pointer::IsOverUi(Vec2 screenPixel) { return Hit(Canvas::FromScreen(screenPixel)) != nullptr; }

}  // namespace engine::ui
