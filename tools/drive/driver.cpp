#include "drive/driver.h"

#include <span>

#include "drive/journey.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"

namespace zubo::drive {
namespace {

int64_t FramesIn(double seconds) { return RoundToInt(seconds / Time::Frame.TotalSeconds()); }

}  // namespace

Driver::Driver(Options options)
    : _options(std::move(options)), _listener(std::bind_front(&Driver::OnLogLine, this)) {
  if (_options.DataDir.empty()) _options.DataDir = _temporaryFolder.emplace().Path();
  PrepareEngine();
}

Driver::~Driver() {
  _game.reset();
  ResetEngine();
}

void Driver::Launch() {
  _game.emplace(Game::Options{.DataDir = _options.DataDir, .IsLockstep = true});
  RunFrame();
}

void Driver::Restart(TimeSpan downtime) {
  GetGame().QuitClient();
  _clock.Advance(downtime);
  PrepareEngine();
  GetGame().LaunchClient();
  RunFrame();
}

void Driver::Quit() {
  _game.reset();
  ThrowOnFault();
}

void Driver::RunFrame(TimeSpan length) {
  _clock.Advance(length);
  FrameLoop::RunFrame();
  ThrowOnFault();
}

void Driver::RunSeconds(double seconds) {
  for (int64_t left = FramesIn(seconds); left > 0; --left) RunFrame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (int64_t left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    RunFrame();
  }
  return true;
}

void Driver::Resize(PixelSize size) {
  _options.Size = size;
  Screen::SetWindow(size);
}

bool Driver::FindInLog(std::string_view text) {
  const std::scoped_lock lock(_logMutex);
  while (_searchedLines < _log.size()) {
    if (_log[_searchedLines++].find(text) != std::string::npos) return true;
  }
  return false;
}

std::string Driver::LogTail(size_t lineCount) {
  const std::scoped_lock lock(_logMutex);
  const auto tail = std::span(_log).last(std::min(lineCount, _log.size()));
  return fmt::format("{}", fmt::join(tail, "\n"));
}

void Driver::PrepareEngine() {
  Random::SeedAll(_options.Seed + _launchCount++);
  Screen::SetWindow(_options.Size);
  if (_options.TakesScreenshots) Renderer::UseOffscreen();
}

void Driver::OnLogLine(LogChannel channel, std::string_view line) {
  const std::scoped_lock lock(_logMutex);
  _log.emplace_back(line);
  if (channel == LogChannel::Fault) _faults.emplace_back(line);
}

void Driver::ThrowOnFault() {
  const std::scoped_lock lock(_logMutex);
  if (_faults.empty()) return;
  throw JourneyError(
      fmt::format("fault: {}", fmt::join(std::exchange(_faults, {}), "\n  fault: ")));
}

}  // namespace zubo::drive
