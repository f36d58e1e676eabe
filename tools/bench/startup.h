// Times the real game from its launch, as a player would see it start.
#pragma once

#include <filesystem>
#include <optional>

namespace zubo::bench {

// The pictures that the game presented over a while, as a harness outside it times them.
struct PresentedFigures {
  double Fps = 0;
  // Of the intervals between one picture and the next.
  double P50Ms = 0;
  double P99Ms = 0;
  // The whole process's, all of its threads, for each picture.
  double CpuMs = 0;
};

struct StartupFigures {
  // Launch to the first frame shown, and to the first that draws the main menu.
  double FirstFrameSeconds = 0;
  std::optional<double> MenuSeconds;
  // What the game held a second after it drew the menu.
  std::optional<double> MenuPeakResidentMib;
  // Of one processor, while the game waits in the menu.
  double MenuCpuPercent = 0;
  // The most the game held in memory up to its end, the driver's code and copies included.
  double PeakResidentMib = 0;
  // For a new player, the first stage at the spawn, the pointer moving by a pixel now and then.
  std::optional<PresentedFigures> Stage;
};

// Launches `game` on `dataDir`, in a window when there is a display, and quits it once the
// menu has been watched for a while, or for a new player some seconds into the first stage, which
// opens over the menu. With `presentLog`, the file that the presented pictures are logged in,
// the game is given the library that logs them (`PresentLogBeside`), and the figures of its first
// frame and of the stage's pictures come from that log. Throws if it shows no frame.
StartupFigures TimeStartup(const std::filesystem::path& game, const std::filesystem::path& dataDir,
                           bool isNewPlayer, const std::filesystem::path& presentLog = {});

// The library beside `program` that logs the pictures that a game presents, if it is there.
std::optional<std::filesystem::path> PresentLogBeside(const std::filesystem::path& program);

// Of the pictures logged in `presentLog`, those presented from `from` for `seconds`.
std::optional<PresentedFigures> PresentedBetween(const std::filesystem::path& presentLog,
                                                 double from, double seconds);

}  // namespace zubo::bench
