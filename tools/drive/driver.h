// Runs the whole game and its backend with no display, frame by frame on a virtual clock.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/render/screen.h"
#include "engine/storage/temp_folder.h"
#include "engine/ui/automation/robot.h"
#include "foundation/prelude.h"

namespace zubo::drive {

// The same seed gives the same run. Whatever runs frames throws once a fault has been reported.
//
// Against a backend of its own the clock runs as fast as the frames can be made. Against another
// one, whose waits are real time, a frame waits until its time has come, so that the game's clock
// keeps pace with the backend's; a machine that is too slow for that holds the game's clock back.
class Driver {
 public:
  struct Options {
    uint64_t Seed = 1;
    // Empty for a temporary folder.
    std::filesystem::path DataDir;
    PixelSize Size = Screen::DefaultSize;
    // Lets the game render to textures, which only a screenshot would show.
    bool TakesScreenshots = false;
    // Set before the first frame, since the first account is made in it.
    bool TeachesNewPlayers = true;
    // Another backend's helper server, and a certificate to trust for it. Empty for its own.
    std::string ServerUrl;
    std::filesystem::path CertificateFile;
    // Shared with other drives, which signal each other through files in it.
    std::filesystem::path SignalFolder;
    // The game starts with the developer console, as for testers.
    bool IsDeveloper = false;
  };

  explicit Driver(Options options);
  ~Driver();

  void Launch();
  // Quits the client, lets the time pass and launches it again on the same data. Against another
  // backend that time passes for real.
  void Restart(TimeSpan downtime = {});
  // Quits the client and launches it as another device on the same backend: a data folder of its
  // own under the journey's, which "first" names. The backend keeps the data folder it began with.
  void SwitchDevice(const std::string& name);
  void Quit();
  Game& GetGame() { return _game.value(); }

  void RunFrame(TimeSpan length = Time::Frame);
  void RunSeconds(double seconds);
  // Runs frames until the condition holds. False if it still doesn't after the time given.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);

  ui::Robot& Robot() { return _robot; }
  VirtualClock& GetClock() { return _clock; }
  bool KeepsRealTime() const { return !_options.ServerUrl.empty(); }
  const std::filesystem::path& SignalFolder() const { return _options.SignalFolder; }
  void Resize(PixelSize size);

  // What a journey keeps an eye on while it plays on. It looks after every frame.
  class Watch {
   public:
    virtual ~Watch() = default;
    virtual void AfterFrame() = 0;
  };
  std::map<std::string, std::unique_ptr<Watch>, std::less<>> Watches;

  // Texts noted by a journey, by the selector that they were read from, to be compared later.
  std::map<std::string, std::string, std::less<>> RememberedTexts;

  // Whether a line with this text has been logged since the one that the last search found.
  bool FindInLog(std::string_view text);
  std::string LogTail(size_t lineCount);

 private:
  void PrepareEngine();
  // Waits until real time has caught up with the frames' time.
  void KeepPace(TimeSpan length);
  void OnLogLine(LogChannel channel, std::string_view line);
  void ThrowOnFault();

  Options _options;
  uint64_t _launchCount = 0;
  std::optional<TempFolder> _temporaryFolder;
  VirtualClock _clock;
  // When the frames made so far are due in real time.
  std::chrono::steady_clock::time_point _paceDue = std::chrono::steady_clock::now();
  ui::Robot _robot{[this] { RunFrame(); }};

  std::mutex _logMutex;
  std::vector<std::string> _log;
  size_t _searchedLines = 0;
  std::vector<std::string> _faults;
  LogListener _listener;

  std::optional<Game> _game;
};

}  // namespace zubo::drive
