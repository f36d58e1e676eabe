// Times the real game from its launch, as a player would see it start.
#pragma once

#include <filesystem>
#include <optional>

namespace zubo::bench {

struct StartupFigures {
  // Launch to the first frame shown, and to the main menu having opened.
  double FirstFrameSeconds = 0;
  std::optional<double> MenuSeconds;
  // Of one processor, while the game waits in the menu.
  double MenuCpuPercent = 0;
};

// Launches `game` on `dataDir`, with no display, and quits it after the first frame, or once the
// menu has been watched for a while. Throws if it shows no frame.
StartupFigures TimeStartup(const std::filesystem::path& game, const std::filesystem::path& dataDir,
                           bool waitsForMenu);

}  // namespace zubo::bench
