// A system window with a current OpenGL ES 3 context.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

#include "engine/render/bitmap.h"

namespace engine {

class GlWindow {
 public:
  // These throw with a one-line reason.
  static std::unique_ptr<GlWindow> OnDisplay(const char* title, PixelSize size, bool isFullscreen);
  static std::unique_ptr<GlWindow> Offscreen();

  SDL_Window* Handle() const { return _window.get(); }
  // Runs `work` with a second context current, which is deleted as it returns, and makes this
  // window's current again. False, and `work` not run, where the driver gives no second context.
  bool RunInPassingContext(const std::function<void()>& work);

 private:
  struct Video {
    explicit Video(bool isOffscreen);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  GlWindow(bool isOffscreen, const char* title, PixelSize size, Uint32 flags);

  Video _video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace engine
