// A control that a click turns on or off, and the group in which only one is on.
#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Control, public ClickHandler {
 public:
  // Raised for a change by the player or by code, never for an equal value.
  Event<bool> Changed;

  bool IsOn() const { return _isOn; }
  // The last toggle that is on in a group stays on, unless the group allows none.
  void SetOn(bool isOn);
  void SetOnSilently(bool isOn);
  // Objects that are active only while the toggle is on, and only while it is off.
  void SetMarks(Handle<Object> on, Handle<Object> off = {});

  Handle<ToggleGroup> GetGroup() const { return _group; }
  void SetGroup(Handle<ToggleGroup> group);

  void OnClick(const PointerEvent& event) override;

 private:
  friend class ToggleGroup;

  void Request(bool isOn, bool notifies);
  void Switch(bool isOn, bool notifies);
  void ShowMarks();

  bool _isOn = false;
  Handle<Object> _onMark;
  Handle<Object> _offMark;
  Handle<ToggleGroup> _group;
};

class ToggleGroup : public Component {
 public:
  bool AllowsNone = false;

  // The toggle that is on, if any.
  Handle<Toggle> Selected() const;
  void SwitchAllOff();

 private:
  friend class Toggle;

  void SwitchOffAllBut(const Toggle* kept, bool notifies);

  std::vector<Handle<Toggle>> _toggles;
};

}  // namespace engine::ui
