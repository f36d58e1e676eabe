#include "support/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

namespace zubo {

GameProcess::GameProcess(const std::filesystem::path& folder) {
  int ends[2] = {-1, -1};
  if (::pipe2(ends, O_CLOEXEC) != 0) return;
  _id = ::fork();
  if (_id == 0) {
    ::dup2(ends[1], STDOUT_FILENO);
    ::dup2(ends[1], STDERR_FILENO);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::execl(ZUBO_GAME_PROGRAM, "zubo", "--data-dir", folder.c_str(), "--size", "640x360", nullptr);
    ::_exit(127);
  }
  ::close(ends[1]);
  _output = engine::FileDescriptor(ends[0]);
}

GameProcess::~GameProcess() {
  if (_id <= 0) return;
  ::kill(_id, SIGKILL);
  ::waitpid(_id, nullptr, 0);
}

bool GameProcess::WaitForLine(std::string_view text, double seconds) {
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (_printed.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > giveUpAt) return false;
    pollfd waiting{.fd = _output.Get(), .events = POLLIN, .revents = 0};
    if (::poll(&waiting, 1, 50) <= 0) continue;
    char buffer[4096];
    const ssize_t count = ::read(_output.Get(), buffer, sizeof(buffer));
    if (count <= 0) return false;
    _printed.append(buffer, static_cast<size_t>(count));
  }
  return true;
}

}  // namespace zubo
