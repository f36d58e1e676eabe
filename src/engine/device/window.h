// The game's window: it feeds the input, shows the frames and sets their pace.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/device/frame_pace.h"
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

  // A window of the system's own with the message and an OK button, for a fault that keeps the
  // game from starting: a player who started it from a menu sees no terminal. False when there is
  // no display to show it on.
  static bool ShowError(const std::string& title, const std::string& message);

  // Takes in what has happened, runs and shows one frame, and waits until the next is due, as
  // `FramePace` has it. Closing the window asks the device to quit.
  void RunFrame();

 private:
  // Says whether the player did anything.
  bool ReadEvents();
  void ReportSize();
  void ApplySettings();
  FramePace::Sight Sight() const;
  void WaitForNextFrame(FramePace::Sight sight);

  SDL_Window* _window;
  std::optional<bool> _verticalSync;
  // Whether a swap waits for the screen's refresh, which then keeps the pictures' pace.
  bool _waitsForRefresh = false;
  FramePace _pace;
  PictureHold _hold;
  FramePace::Clock::time_point _nextFrame;
  // A tick that runs before the frame that is due, for what the network has brought, and draws
  // nothing: a start that waits for several answers in turn thus takes a frame's wait, not one
  // for each answer.
  bool _isEarlyTick = false;
};

}  // namespace engine
