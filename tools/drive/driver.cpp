/*
 * Plays the game one frame at a time and turns faults from its log into errors for the journey.
 * RunFrame is the centre: it moves the clock, runs the frame, lets the watches look, keeps pace
 * with real time if need be and then throws for any fault. The launches, RunSeconds and RunUntil
 * all go through it. Log lines arrive through the listener, and a mutex guards the lists that they
 * share with the searches and the fault check.
 */
#include "drive/driver.h"

#include <span>
#include <thread>

#include "backend/local_backend.h"
#include "drive/journey.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/storage/data_folder.h"

namespace zubo::drive {
namespace {

// A frame that ends later than this after its time has lost the difference for good.
constexpr auto MostLag = std::chrono::milliseconds(250);

int64_t FramesIn(double seconds) { return RoundToInt(seconds / Time::Frame.TotalSeconds()); }

std::chrono::steady_clock::duration RealLength(TimeSpan span) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      TimeSpan::Duration(span.Ticks()));
}

}  // namespace

Driver::Driver(Options options)
    : _options(std::move(options)), _listener(std::bind_front(&Driver::OnLogLine, this)) {
  if (_options.DataDir.empty()) _options.DataDir = _temporaryFolder.emplace().Path();
  // The other backend dates what it sends by the real calendar.
  if (KeepsRealTime()) {
    _clock.SetUtc(DateTime::UnixEpoch() + std::chrono::system_clock::now().time_since_epoch());
  }
  PrepareEngine();
}

Driver::~Driver() {
  // The game goes first, while the engine it runs on is still set up.
  _game.reset();
  ResetEngine();
}

void Driver::Launch() {
  _game.emplace(Game::Options{
      .DataDir = _options.DataDir,
      .ServerUrl = _options.ServerUrl,
      .CertificateFile = _options.CertificateFile,
      .IsLockstep = true,
      .IsDeveloper = _options.IsDeveloper,
  });
  if (backend::LocalBackend* backend = _game->Backend()) {
    backend->Settings().TeachesNewPlayers = _options.TeachesNewPlayers;
  }
  // Starts the pace afresh, so that the time spent on launching doesn't count as lag.
  _paceDue = std::chrono::steady_clock::now();
  RunFrame();
}

void Driver::Restart(TimeSpan downtime) {
  GetGame().QuitClient();
  _clock.Advance(downtime);
  if (KeepsRealTime()) {
    std::this_thread::sleep_for(RealLength(downtime));
    _paceDue = std::chrono::steady_clock::now();
  }
  PrepareEngine();
  GetGame().LaunchClient();
  RunFrame();
}

void Driver::SwitchDevice(const std::string& name) {
  GetGame().QuitClient();
  // The folder may change only between quitting one client and launching the next, which then
  // starts on the data of its own device.
  DataFolder::SetPath(name == "first" ? _options.DataDir : _options.DataDir / "devices" / name);
  PrepareEngine();
  GetGame().LaunchClient();
  RunFrame();
}

void Driver::Quit() {
  _game.reset();
  // Reports faults logged while the game was shutting down, after the last frame.
  ThrowOnFault();
}

void Driver::RunFrame(TimeSpan length) {
  _clock.Advance(length);
  FrameLoop::RunFrame();
  for (const auto& [name, watch] : Watches) watch->AfterFrame();
  KeepPace(length);
  ThrowOnFault();
}

void Driver::RunSeconds(double seconds) {
  for (int64_t left = FramesIn(seconds); left > 0; --left) RunFrame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last: with 2 frames allowed
  // it is tested 3 times. With 0 seconds it is tested once and no frame runs.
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
    // Moves on past each line read, including the one found, so the next search starts behind it.
    // A search that fails has used up the whole log so far.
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
  // Each launch gets another seed, yet the same one in every run: with seed 1 the first launch
  // uses 1 and the first restart 2.
  Random::SeedAll(_options.Seed + _launchCount++);
  Screen::SetWindow(_options.Size);
  if (_options.TakesScreenshots) Renderer::UseOffscreen();
}

void Driver::KeepPace(TimeSpan length) {
  if (!KeepsRealTime()) return;
  _paceDue += RealLength(length);
  const auto now = std::chrono::steady_clock::now();
  if (_paceDue > now) {
    std::this_thread::sleep_until(_paceDue);
  } else if (now - _paceDue > MostLag) {
    // At 100 ms behind, the due time stays and the next frames run without waiting until they have
    // caught up. At 300 ms it is moved to now, and the delay is never made up.
    _paceDue = now;
  }
}

void Driver::OnLogLine(LogChannel channel, std::string_view line) {
  const std::scoped_lock lock(_logMutex);
  _log.emplace_back(line);
  if (channel == LogChannel::Fault) _faults.emplace_back(line);
}

void Driver::ThrowOnFault() {
  const std::scoped_lock lock(_logMutex);
  if (_faults.empty()) return;
  // The exchange empties the list, so a fault is thrown only once.
  throw JourneyError(
      fmt::format("fault: {}", fmt::join(std::exchange(_faults, {}), "\n  fault: ")));
}

}  // namespace zubo::drive
