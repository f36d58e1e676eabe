// The game's window: it feeds the input, shows the frames and sets their pace.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/render/screen.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string Title;
  PixelSize Size = Screen::DefaultSize;
  bool IsFullscreen = false;
};

// There is at most one.
class Window {
 public:
  // Throws with a one-line reason when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Takes in what has happened, runs and shows one frame, and sleeps until the next is due. Closing
  // the window asks the device to quit.
  void RunFrame();

 private:
  void ReadEvents();
  void ReportSize();
  void ApplySettings();
  bool IsWorthDrawing() const;
  void WaitForNextFrame();

  SDL_Window* _window;
  std::optional<bool> _verticalSync;
  std::chrono::steady_clock::time_point _nextFrame;
};

}  // namespace engine
