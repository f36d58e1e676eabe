// A group of the toggles below its object, which tells which of them became selected.
#pragma once

#include <vector>

#include "engine/ui/toggle.h"
#include "foundation/prelude.h"

namespace zubo {

// The active toggles are collected, and joined to the group, each time it is enabled.
class QenToggleGroup final : public ui::ToggleGroup {
 public:
  Event<ui::Toggle&, int> OnChange;

  Handle<ui::Toggle> ActiveToggle() const { return Selected(); }
  const std::vector<Handle<ui::Toggle>>& ToggleList() const { return _toggleList; }
  ui::Toggle& GetToggle(int index) const { return *_toggleList.at(index); }

  // Raises `OnChange` also for the toggle that is on already.
  void SelectToggle(int index);
  void RemoveToggle(int index);

 private:
  void OnEnable() override;

  std::vector<Handle<ui::Toggle>> _toggleList;
};

}  // namespace zubo
