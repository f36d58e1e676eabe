// Runs one frame of everything, and passes the application's own events on to the components.
#pragma once

namespace engine {

class FrameLoop {
 public:
  // The caller sets the pace: it waits for the display, or advances the virtual clock.
  static void RunFrame();

  static bool HasFocus();
  static void SetFocus(bool hasFocus);
  static void SetPaused(bool isPaused);
  // Tells the components that the program is about to end.
  static void NotifyQuit();
};

}  // namespace engine
