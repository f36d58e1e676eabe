/*
 * Keeps a list of canvases, sorts those that stand by themselves, and draws each one's tree from
 * parent to child. On the way down, `DrawTree` multiplies the shades of the enabled widgets and
 * wraps children in the mask of their object. Nested canvases without an order are drawn within
 * that walk, while those with one start a walk of their own.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/core/statics.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_router.h"

namespace engine::ui {
namespace {

// In the order of creation, which settles ties as it does for the cameras.
std::vector<Handle<Canvas>> canvases;
const StaticReset reset(canvases);

Color OwnShade(const Object& object) {
  Color shade = Color::White();
  for (const auto& component : object.Components()) {
    const auto* widget = dynamic_cast<const Widget*>(component.get());
    if (widget && widget->IsEnabled()) shade = shade * widget->Shade();
  }
  return shade;
}

Color ShadeFromRoot(const Object* object) {
  return object ? ShadeFromRoot(object->Parent()) * OwnShade(*object) : Color::White();
}

void DrawComponents(const Object& object, Batcher& batcher, Color shade) {
  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      if (graphic->Alpha() > 0) graphic->Draw(batcher, object.WorldTransform(), shade);
    } else if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
      // A canvas is itself a drawable on the object being drawn, so calling it here would start
      // the same tree again without end.
      if (drawable->DrawsDescendants()) continue;
      // Other drawables take only the opacity of the shade, not its colour.
      batcher.PushOpacity(shade.A);
      drawable->Draw(batcher);
      batcher.PopOpacity();
    }
  }
}

void DrawTree(const Object& object, Batcher& batcher, Color shade);

void DrawChildren(const Object& object, Batcher& batcher, Color shade) {
  for (const Object* child : object.Children()) {
    if (!Canvas::IsDrawnInPlace(*child)) continue;
    // A nested canvas on a layer that is not being shown is left out with everything below it.
    if (child->Find<Canvas>() && !batcher.ShowsLayer(child->Layer())) continue;
    DrawTree(*child, batcher, shade);
  }
}

void DrawTree(const Object& object, Batcher& batcher, Color shade) {
  shade = shade * OwnShade(object);
  // Shades multiply, so nothing below could become visible again.
  if (shade.A <= 0) return;
  DrawComponents(object, batcher, shade);

  const Mask* mask = object.Find<Mask>();
  // The object's own components are already drawn, so the mask cuts only its children.
  if (!mask || !mask->IsEnabled()) {
    DrawChildren(object, batcher, shade);
  } else if (mask->Shape) {
    batcher.PushMask(mask->Shape, object.WorldTransform(), mask->Bounds().Area());
    DrawChildren(object, batcher, shade);
    batcher.PopMask();
  } else {
    // The clip is the upright rectangle around the box, so a turned mask shows more than its own
    // outline.
    batcher.PushClip(mask->Bounds().WorldArea());
    DrawChildren(object, batcher, shade);
    batcher.PopClip();
  }
}

// The last camera that shows a canvas draws it above what the cameras before it drew, whatever
// their canvases' orders.
int DrawingCamera(const Canvas& canvas, const std::vector<Camera*>& cameras) {
  for (int i = static_cast<int>(cameras.size()) - 1; i >= 0; --i) {
    if (cameras[i]->CullingMask.Contains(canvas.Host().Layer())) return i;
  }
  // Ranks a canvas that no camera shows behind all the others, but keeps it in the list.
  return -1;
}

}  // namespace

// The height is fixed and the width follows the screen: 1280 x 720 pixels give 1080 * 1280 / 720 =
// 1920 units.
Vec2 Canvas::Size() { return {Height * Screen::Size().x / Screen::Size().y, Height}; }
// On that screen, pixel {0, 0} becomes {-960, -540} and {1280, 720} becomes {960, 540}.
Vec2 Canvas::FromScreen(Vec2 pixel) { return (pixel / Screen::Size() - 0.5f) * Size(); }
Vec2 Canvas::ToScreen(Vec2 point) { return (point / Size() + 0.5f) * Screen::Size(); }

std::vector<Canvas*> Canvas::Sorted() {
  std::vector<Canvas*> sorted;
  Sorted(sorted);
  return sorted;
}

void Canvas::Sorted(std::vector<Canvas*>& sorted) {
  static std::vector<Camera*> cameras;
  Camera::All(cameras);
  const auto rank = [&](const Canvas* it) {
    // The camera is compared first: order 0 under camera 1 comes after order 50 under camera 0.
    return std::tuple(DrawingCamera(*it, cameras), it->SortingLayer, it->SortingOrder);
  };
  sorted.clear();
  for (const Handle<Canvas>& canvas : canvases) {
    if (!canvas || !canvas->IsOn() || !canvas->SortsItself()) continue;
    // The upper bound puts a canvas after its equals, so ties keep the order of creation.
    sorted.insert(std::ranges::upper_bound(sorted, rank(canvas.Get()), {}, rank), canvas.Get());
  }
}

bool Canvas::IsDrawnInPlace(const Object& object) {
  if (!object.IsActive()) return false;
  const Canvas* canvas = object.Find<Canvas>();
  return !canvas || (canvas->IsEnabled() && !canvas->HasOwnOrder());
}

// `Outer()` is not null here, because a canvas without an outer one sorts itself.
int Canvas::Order() const { return SortsItself() ? SortingOrder : Outer()->Order(); }

void Canvas::SetOrder(int order) {
  // Any value counts as an own order, even 0. `ClearOrder` leaves the number, by which an
  // outermost canvas is still sorted.
  SortingOrder = order;
  _hasOwnOrder = true;
}

void Canvas::ClearOrder() { _hasOwnOrder = false; }
bool Canvas::SortsItself() const { return _hasOwnOrder || !Outer(); }

bool Canvas::IsOn() const {
  if (!IsActiveAndEnabled()) return false;
  const Canvas* outer = Outer();
  return !outer || outer->IsOn();
}

void Canvas::Draw(Batcher& batcher) {
  if (!IsOn() || !SortsItself()) return;
  batcher.SetView(Rect::FromCenter({0, 0}, Size()));
  // The walk begins in the middle of the tree, so the shades above are gathered here. It starts at
  // the parent because `DrawTree` applies the host's own shade.
  DrawTree(Host(), batcher, ShadeFromRoot(Host().Parent()));
}

void Canvas::OnAttach() {
  Drawable::OnAttach();
  // Handles of destroyed canvases are dropped here, so the list does not keep growing; `Sorted`
  // skips those that remain.
  std::erase_if(canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
  canvases.emplace_back(this);
  GetSystem<PointerRouter>();

  // A layer other than the default one is kept. The layer is taken once, on attaching, and does
  // not follow later changes above.
  if (Host().Layer() == Layer::Default)
    Host().SetLayer(Outer() ? Outer()->Host().Layer() : Layer::Ui);
  BoxOf(Host());
  CoverScreen();
  Screen::Resized.Subscribe(this, &Canvas::CoverScreen);
}

Canvas* Canvas::Outer() const {
  const Object* parent = Host().Parent();
  return parent ? parent->FindInParents<Canvas>() : nullptr;
}

void Canvas::CoverScreen() {
  const Object* parent = Host().Parent();
  // Under a parent with a box, the anchors decide the size. Otherwise it is set here, on attaching
  // and after each resize.
  if (!parent || !parent->Find<Box>()) BoxOf(Host()).SetSize(Size());
}

bool IsShown(const Object& object) {
  const Canvas* canvas = object.FindInParents<Canvas>();
  return object.IsActive() && (!canvas || canvas->IsOn()) && ShadeFromRoot(&object).A > 0;
}

}  // namespace engine::ui
