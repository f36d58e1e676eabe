// Plays campaign stages and online races in turn on one launch, and counts what they leave behind.
#pragma once

#include <cstddef>

namespace zubo::bench {

struct SoakCounts {
  size_t Objects = 0;
  size_t Subscriptions = 0;
  double ResidentMib = 0;
};

struct SoakFigures {
  // In the main menu, once a stage and a race have each been played, and after the last round.
  SoakCounts First;
  SoakCounts Last;
};

// `rounds` stages and races, one after the other, from the stage given on; after the last stage
// the campaign goes on from that one again. Throws if a round cannot be finished.
SoakFigures Soak(int firstStage, int rounds);

}  // namespace zubo::bench
