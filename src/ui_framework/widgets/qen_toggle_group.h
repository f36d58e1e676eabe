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

  // Raises `OnChange` also for the toggle that is on already.
  void SelectToggle(int index);

 private:
  void OnEnable() override;

  std::vector<Handle<ui::Toggle>> _toggleList;
};

}  // namespace zubo
