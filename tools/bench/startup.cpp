#include "bench/startup.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zubo::bench {
namespace {

using Moment = std::chrono::steady_clock::time_point;

constexpr auto Patience = std::chrono::seconds(60);
constexpr auto IdleWatch = std::chrono::seconds(3);
// A new player's first stage opens about two seconds after the menu that it covers, and has
// loaded all that it draws at the spawn well before this.
constexpr auto FirstStageWatch = std::chrono::seconds(8);
// The menu's peak is read this long after the first picture that draws it, by which its pages are
// all made, as the side-by-side harness reads it.
constexpr auto MenuPeakDelay = std::chrono::seconds(1);
constexpr std::string_view FirstFrameLine = "First frame shown";
// The first picture that draws the menu, under the crossfade that brings it in.
constexpr std::string_view MenuDrawnLine = "Main menu drawn";
// Once the menu has opened, the crossfade done.
constexpr std::string_view MenuLine = "Main menu shown";

[[noreturn]] void ThrowSystemError(const char* call) {
  throw std::system_error(errno, std::generic_category(), call);
}

double SecondsBetween(Moment from, Moment to) {
  return std::chrono::duration<double>(to - from).count();
}

double CpuSecondsOf(pid_t child) {
  std::FILE* file = std::fopen(fmt::format("/proc/{}/stat", child).c_str(), "r");
  if (!file) return 0;
  char text[1024] = {};
  const size_t length = std::fread(text, 1, sizeof(text) - 1, file);
  std::fclose(file);
  // The fields after the name, which is in brackets and may hold blanks.
  const std::string_view stat(text, length);
  const size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string_view::npos) return 0;
  unsigned long user = 0;
  unsigned long system = 0;
  const std::string rest(stat.substr(nameEnd + 2));
  if (std::sscanf(rest.c_str(), "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user,
                  &system) != 2) {
    return 0;
  }
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakResidentMibOf(pid_t child) {
  std::FILE* file = std::fopen(fmt::format("/proc/{}/status", child).c_str(), "r");
  if (!file) return 0;
  char line[256];
  long kib = 0;
  while (std::fgets(line, sizeof(line), file)) {
    if (std::sscanf(line, "VmHWM: %ld", &kib) == 1) break;
  }
  std::fclose(file);
  return static_cast<double>(kib) / 1024;
}

pid_t Launch(const std::filesystem::path& game, const std::filesystem::path& dataDir, int output) {
  const std::string program = game.string();
  const std::string data = dataDir.string();
  const pid_t child = fork();
  if (child < 0) ThrowSystemError("fork");
  if (child > 0) return child;
  dup2(output, STDERR_FILENO);
  // In a window where there is a display: drawing without one gives the same pictures, but the
  // driver then holds some 60 MiB more, which is not what a player's game holds.
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), "--size", "1280x720",
        static_cast<char*>(nullptr));
  _exit(127);
}

// Reads the game's log until the menu has opened and been watched, or until the game ends.
class LogWatch {
 public:
  LogWatch(int input, Moment launch) : _input(input), _launch(launch) {}

  void Follow(pid_t child, bool isNewPlayer, StartupFigures& figures) {
    std::optional<Moment> firstFrame;
    std::optional<Moment> drawn;
    std::optional<Moment> menu;
    double menuCpu = 0;
    const auto watch = isNewPlayer ? FirstStageWatch : IdleWatch;
    while (!menu || std::chrono::steady_clock::now() - *menu < watch) {
      const Moment now = std::chrono::steady_clock::now();
      if (now - _launch > Patience) break;
      if (drawn && !figures.MenuPeakResidentMib && now - *drawn >= MenuPeakDelay) {
        figures.MenuPeakResidentMib = PeakResidentMibOf(child);
      }
      pollfd waiting{.fd = _input, .events = POLLIN, .revents = 0};
      if (poll(&waiting, 1, 50) <= 0) continue;
      const std::optional<std::string> line = NextLine();
      if (!line) break;
      const Moment seen = std::chrono::steady_clock::now();
      if (!firstFrame && line->find(FirstFrameLine) != std::string::npos) firstFrame = seen;
      if (!drawn && line->find(MenuDrawnLine) != std::string::npos) drawn = seen;
      if (!menu && line->find(MenuLine) != std::string::npos) {
        menu = seen;
        menuCpu = CpuSecondsOf(child);
      }
    }
    if (!firstFrame) throw std::runtime_error("the game showed no frame");
    figures.FirstFrameSeconds = SecondsBetween(_launch, *firstFrame);
    figures.PeakResidentMib = PeakResidentMibOf(child);
    if (drawn) figures.MenuSeconds = SecondsBetween(_launch, *drawn);
    if (!menu) return;
    const double watched = SecondsBetween(*menu, std::chrono::steady_clock::now());
    figures.MenuCpuPercent = 100 * (CpuSecondsOf(child) - menuCpu) / watched;
  }

 private:
  std::optional<std::string> NextLine() {
    for (;;) {
      if (const size_t end = _buffer.find('\n'); end != std::string::npos) {
        std::string line = _buffer.substr(0, end);
        _buffer.erase(0, end + 1);
        return line;
      }
      char chunk[4096];
      const ssize_t length = read(_input, chunk, sizeof(chunk));
      if (length <= 0) return std::nullopt;
      _buffer.append(chunk, static_cast<size_t>(length));
    }
  }

  int _input;
  Moment _launch;
  std::string _buffer;
};

}  // namespace

StartupFigures TimeStartup(const std::filesystem::path& game, const std::filesystem::path& dataDir,
                           bool isNewPlayer) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) ThrowSystemError("pipe");
  const Moment launch = std::chrono::steady_clock::now();
  const pid_t child = Launch(game, dataDir, pipeEnds[1]);
  close(pipeEnds[1]);
  StartupFigures figures;
  try {
    LogWatch(pipeEnds[0], launch).Follow(child, isNewPlayer, figures);
  } catch (...) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(pipeEnds[0]);
    throw;
  }
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipeEnds[0]);
  return figures;
}

}  // namespace zubo::bench
