/*
 * Rebuilds the group's list from the toggles found below its object at each enabling, and reports
 * a toggle that goes on together with its place in that list.
 */
#include "ui_framework/widgets/qen_toggle_group.h"

namespace zubo {

void QenToggleGroup::OnEnable() {
  // The old subscriptions go first, or a second enabling would make one switch raise `OnChange`
  // twice.
  for (const Handle<ui::Toggle>& toggle : std::exchange(_toggleList, {})) {
    if (toggle) toggle->Changed.UnsubscribeAll(this);
  }
  for (ui::Toggle* toggle : Host().FindAllInChildren<ui::Toggle>()) {
    const int index = static_cast<int>(_toggleList.size());
    _toggleList.emplace_back(toggle);
    toggle->SetGroup(this);
    toggle->Changed.Subscribe(this, [this, toggle, index](bool isOn) {
      if (isOn) OnChange.Raise(*toggle, index);
    });
  }
}

void QenToggleGroup::SelectToggle(int index) {
  // With every toggle off, setting this one on is a change even if it was on before.
  SwitchAllOff();
  Host().FindAllInChildren<ui::Toggle>().at(index)->SetOn(true);
}

void QenToggleGroup::RemoveToggle(int index) {
  GetToggle(index).Changed.UnsubscribeAll(this);
  GetToggle(index).SetEnabled(false);
  _toggleList.erase(_toggleList.begin() + index);
}

}  // namespace zubo
