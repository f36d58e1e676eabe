// Whether a stage can be finished without looking at it: the finger held for one fixed time and
// lifted for another, over and over, from a fixed moment on.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "race/level_file/level_definition.h"

namespace zubo::levels {

// In physics steps.
struct Rhythm {
  int WaitSteps = 0;
  int HoldSteps = 0;
  int ReleaseSteps = 0;
};

// The holds and let-goes from 0.1 s to 2 s and to 1.5 s, a tenth of a second apart, each begun at
// once and half a second later: what a player who does not look at the level might tap.
std::vector<Rhythm> RhythmGrid();

// Whether the racer, pressing to this rhythm, reaches the finish alive within `seconds` of the
// level's start.
bool FinishesTo(const LevelDefinition& level, const Rhythm& rhythm, float seconds);

// The rhythms of the grid that finish the level within its time limit.
std::vector<Rhythm> FinishingRhythms(const LevelDefinition& level);

// From River 5 on no stage may fall to one: the first four teach the swing, and a steady beat
// may carry a player through them.
bool MustResistRhythms(LevelId id);

// Prints each stage among `ids` that a rhythm finishes, with the first such rhythm and how many
// there are. True when none of those that must resist falls to one.
bool CheckRhythms(std::span<const LevelId> ids, int jobs);

}  // namespace zubo::levels
