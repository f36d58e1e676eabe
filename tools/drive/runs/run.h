// A way through a level: when the finger goes down and comes up. It is kept beside the level's
// file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "race/level_file/level_id.h"

namespace zubo::drive {

// A run is played with one physics step in every frame, so that it cannot matter how the two fall
// against each other. Its times count those steps.
struct Run {
  // The finger changes at most every 100 ms.
  static constexpr int LeastStepsBetweenMoves = 5;
  // The period of every hazard in a stage divides this, so a run fits again after it.
  static constexpr TimeSpan HazardCycle = std::chrono::seconds(12);

  struct Move {
    // Since the first press.
    int Step = 0;
    // Where the racer is then.
    Vec2 Position{};
  };

  static std::filesystem::path FileOf(LevelId level);
  // Both throw for what is missing or no run.
  static Run Load(LevelId level);
  static Run Parse(std::string_view text);
  std::string ToText() const;

  // How long the level has been shown at the first press. Zero where nothing in it keeps time.
  int StartStep = 0;
  // A press, a release, a press and so on.
  std::vector<Move> Moves;
};

}  // namespace zubo::drive
