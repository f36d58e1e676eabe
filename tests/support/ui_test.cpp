/*
 * Captures what the cameras render, and saves it as a picture that is named in the failure if
 * saving fails.
 */
#include "support/ui_test.h"

#include "engine/device/program_folder.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

Bitmap CaptureScreen() {
  // The added camera stays in the scene, so a later capture finds it and adds no second.
  if (Camera::All().empty()) {
    auto& camera = Object::Create("TestCamera").Add<Camera>();
    camera.OrthographicSize = ui::Canvas::Height / 2;
    camera.Background = Color::Black();
  }
  return Renderer::Capture();
}

std::filesystem::path SaveTestScreenshot(std::string_view name) {
  const auto file = ProgramFolder() / "screenshots" / fmt::format("{}.png", name);
  EXPECT_TRUE(CaptureScreen().Save(file)) << file;
  return file;
}

}  // namespace engine
