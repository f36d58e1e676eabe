/*
 * Moves a selection through a list: Initialize, both clicks and the lookup by text end in
 * SetOption(int), which checks the range, stores the index and updates the label if there is one.
 */
#include "match_ui/online/lobby/option_picker_manager.h"

#include "engine/ui/label.h"

namespace zubo {

void OptionPickerManager::Initialize(std::vector<std::string> options, int defaultIndex) {
  Options = std::move(options);
  SetOption(defaultIndex);
}

void OptionPickerManager::SetOption(int index) {
  if (index < 0 || index >= static_cast<int>(Options.size())) return;
  CurrentIndex = index;
  if (OptionText) OptionText->SetText(Options[index]);
}

void OptionPickerManager::SetOption(std::string_view option) {
  const auto found = std::ranges::find(Options, option);
  if (found != Options.end()) SetOption(static_cast<int>(found - Options.begin()));
}

// Throws std::out_of_range while the list is empty.
const std::string& OptionPickerManager::GetCurrentOptionValue() const {
  return Options.at(CurrentIndex);
}

void OptionPickerManager::OnLeftClick() {
  if (Options.empty()) return;
  // Going left from the first option wraps to the last: with four options, 0 gives 3.
  SetOption(CurrentIndex <= 0 ? static_cast<int>(Options.size()) - 1 : CurrentIndex - 1);
}

void OptionPickerManager::OnRightClick() {
  if (Options.empty()) return;
  SetOption(CurrentIndex >= static_cast<int>(Options.size()) - 1 ? 0 : CurrentIndex + 1);
}

}  // namespace zubo
