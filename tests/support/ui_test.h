// Operating screens in tests, by synthetic input through the real hit test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/ui/automation/inspection.h"
#include "engine/ui/automation/robot.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace engine {

// The screen as the cameras show it; one for the canvases stands in if there is none.
Bitmap CaptureScreen();
// Saves that as NAME.png in the folder "screenshots" beside the test program.
std::filesystem::path SaveTestScreenshot(std::string_view name);

// Adds to any engine fixture: `class StoreTest : public WithUi<BackendTest>`. Objects are named by
// the selectors of `ui::FindVisible`; a tap on what is hidden, covered or locked throws.
template <class Fixture>
class WithUi : public Fixture {
 protected:
  ~WithUi() override {
    if (this->HasFailure()) fmt::print(stderr, "On the screen:\n{}", ui::DescribeVisibleTree());
  }

  // A canvas to build on, made on first use.
  Object& Root() {
    if (!_root) _root = ui::CreateCanvas("Canvas").Host();
    return *_root;
  }

  // These three first run a frame, so that what has just been built is laid out.
  void Tap(std::string_view selector) {
    this->RunFrames();
    _robot.Tap(selector);
  }
  void Drag(std::string_view selector, Vec2 distance) {
    this->RunFrames();
    const Vec2 from = ui::Robot::AimAt(selector);
    _robot.Drag(from, from + distance);
  }
  void DragOnto(std::string_view selector, std::string_view destination) {
    this->RunFrames();
    _robot.Drag(ui::Robot::AimAt(selector), ui::Robot::CenterOf(destination));
  }

  static Object& Find(std::string_view selector) { return ui::Robot::Locate(selector); }
  static bool Shows(std::string_view selector) { return !ui::FindVisible(selector).empty(); }
  static bool ShowsText(std::string_view text) { return Shows(fmt::format("text:{}", text)); }
  static bool CanTap(std::string_view selector) { return !ui::Robot::Obstacle(selector); }
  static std::string TextOf(std::string_view selector) { return ui::VisibleText(Find(selector)); }
  [[nodiscard]] bool RunUntilShown(std::string_view selector) {
    return this->RunUntil([&] { return Shows(selector); });
  }

  std::filesystem::path Screenshot(std::string_view name) {
    this->RunFrames();
    return SaveTestScreenshot(name);
  }

  // For points, single presses, flicks, keys and typing.
  ui::Robot _robot{[this] { this->RunFrames(); }};

 private:
  Handle<Object> _root;
};

using UiTest = WithUi<EngineTest>;

}  // namespace engine
