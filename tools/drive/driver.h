// Runs the whole game and its backend with no display, frame by frame on a virtual clock.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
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
class Driver {
 public:
  struct Options {
    uint64_t Seed = 1;
    // Empty for a temporary folder.
    std::filesystem::path DataDir;
    PixelSize Size = Screen::DefaultSize;
    // Lets the game render to textures, which only a screenshot would show.
    bool TakesScreenshots = false;
  };

  explicit Driver(Options options);
  ~Driver();

  void Launch();
  // Quits the client, lets the time pass and launches it again on the same data.
  void Restart(TimeSpan downtime = {});
  void Quit();
  Game& GetGame() { return _game.value(); }

  void RunFrame(TimeSpan length = Time::Frame);
  void RunSeconds(double seconds);
  // Runs frames until the condition holds. False if it still doesn't after the time given.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);

  ui::Robot& Robot() { return _robot; }
  VirtualClock& GetClock() { return _clock; }
  void Resize(PixelSize size);

  // Texts noted by a journey, by the selector that they were read from, to be compared later.
  std::map<std::string, std::string, std::less<>> RememberedTexts;

  // Whether a line with this text has been logged since the one that the last search found.
  bool FindInLog(std::string_view text);
  std::string LogTail(size_t lineCount);

 private:
  void PrepareEngine();
  void OnLogLine(LogChannel channel, std::string_view line);
  void ThrowOnFault();

  Options _options;
  uint64_t _launchCount = 0;
  std::optional<TempFolder> _temporaryFolder;
  VirtualClock _clock;
  ui::Robot _robot{[this] { RunFrame(); }};

  std::mutex _logMutex;
  std::vector<std::string> _log;
  size_t _searchedLines = 0;
  std::vector<std::string> _faults;
  LogListener _listener;

  std::optional<Game> _game;
};

}  // namespace zubo::drive
