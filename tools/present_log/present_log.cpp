// Loaded into the game ahead of its libraries (LD_PRELOAD) by zubo-bench, to see each picture that
// the game presents, as a harness outside it sees them. Each swap of the window appends a line of
// "<monotonic seconds> <the process's CPU seconds>" to the file that ZUBO_PRESENT_LOG names.
//
// With ZUBO_PRESENT_NUDGE set, it also has the pointer move by one pixel and back every quarter of
// a second, with no button, as somebody idle at the spawn does: the game draws at its full rate
// only while somebody is there, and the racer stays where it stands.
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr double NudgeSeconds = 0.25;

double SecondsOf(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

using Swap = void (*)(SDL_Window*);

struct Log {
  Swap Real = nullptr;
  std::FILE* File = nullptr;
  bool Nudges = false;
  double LastNudge = 0;
  int Step = 1;

  Log() {
    Real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    if (const char* path = std::getenv("ZUBO_PRESENT_LOG")) File = std::fopen(path, "w");
    Nudges = std::getenv("ZUBO_PRESENT_NUDGE") != nullptr;
  }

  void Nudge(SDL_Window* window, double now) {
    if (!Nudges || now - LastNudge < NudgeSeconds) return;
    LastNudge = now;
    int x = 0;
    int y = 0;
    SDL_GetWindowSize(window, &x, &y);
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(window);
    event.motion.x = x * 15 / 16 + (Step > 0 ? 1 : 0);
    event.motion.y = y * 5 / 9;
    event.motion.xrel = Step;
    Step = -Step;
    SDL_PushEvent(&event);
  }
};

Log& TheLog() {
  static Log log;
  return log;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(SDL_Window* window) {
  Log& log = TheLog();
  if (log.Real) log.Real(window);
  const double now = SecondsOf(CLOCK_MONOTONIC);
  if (log.File) {
    std::fprintf(log.File, "%.6f %.6f\n", now, SecondsOf(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(log.File);
  }
  log.Nudge(window, now);
}
