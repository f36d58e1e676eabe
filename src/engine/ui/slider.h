// A value in a range, set by pressing or dragging along a track.
#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

class Slider : public Control, public DragHandler {
 public:
  // Raised for a change by the player or by code, never for an equal value.
  Event<float> Changed;

  float Value() const { return _value; }
  // Clamped to the range.
  void SetValue(float value);
  void SetValueSilently(float value);
  // From 0 to 1.
  float NormalizedValue() const;
  void SetNormalizedValue(float share);

  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetRange(float min, float max);
  // The edge at which the value is greatest: `Edge::Right` unless set.
  void SetDirection(Edge towards);

  // The slider moves the anchors of these within their parents: the fill's reach from the start to
  // the value, and the knob's stand at it. The knob's parent is the track. Either may be absent.
  void SetParts(Handle<Box> fill, Handle<Box> knob);
  Handle<Box> Knob() const { return _knob; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  Axis TrackAxis() const;
  bool IsReversed() const;
  void Follow(Vec2 pointer);
  void PlaceParts();

  float _value = 0;
  float _min = 0;
  float _max = 1;
  Edge _towards = Edge::Right;
  Handle<Box> _fill;
  Handle<Box> _knob;
  // From the pointer to the knob, when that was grabbed off its centre.
  Vec2 _grip{0, 0};
};

}  // namespace engine::ui
