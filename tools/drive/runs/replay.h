// Plays a recorded finger into the race at a chosen frame rate, and fingerprints each step.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace zubo::drive {

// What the finger does, and after how many physics steps from the start of the replay. A place
// is in shares of the screen.
struct InputTrack {
  enum class Move { Press, Drag, Release };
  struct Event {
    int Step = 0;
    Move Kind = Move::Press;
    Vec2 Place{};
  };

  // Lines of "press STEP X Y", "drag STEP X Y" or "release STEP", in the order of their steps.
  static InputTrack Parse(std::string_view text);

  std::vector<Event> Events;
};

// Waits, a frame at the cap at a time, until the local racer may start, and lets it settle a step
// at a time. From that step on it runs frames of 1/`framesPerSecond` s for `steps` steps, and gives
// `HashSimulation` after each. An event is told to the game between the two frames that lie
// either side of the end of its step; it throws for one that would fall inside a frame.
std::vector<uint64_t> Replay(Driver& driver, const InputTrack& track, int framesPerSecond,
                             int steps);

}  // namespace zubo::drive
