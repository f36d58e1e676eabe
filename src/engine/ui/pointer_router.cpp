/*
 * Keeps one gesture per finger and turns its touches into handler calls. Begin records what was
 * hit and who may be pressed or clicked, Follow updates position and hover and may start a drag,
 * and End settles click, drop and release. Handlers can destroy objects at any call, so gestures
 * hold handles, and Send checks them again before each use.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace engine::ui {
namespace {

template <typename Handler>
std::vector<Handle<Component>> HandlersOn(const Object& object) {
  // Handles instead of plain pointers let Send notice a handler that was destroyed by one called
  // before it.
  std::vector<Handle<Component>> handlers;
  for (const auto& component : object.Components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
      handlers.emplace_back(component.get());
    }
  }
  return handlers;
}

// Starts with the object itself and gives null when nothing up to the root has such a handler.
template <typename Handler>
Object* NearestWith(Object* object) {
  while (object && HandlersOn<Handler>(*object).empty()) object = object->Parent();
  return object;
}

template <typename Handler, typename Parameter, typename Argument>
void Send(Handle<Object> object, void (Handler::*method)(Parameter), const Argument& argument) {
  if (!object) return;
  for (const Handle<Component>& handler : HandlersOn<Handler>(*object)) {
    // An earlier handler may have closed the screen.
    if (!handler || !handler->IsActiveAndEnabled()) continue;
    Guarded([&] { (dynamic_cast<Handler&>(*handler).*method)(argument); });
  }
}

Object* DragTaker(Object* object, const PointerEvent& event) {
  const auto wants = [&](const Handle<Component>& handler) {
    return dynamic_cast<DragHandler&>(*handler).WantsDrag(event);
  };
  // An object without drag handlers also counts as none wanting, so the search climbs past it. One
  // willing handler is enough to choose the object, and Send then reaches its unwilling ones too.
  while (object && std::ranges::none_of(HandlersOn<DragHandler>(*object), wants)) {
    object = object->Parent();
  }
  return object;
}

Object* HitBehind(Vec2 point, const Handle<Object>& dragged) {
  for (Object* hit : Pointer::HitAll(point)) {
    if (!dragged || !hit->IsWithin(*dragged)) return hit;
  }
  return nullptr;
}

}  // namespace

// Systems run in the order of their making, and the input has to be read first.
PointerRouter::PointerRouter() { Input::Touches(); }

void PointerRouter::Run(Phase phase) {
  if (phase != Phase::Input) return;
  for (const Touch& touch : Input::Touches()) {
    if (touch.Phase == TouchPhase::Began) {
      // Assigning a fresh gesture discards whatever an earlier touch with the same id left behind.
      Begin(_gestures[touch.FingerId] = {}, touch);
    } else if (const auto found = _gestures.find(touch.FingerId); found != _gestures.end()) {
      // A touch that is over is still followed first, so that End judges click and drop by the
      // final position.
      Follow(found->second, touch);
      if (!touch.IsOver()) continue;
      End(found->second, touch.Phase == TouchPhase::Cancelled);
      _gestures.erase(found);
    }
  }
  if (Input::Wheel() != Vec2{0, 0}) {
    Object* over = Pointer::Hit(Canvas::FromScreen(Input::PointerPosition()));
    Send(NearestWith<WheelHandler>(over), &WheelHandler::OnWheel, Input::Wheel());
  }
}

void PointerRouter::Begin(Gesture& gesture, const Touch& touch) {
  PointerEvent& event = gesture.Event;
  event.FingerId = touch.FingerId;
  event.Position = event.PressPosition = Canvas::FromScreen(touch.Position);
  event.Over = gesture.FirstHit = Pointer::Hit(event.Position);
  // Both are settled before anyone is told of the press, so listeners that rearrange the objects
  // do not change who was pressed.
  gesture.Pressed = NearestWith<PressHandler>(event.Over.Get());
  gesture.Clickable = NearestWith<ClickHandler>(event.Over.Get());

  Pointer::Pressed.Raise(event);
  Hover(gesture, event.Over.Get());
  Send(gesture.Pressed, &PressHandler::OnPointerDown, event);
}

void PointerRouter::Follow(Gesture& gesture, const Touch& touch) {
  PointerEvent& event = gesture.Event;
  const Vec2 position = Canvas::FromScreen(touch.Position);
  event.Movement = position - std::exchange(event.Position, position);
  event.Over = Pointer::Hit(position);
  // Hover looks past the dragged object, so that a drop target beneath it can light up, while Over
  // remains the front object.
  Hover(gesture, HitBehind(position, event.Dragged));

  if (!gesture.HasPassedThreshold &&
      Distance(position, event.PressPosition) >= Pointer::DragThreshold) {
    // Set even if nobody takes the drag: the offer is made once in a gesture.
    gesture.HasPassedThreshold = true;
    BeginDrag(gesture);
  }
  if (event.Movement != Vec2{0, 0}) Send(event.Dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::BeginDrag(Gesture& gesture) {
  PointerEvent& event = gesture.Event;
  // The search starts from what was first pressed, as the finger may have left it by now. Without
  // a taker, press and click stay alive.
  event.Dragged = DragTaker(gesture.FirstHit.Get(), event);
  if (!event.Dragged) return;

  gesture.Clickable = nullptr;
  // An object that is both pressed and dragged stays pressed until the end. For another, the
  // exchange empties the handle, so End does not send a second release.
  if (gesture.Pressed != event.Dragged) {
    Send(std::exchange(gesture.Pressed, nullptr), &PressHandler::OnPointerUp, event);
  }
  Send(event.Dragged, &DragHandler::OnDragBegin, event);
}

void PointerRouter::End(Gesture& gesture, bool isCancelled) {
  const PointerEvent& event = gesture.Event;
  // Click and drop targets are found before any handler runs, because the release may already
  // change the screen. Two null handles also compare equal here, but Send ignores null.
  const bool isClick = gesture.Clickable == NearestWith<ClickHandler>(event.Over.Get());
  const Handle<Object> dropTarget =
      event.Dragged ? NearestWith<DropHandler>(HitBehind(event.Position, event.Dragged)) : nullptr;

  Send(gesture.Pressed, &PressHandler::OnPointerUp, event);
  // A cancelled touch still releases and ends its drag, so no handler is left waiting, but it
  // neither clicks nor drops.
  if (!isCancelled) {
    if (isClick) Send(gesture.Clickable, &ClickHandler::OnClick, event);
    Send(dropTarget, &DropHandler::OnDrop, event);
  }
  Send(event.Dragged, &DragHandler::OnDragEnd, event);
  Hover(gesture, nullptr);
}

void PointerRouter::Hover(Gesture& gesture, Object* over) {
  std::vector<Handle<Object>> hovered;
  for (; over; over = over->Parent()) hovered.emplace_back(over);
  // The new chain is stored before the calls go out. Moving from button A to its sibling B in
  // panel P makes A exit and B enter, while P, being in both chains, hears nothing.
  const std::vector<Handle<Object>> before = std::exchange(gesture.Hovered, hovered);

  for (const Handle<Object>& object : before) {
    if (std::ranges::count(hovered, object) > 0) continue;
    Send(object, &HoverHandler::OnPointerExit, gesture.Event);
  }
  for (const Handle<Object>& object : hovered) {
    if (std::ranges::count(before, object) > 0) continue;
    Send(object, &HoverHandler::OnPointerEnter, gesture.Event);
  }
}

}  // namespace engine::ui
