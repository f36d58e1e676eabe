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
#include <vector>

namespace zubo::bench {
namespace {

using Moment = std::chrono::steady_clock::time_point;

constexpr auto Patience = std::chrono::seconds(60);
constexpr auto IdleWatch = std::chrono::seconds(3);
// A new player's first stage opens over the menu. Its pictures are timed from a second and a half
// after its first, for seven seconds, and its peak is read then, as the harness that sets the game
// beside others times a level's from the moment that it sees it.
constexpr double StageSampleFrom = 1.5;
constexpr double StageSampleSeconds = 7;
constexpr auto FirstStageWatch =
    std::chrono::duration<double>(StageSampleFrom + StageSampleSeconds + 0.25);
constexpr std::string_view PresentLogName = "libzubo-present-log.so";
// The menu's peak is read this long after the first picture that draws it, by which its pages are
// all made, as the side-by-side harness reads it.
constexpr auto MenuPeakDelay = std::chrono::seconds(1);
constexpr std::string_view FirstFrameLine = "First frame shown";
// The first picture that draws the menu, under the crossfade that brings it in.
constexpr std::string_view MenuDrawnLine = "Main menu drawn";
// Once the menu has opened, the crossfade done.
constexpr std::string_view MenuLine = "Main menu shown";
// The first picture that draws a level.
constexpr std::string_view LevelLine = "First level drawn";

[[noreturn]] void ThrowSystemError(const char* call) {
  throw std::system_error(errno, std::generic_category(), call);
}

double SecondsBetween(Moment from, Moment to) {
  return std::chrono::duration<double>(to - from).count();
}

// On the clock that the present log reads, which the steady clock is.
double SecondsOf(Moment moment) {
  return std::chrono::duration<double>(moment.time_since_epoch()).count();
}

struct Presented {
  double Seconds = 0;
  double CpuSeconds = 0;
};

std::vector<Presented> ReadPresentLog(const std::filesystem::path& presentLog) {
  std::vector<Presented> pictures;
  std::FILE* file = std::fopen(presentLog.c_str(), "r");
  if (!file) return pictures;
  Presented picture;
  while (std::fscanf(file, "%lf %lf", &picture.Seconds, &picture.CpuSeconds) == 2) {
    pictures.push_back(picture);
  }
  std::fclose(file);
  return pictures;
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

// How the game is launched, and what is loaded into it to log its pictures.
struct Launching {
  std::filesystem::path Game;
  std::filesystem::path DataDir;
  std::optional<std::filesystem::path> PresentLog;
  std::filesystem::path Logger;
  // Whether the logger moves the pointer now and then, as somebody idle in a stage does.
  bool Nudges = false;
};

pid_t Launch(const Launching& launching, int output) {
  const std::string program = launching.Game.string();
  const std::string data = launching.DataDir.string();
  const pid_t child = fork();
  if (child < 0) ThrowSystemError("fork");
  if (child > 0) return child;
  dup2(output, STDERR_FILENO);
  // In a window where there is a display: drawing without one gives the same pictures, but the
  // driver then holds some 60 MiB more, which is not what a player's game holds.
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (launching.PresentLog) {
    const char* preloaded = std::getenv("LD_PRELOAD");
    const std::string preload = preloaded && *preloaded
                                    ? fmt::format("{}:{}", launching.Logger.string(), preloaded)
                                    : launching.Logger.string();
    setenv("LD_PRELOAD", preload.c_str(), 1);
    setenv("ZUBO_PRESENT_LOG", launching.PresentLog->c_str(), 1);
    if (launching.Nudges) setenv("ZUBO_PRESENT_NUDGE", "1", 1);
  }
  execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), "--size", "1280x720",
        static_cast<char*>(nullptr));
  _exit(127);
}

// Reads the game's log until the menu has opened and been watched, or until the game ends.
class LogWatch {
 public:
  LogWatch(int input, Moment launch) : _input(input), _launch(launch) {}

  // When the first stage was first drawn, if it was.
  std::optional<Moment> LevelDrawn() const { return _level; }

  void Follow(pid_t child, bool isNewPlayer, StartupFigures& figures) {
    std::optional<Moment> firstFrame;
    std::optional<Moment> drawn;
    std::optional<Moment> menu;
    double menuCpu = 0;
    const auto isWatched = [&](Moment now) {
      if (isNewPlayer) return _level && now - *_level >= FirstStageWatch;
      return menu && now - *menu >= IdleWatch;
    };
    for (Moment now = std::chrono::steady_clock::now(); !isWatched(now);
         now = std::chrono::steady_clock::now()) {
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
      if (!_level && line->find(LevelLine) != std::string::npos) _level = seen;
    }
    if (!firstFrame) throw std::runtime_error("the game showed no frame");
    if (waitpid(child, nullptr, WNOHANG) != 0) throw std::runtime_error("the game ended early");
    if (isNewPlayer && !isWatched(std::chrono::steady_clock::now())) {
      throw std::runtime_error("the first stage was not shown");
    }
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
  std::optional<Moment> _level;
};

}  // namespace

std::optional<std::filesystem::path> PresentLogBeside(const std::filesystem::path& program) {
  std::filesystem::path logger = program.parent_path() / PresentLogName;
  if (!std::filesystem::exists(logger)) return std::nullopt;
  return logger;
}

std::optional<PresentedFigures> PresentedBetween(const std::filesystem::path& presentLog,
                                                 double from, double seconds) {
  std::vector<Presented> pictures = ReadPresentLog(presentLog);
  std::erase_if(pictures, [&](const Presented& picture) {
    return picture.Seconds < from || picture.Seconds > from + seconds;
  });
  if (pictures.size() < 3) return std::nullopt;
  std::vector<double> intervals;
  for (size_t i = 1; i < pictures.size(); ++i) {
    intervals.push_back((pictures[i].Seconds - pictures[i - 1].Seconds) * 1e3);
  }
  std::ranges::sort(intervals);
  const size_t count = intervals.size();
  PresentedFigures figures;
  figures.Fps = static_cast<double>(count) / (pictures.back().Seconds - pictures.front().Seconds);
  figures.P50Ms =
      count % 2 == 1 ? intervals[count / 2] : (intervals[count / 2 - 1] + intervals[count / 2]) / 2;
  figures.P99Ms =
      intervals[std::min(count - 1, static_cast<size_t>(static_cast<double>(count) * 0.99))];
  figures.CpuMs =
      (pictures.back().CpuSeconds - pictures.front().CpuSeconds) * 1e3 / static_cast<double>(count);
  return figures;
}

StartupFigures TimeStartup(const std::filesystem::path& game, const std::filesystem::path& dataDir,
                           bool isNewPlayer, const std::filesystem::path& presentLog) {
  Launching launching{.Game = game, .DataDir = dataDir, .Nudges = isNewPlayer};
  if (!presentLog.empty()) {
    const auto logger = PresentLogBeside(std::filesystem::read_symlink("/proc/self/exe"));
    if (!logger) {
      throw std::runtime_error(fmt::format("{} is not beside the bench", PresentLogName));
    }
    launching.Logger = *logger;
    launching.PresentLog = presentLog;
  }
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) ThrowSystemError("pipe");
  const Moment launch = std::chrono::steady_clock::now();
  const pid_t child = Launch(launching, pipeEnds[1]);
  close(pipeEnds[1]);
  StartupFigures figures;
  try {
    LogWatch watch(pipeEnds[0], launch);
    watch.Follow(child, isNewPlayer, figures);
    if (launching.PresentLog) {
      const std::vector<Presented> pictures = ReadPresentLog(presentLog);
      if (pictures.empty()) throw std::runtime_error("the game's pictures were not logged");
      figures.FirstFrameSeconds = pictures.front().Seconds - SecondsOf(launch);
      if (isNewPlayer) {
        figures.Stage = PresentedBetween(
            presentLog, SecondsOf(*watch.LevelDrawn()) + StageSampleFrom, StageSampleSeconds);
        if (!figures.Stage) throw std::runtime_error("the first stage's pictures were not logged");
      }
    }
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
