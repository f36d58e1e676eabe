/*
 * Keeps the registered options and the chosen category, and drives the panel that the layout code
 * builds. Opening, registering while open and choosing a category each rebuild the list, and
 * running or writing an option refreshes the rows. User actions are recorded, apart from the
 * choice of a category.
 */
#include "stand_ins/console/developer_console_stand_in.h"

namespace zubo {

void DeveloperConsoleStandIn::OnCreate() { Build(); }

void DeveloperConsoleStandIn::Register(std::vector<platform::DeveloperOption> options) {
  _recorder.Record("Register", {{"options", static_cast<int>(options.size())}});
  _options = std::move(options);
  // The first option's category is chosen only if none is yet, so registering again keeps the
  // user's choice.
  if (_category.empty() && !_options.empty()) _category = _options.front().Category;
  if (IsOpen()) ShowCategories();
}

void DeveloperConsoleStandIn::Open() {
  _recorder.Record("Open");
  _panel->SetActive(true);
  ShowCategories();
}

void DeveloperConsoleStandIn::Close() {
  if (!IsOpen()) return;
  _recorder.Record("Close");
  _panel->SetActive(false);
}

void DeveloperConsoleStandIn::ShowCategory(const std::string& category) {
  _category = category;
  ShowCategories();
}

// An option's value is read anew after each change, since an action may change others.
void DeveloperConsoleStandIn::Run(size_t index) {
  // An index past the end or an option without an action is ignored, with nothing recorded: with 3
  // options, index 3 does nothing.
  if (index >= _options.size() || !_options[index].Run) return;
  // A copy, because the action may register new options and so destroy the one being run.
  const platform::DeveloperOption option = _options[index];
  _recorder.Record("Run", {{"category", option.Category}, {"name", option.DisplayName}});
  option.Run();
  // Asked after the action, which may itself have closed the console.
  if (IsOpen()) ShowRows();
}

void DeveloperConsoleStandIn::Write(size_t index, const std::string& value) {
  if (index >= _options.size() || !_options[index].Write) return;
  // Copied for the same reason as in `Run`: the writer may replace `_options` while it runs.
  const platform::DeveloperOption option = _options[index];
  _recorder.Record("Write",
                   {{"category", option.Category}, {"name", option.DisplayName}, {"value", value}});
  option.Write(value);
  if (IsOpen()) ShowRows();
}

}  // namespace zubo
