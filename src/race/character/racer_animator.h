// The graph that turns a racer's state into the animations of its skeleton.
#pragma once

#include <string_view>

#include "engine/animation/state_graph.h"
#include "foundation/prelude.h"

namespace zubo::RacerAnimator {

// Both take the value of a CharacterState, and their states are named after it.
inline constexpr std::string_view State = "State";
inline constexpr std::string_view SpellState = "SpellState";

inline constexpr int BodyLayer = 0;
inline constexpr int SpellLayer = 1;

// For a state machine on the object of the racer's SkeletonAnimation.
StateGraph MakeGraph();

}  // namespace zubo::RacerAnimator
