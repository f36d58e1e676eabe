/*
 * Scrolls by changing the content's anchored position and reads the offset back from where the
 * content lies. A drag sets the offset from the finger's total travel while OnFrame measures the
 * velocity; after release, Coast spends that velocity or springs back from beyond an end. Offsets
 * run right and down but velocities follow the content, so ContentToOffset converts between them.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/pointer.h"

namespace engine::ui {
namespace {

// The share of the velocity that is left after a second.
constexpr float Retention = 0.135f;
constexpr float RestSpeed = 4;
constexpr float RestDistance = 0.1f;
// MoveTo ignores smaller changes, so that rounding alone does not keep shifting the content.
constexpr float RoundingError = 0.002f;
constexpr float SpringSeconds = 0.1f;
// How quickly, per second, the measured velocity follows the finger.
constexpr float VelocityResponse = 20;
constexpr float WheelStep = 140;
constexpr float PullStiffness = 0.55f;

// Turns a movement of the content into the change of the offset, and back.
const Vec2 ContentToOffset{-1, 1};

// Follows a pull past the end ever less, and never by the view's whole length.
float Resisted(float pull, float viewLength) {
  if (viewLength <= 0) return 0;
  // In a view of 400, a pull of 200 shows as about 86 and one of 800 as about 210.
  return Sign(pull) * viewLength * (1 - 1 / (std::abs(pull) * PullStiffness / viewLength + 1));
}

}  // namespace

void ScrollView::SetContent(Box& content) {
  _content = content;
  // Without this the next frame would take the change of content for scrolling.
  _lastOffset = Offset();
}

Vec2 ScrollView::Offset() const {
  const Rect view = Bounds().Area();
  const Rect area = Content().Area();
  // The content's top left corner in this object's space. If it lies 30 above the view's own
  // corner, the vertical offset is 30.
  const Vec2 corner = Content().Host().LocalPosition() + Vec2{area.Min.x, area.Max.y};
  return (corner - Vec2{view.Min.x, view.Max.y}) * ContentToOffset;
}

void ScrollView::SetOffset(Vec2 offset) {
  _velocity = {0, 0};
  const Vec2 before = Offset();
  MoveTo(offset);
  // Shifts the start of a running drag by the distance really moved; otherwise the next OnDrag
  // would jump back to where the finger had the content.
  _dragStartOffset += Offset() - before;
}

Vec2 ScrollView::MaxOffset() const {
  return glm::max(Content().Size() - Bounds().Size(), Vec2{0, 0});
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 offset = Offset();
  const Vec2 max = MaxOffset();
  return {InverseLerp(0, max.x, offset.x), 1 - InverseLerp(0, max.y, offset.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (const Axis axis : Axes) SetNormalizedPosition(axis, position[Along(axis)]);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  // MaxOffset depends on the content's size, which has to be current before a share of it is
  // taken.
  Content().RebuildLayout();
  Vec2 offset = Offset();
  // Vertically 1 is the top, where the offset is 0: position 0.25 with a greatest offset of 800
  // gives 600.
  const float share = Clamp01(axis == Axis::X ? position : 1 - position);
  offset[Along(axis)] = share * MaxOffset()[Along(axis)];
  SetOffset(offset);
}

// A drag across the view is left to a view around it, if there is one.
bool ScrollView::WantsDrag(const PointerEvent& event) const {
  // A second finger is refused, which offers its drag to the objects above.
  if (_dragFinger) return false;
  const Vec2 travel = glm::abs(event.Position - event.PressPosition);
  if (Scrolls(travel.x > travel.y ? Axis::X : Axis::Y)) return true;
  const Object* parent = Host().Parent();
  const bool isNested = parent && parent->FindInParents<ScrollView>();
  return !isNested && (ScrollsHorizontally || ScrollsVertically);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  // Needed despite WantsDrag, since another handler on this object may have accepted the second
  // finger's drag.
  if (_dragFinger) return;
  _dragFinger = event.FingerId;
  _velocity = {0, 0};
  _lastOffset = _dragStartOffset = Offset();
  // Taken where the drag begins, not where the finger went down, so the content does not leap by
  // the drag threshold.
  _dragStartPoint = Host().WorldToLocal(event.Position);
  DragBegan.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_dragFinger != event.FingerId) return;
  const Vec2 travel = Host().WorldToLocal(event.Position) - _dragStartPoint;
  Vec2 offset = Offset();
  for (const Axis axis : Axes) {
    if (!Scrolls(axis)) continue;
    const int i = Along(axis);
    // Computed from the whole travel, not frame by frame, so the resistance depends only on how
    // far the finger has pulled and eases off as it returns.
    const float wanted = _dragStartOffset[i] + travel[i] * ContentToOffset[i];
    offset[i] = std::clamp(wanted, 0.0f, MaxOffset()[i]);
    if (IsElastic) offset[i] += Resisted(wanted - offset[i], Bounds().Size()[i]);
  }
  MoveTo(offset);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
  if (_dragFinger != event.FingerId) return;
  // Cleared before the event, so listeners already see the view as not dragging and can still read
  // the velocity of the release.
  _dragFinger.reset();
  if (!HasInertia) _velocity = {0, 0};
  DragEnded.Raise();
}

void ScrollView::OnWheel(Vec2 notches) {
  if (!ScrollsHorizontally && !ScrollsVertically) return;
  const int i = Along(ScrollsVertically ? Axis::Y : Axis::X);
  Vec2 offset = Offset();
  // One notch up, y = 1, takes an offset of 300 to 160.
  offset[i] = std::clamp(offset[i] + (notches.x - notches.y) * WheelStep, 0.0f, MaxOffset()[i]);
  SetOffset(offset);
}

void ScrollView::OnAttach() {
  Widget::OnAttach();
  Pointer::Pressed.Subscribe(this, &ScrollView::OnAnyPress);
}

void ScrollView::OnFrame() {
  const float seconds = Time::RealDelta();
  if (!_content || seconds <= 0) return;
  if (IsDragging()) {
    const Vec2 measured = (Offset() - _lastOffset) * ContentToOffset / seconds;
    // At 60 frames a second each frame closes a third of the gap. A finger that rests before
    // lifting thus lets the velocity die away.
    _velocity = Lerp(_velocity, measured, VelocityResponse * seconds);
  } else {
    Coast(seconds);
  }
  // Compares with the previous frame's offset, so moves made by other code are reported too.
  if (std::exchange(_lastOffset, Offset()) != Offset()) Scrolled.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
  _dragFinger.reset();
  _velocity = {0, 0};
}

// A finger stops the content also where a button takes the press.
void ScrollView::OnAnyPress(const PointerEvent& event) {
  if (event.Over && event.Over->IsWithin(Host())) _velocity = {0, 0};
}

bool ScrollView::Scrolls(Axis axis) const {
  return axis == Axis::X ? ScrollsHorizontally : ScrollsVertically;
}

void ScrollView::MoveTo(Vec2 offset) {
  if (Distance(offset, Offset()) < RoundingError) return;
  Content().SetAnchoredPosition(Content().AnchoredPosition() +
                                (offset - Offset()) * ContentToOffset);
}

void ScrollView::Coast(float seconds) {
  Vec2 offset = Offset();
  Vec2 speed = _velocity * ContentToOffset;
  for (const Axis axis : Axes) {
    const int i = Along(axis);
    const float max = MaxOffset()[i];
    const float inside = std::clamp(offset[i], 0.0f, max);
    const float overshoot = std::abs(offset[i] - inside);
    if (!Scrolls(axis)) {
      speed[i] = 0;
    } else if (overshoot > RestDistance && IsElastic) {
      // The spring is given the current speed, so a throw beyond the end runs on into it without a
      // break.
      offset[i] = SmoothDamp(offset[i], inside, speed[i], SpringSeconds, seconds);
    } else if (std::abs(speed[i]) > RestSpeed) {
      // The power makes the decay independent of frame length: two steps of 1/60 second slow it as
      // much as one of 1/30.
      speed[i] *= std::pow(Retention, seconds);
      const float next = offset[i] + speed[i] * seconds;
      offset[i] = IsElastic ? next : std::clamp(next, 0.0f, max);
      // Clamping changed the step, so the content has hit an inelastic end and stops.
      if (offset[i] != next) speed[i] = 0;
    } else {
      // Too slow to go on: removes any small overshoot, or, without elasticity, the whole of it,
      // as when the content has shrunk.
      offset[i] = inside;
      speed[i] = 0;
    }
  }
  _velocity = speed * ContentToOffset;
  MoveTo(offset);
}

}  // namespace engine::ui
