#include "engine/render/internal/gl_window.h"

#include <fmt/format.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <stdexcept>

namespace engine {
namespace {

constexpr int ChannelBits = 8;
constexpr int LeastMappedBytes = 256 << 10;
constexpr int MostHeaps = 2;
// The software driver starts a thread for each core. Past this many, on a frame of 1280x720, they
// add more CPU in waiting for and handing over tiles than they take off the frame's time.
constexpr const char* MostDrawingThreads = "8";

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Left to itself, SDL falls back to a driver that shows nothing.
const char* DisplayDrivers() {
  if (IsSet("SDL_VIDEODRIVER")) return nullptr;
  if (IsSet("WAYLAND_DISPLAY")) return "wayland,x11";
  if (IsSet("DISPLAY")) return "x11";
  throw std::runtime_error("there is no display to open a window on");
}

}  // namespace

GlWindow::Video::Video(bool isOffscreen) {
#ifdef __GLIBC__
  // Pages and the driver's copies of them come and go by megabytes. Left to itself, glibc raises
  // its threshold for mapping a block on its own after the first is freed, and then keeps the later
  // ones in a heap that it hardly ever gives back. Each is mapped on its own down to a quarter of a
  // megabyte: in the heap, the small blocks taken in the room that a freed copy left kept its pages
  // there, and a race read 2 to 3 MiB more after the screens before it. The driver's blocks for
  // each frame's bins, 64 KiB, stay in the heap, where no frame maps and unmaps them.
  mallopt(M_MMAP_THRESHOLD, LeastMappedBytes);
  // Left to itself, glibc gives each thread that allocates a heap of its own, up to eight for each
  // core: the driver's drawing threads, the local backend's pool and the rest made some fifty, each
  // holding pages resident for a few small blocks. They take little and seldom, so they share one
  // heap beside the main thread's.
  mallopt(M_ARENA_MAX, MostHeaps);
#endif
  // A choice made in the environment stands.
  SDL_setenv("LP_NUM_THREADS", MostDrawingThreads, 0);
  // Only a window has a loop that would hear of a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
  if (const char* drivers = isOffscreen ? "offscreen" : DisplayDrivers()) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("the display cannot be reached");
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

std::unique_ptr<GlWindow> GlWindow::OnDisplay(const char* title, PixelSize size,
                                              bool isFullscreen) {
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  return std::unique_ptr<GlWindow>(new GlWindow(false, title, size, flags));
}

std::unique_ptr<GlWindow> GlWindow::Offscreen() {
  return std::unique_ptr<GlWindow>(new GlWindow(true, "", {1, 1}, SDL_WINDOW_HIDDEN));
}

GlWindow::GlWindow(bool isOffscreen, const char* title, PixelSize size, Uint32 flags)
    : _video(isOffscreen) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, ChannelBits);
  }
  _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                 size.y, flags | SDL_WINDOW_OPENGL));
  if (!_window) Fail("no window can be opened");
  _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) Fail("OpenGL ES 3 is not available");
}

bool GlWindow::RunInPassingContext(const std::function<void()>& work) {
  const std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> passing{
      SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext};
  struct Restore {
    GlWindow& Window;
    ~Restore() { SDL_GL_MakeCurrent(Window._window.get(), Window._context.get()); }
  } restore{*this};
  if (!passing) return false;
  work();
  return true;
}

}  // namespace engine
