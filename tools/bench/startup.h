// Times the real game from its launch, as a player would see it start.
#pragma once

#include <filesystem>
#include <optional>

namespace zubo::bench {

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
};

// Launches `game` on `dataDir`, in a window when there is a display, and quits it once the
// menu has been watched for a while, or for a new player some seconds into the first stage, which
// opens over the menu. Throws if it shows no frame.
StartupFigures TimeStartup(const std::filesystem::path& game, const std::filesystem::path& dataDir,
                           bool isNewPlayer);

}  // namespace zubo::bench
