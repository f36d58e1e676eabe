/*
 * Turns toggles on and off under the rules of their group. Clicks and setters go through Request,
 * which may refuse, and then Switch, which makes the change and raises the events. The group calls
 * Switch directly, so it can turn off a toggle where Request would refuse.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine::ui {

void Toggle::SetOn(bool isOn) { Request(isOn, true); }
void Toggle::SetOnSilently(bool isOn) { Request(isOn, false); }

void Toggle::SetMarks(Handle<Object> on, Handle<Object> off) {
  _onMark = on;
  _offMark = off;
  ShowMarks();
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
  if (_group) std::erase(_group->_toggles, this);
  _group = group;
  if (!_group) return;
  _group->_toggles.emplace_back(this);
  if (_isOn) _group->SwitchOffAllBut(this, true);
}

void Toggle::OnClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) SetOn(!_isOn);
}

void Toggle::Request(bool isOn, bool notifies) {
  if (isOn == _isOn) return;
  if (_group && !isOn && !_group->AllowsNone) return;
  // The others go off first, so their handlers run while this toggle is still off.
  if (_group && isOn) _group->SwitchOffAllBut(this, notifies);
  Switch(isOn, notifies);
}

void Toggle::Switch(bool isOn, bool notifies) {
  if (std::exchange(_isOn, isOn) == isOn) return;
  ShowMarks();
  // Raised for silent changes too; only Changed depends on `notifies`.
  StateChanged.Raise();
  if (notifies) Changed.Raise(isOn);
}

void Toggle::ShowMarks() {
  if (_onMark) _onMark->SetActive(_isOn);
  if (_offMark) _offMark->SetActive(!_isOn);
}

Handle<Toggle> ToggleGroup::Selected() const {
  const auto found = std::ranges::find_if(
      _toggles, [](const Handle<Toggle>& toggle) { return toggle && toggle->IsOn(); });
  return found == _toggles.end() ? nullptr : *found;
}

void ToggleGroup::SwitchAllOff() { SwitchOffAllBut(nullptr, true); }

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notifies) {
  std::erase(_toggles, nullptr);
  // Walks a copy, because a handler may call SetGroup, which edits the list.
  for (const Handle<Toggle>& toggle : std::vector(_toggles)) {
    if (toggle && toggle != kept) toggle->Switch(false, notifies);
  }
}

}  // namespace engine::ui
