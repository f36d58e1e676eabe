/*
 * Keeps a value within a range and shows it through the anchors of a fill and a knob. Presses and
 * drags become a share of the track, then a value; each way of setting it passes through
 * SetValueSilently, which clamps and places the parts.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace engine::ui {

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  // Compared after clamping, so asking for 15 in a range up to 10 raises nothing if the value is
  // already 10.
  if (_value != before) Changed.Raise(_value);
}

void Slider::SetValueSilently(float value) {
  // Written so that NaN, which fails the comparison, ends up as the minimum.
  _value = value > _min ? std::min(value, _max) : _min;
  PlaceParts();
}

float Slider::NormalizedValue() const { return InverseLerp(_min, _max, _value); }
void Slider::SetNormalizedValue(float share) { SetValue(Lerp(_min, _max, share)); }

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = std::max(min, max);
  // Clamps the old value to the new range and moves the parts even if the value stays the same.
  SetValue(_value);
}

void Slider::SetDirection(Edge towards) {
  _towards = towards;
  PlaceParts();
}

void Slider::SetParts(Handle<Box> fill, Handle<Box> knob) {
  _fill = fill;
  _knob = knob;
  PlaceParts();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  const bool isOnKnob = _knob && _knob->Contains(event.Position);
  // A knob at 100 grabbed at 106 gives a grip of -6, so dragging to 126 puts it at 120 without a
  // jump.
  _grip = isOnKnob ? _knob->Host().Position() - event.Position : Vec2{0, 0};
  if (!isOnKnob) Follow(event.Position);
}

void Slider::OnDrag(const PointerEvent& event) { Follow(event.Position + _grip); }

Axis Slider::TrackAxis() const {
  return _towards == Edge::Left || _towards == Edge::Right ? Axis::X : Axis::Y;
}

bool Slider::IsReversed() const { return _towards == Edge::Left || _towards == Edge::Bottom; }

void Slider::Follow(Vec2 pointer) {
  if (!IsInteractable()) return;
  Object& track = _knob ? *_knob->Host().Parent() : Host();
  const Rect area = BoxOf(track).Area();
  const int i = Along(TrackAxis());
  // On a track from -100 to 100, a pointer at 50 gives 0.75, or 0.25 when reversed.
  const float share = InverseLerp(area.Min[i], area.Max[i], track.WorldToLocal(pointer)[i]);
  SetNormalizedValue(IsReversed() ? 1 - share : share);
}

void Slider::PlaceParts() {
  const int i = Along(TrackAxis());
  const float start = IsReversed() ? 1 : 0;
  const float reach = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
  const auto anchorBetween = [i](Box& box, float from, float to) {
    Vec2 min = box.AnchorMin();
    Vec2 max = box.AnchorMax();
    // Reversed, a share of 0.25 runs from 1 to 0.75, so the ends need sorting. The anchors across
    // the track stay as they were.
    min[i] = std::min(from, to);
    max[i] = std::max(from, to);
    box.SetAnchors(min, max);
  };
  if (_fill) anchorBetween(*_fill, start, reach);
  if (_knob) anchorBetween(*_knob, reach, reach);
}

}  // namespace engine::ui
