// Stands in for the developer console: a gear in the corner of the screen opens a stone panel that
// lists the registered options by category, runs actions, shows properties and writes those that
// can be written. Testers have it only when the game starts with "--developer".
#pragma once

#include "foundation/prelude.h"
#include "platform/developer_console.h"
#include "stand_ins/stand_in_recorder.h"

namespace engine::ui {
class Label;
}

namespace zubo {

class DeveloperConsoleStandIn final : public Component, public platform::DeveloperConsole {
 public:
  void Register(std::vector<platform::DeveloperOption> options) override;
  bool IsOpen() const override { return _panel && _panel->IsActive(); }
  void Open() override;
  void Close() override;

  const std::vector<platform::DeveloperOption>& Options() const { return _options; }
  void ShowCategory(const std::string& category);
  const StandInRecorder& Recorder() const { return _recorder; }

 private:
  void OnCreate() override;
  void Build();
  void ShowCategories();
  void ShowRows();
  void AddRow(Object& list, const platform::DeveloperOption& option, size_t index);
  void Run(size_t index);
  void Write(size_t index, const std::string& value);

  StandInRecorder _recorder{"developer_console"};
  std::vector<platform::DeveloperOption> _options;
  std::string _category;
  Handle<Object> _gear;
  Handle<Object> _panel;
  Handle<Object> _categories;
  Handle<Object> _rows;
};

}  // namespace zubo
