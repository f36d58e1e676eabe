// Tutorials brought up on the screen that is open, and pictures of a screen at each of the shapes
// that the layouts are made for.
#include <fmt/format.h>

#include "app_services/tutorials/tutorial.h"
#include "drive/command_table.h"
#include "engine/render/renderer.h"

namespace zubo::drive {
namespace {

using Guidemark::Tutorial;
using Guidemark::TutorialFrame;

// Long enough for Zuvu and the bubble to fly in and the text to be typed out, and short enough
// that the three pictures are taken before the shortest timed frame, of 3 s, moves on.
constexpr double SettleSeconds = 1.5;
constexpr double ReflowSeconds = 0.4;

struct Shape {
  std::string_view Name;
  PixelSize Size;
};
constexpr std::array Shapes{Shape{"16x9", {1280, 720}}, Shape{"21x9", {2520, 1080}},
                            Shape{"4x3", {1024, 768}}};

// Any running tutorial gives way, without being marked done, and the game's own triggers for this
// one are passed by: what the screen shows is the frame as its trigger would have shown it.
void ShowTutorial(Driver& driver, const Step& step) {
  if (step.Arguments[0] == "stop") {
    if (Tutorial::IsPlaying()) Tutorial::Stop(false);
    driver.RunSeconds(SettleSeconds);
    return;
  }
  const int id = static_cast<int>(step.NumberOr(0, -1));
  const int frame = static_cast<int>(step.NumberOr(1, 0));
  if (Tutorial::IsPlaying()) Tutorial::Stop(false);
  Tutorial::Start(id);
  if (!Tutorial::IsPlaying() || Tutorial::Id() != id) {
    throw JourneyError(fmt::format("tutorial {} did not start", id));
  }
  if (frame > 0) TutorialFrame::Goto(frame);
  if (TutorialFrame::Id() != frame) throw JourneyError(fmt::format("it has no frame {}", frame));
  driver.RunSeconds(SettleSeconds);
}

void ScreenshotShapes(Driver& driver, const Step& step) {
  for (const Shape& shape : Shapes) {
    driver.Resize(shape.Size);
    driver.RunSeconds(ReflowSeconds);
    const std::string file = fmt::format("{}_{}.png", step.Arguments[0], shape.Name);
    if (!Renderer::SaveScreenshot(file)) throw JourneyError("cannot write the picture");
  }
  driver.Resize(Shapes.front().Size);
  driver.RunSeconds(ReflowSeconds);
}

}  // namespace

void AddTutorialCommands(CommandTable& table) {
  table.Add("tutorial ID|stop [FRAME]", "shows that tutorial from that frame on the open screen",
            ShowTutorial);
  table.Add("screenshot-shapes STEM", "pictures at 16:9, 21:9 and 4:3, as STEM_16x9.png...",
            ScreenshotShapes);
}

}  // namespace zubo::drive
