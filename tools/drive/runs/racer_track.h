// The drawn path of a racer that another client drives, frame by frame, and what spoils it.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace zubo::drive {

class RacerTrack {
 public:
  struct Sample {
    Vec2 Position;
    // Where it goes back to after a death.
    Vec2 Start;
    // Its newest snapshot has it under way.
    bool IsUnderWay = false;
  };

  // How far a drawn racer may move from one frame to the next: faster than any racer flies.
  static constexpr float MostJump = 1.2f;
  // A snapshot lost on the way must not stop it for longer than this.
  static constexpr int MostFramesStuck = 6;
  // A racer that dies is put back at the start, which is no jump.
  static constexpr float StartRadius = 1;

  // A gap, when the racer was not to be seen or did not race, breaks the path.
  void Add(std::optional<Sample> sample);
  // The straight distance between the farthest points of the path.
  float Reach() const { return _maxX - _minX; }
  size_t FrameCount() const { return _frameCount; }
  // The first fault of the path, or nothing.
  std::optional<std::string> Fault() const { return _fault; }
  // Figures for the log.
  std::string Summary() const;

 private:
  std::optional<Sample> _last;
  size_t _frameCount = 0;
  float _minX = std::numeric_limits<float>::max();
  float _maxX = std::numeric_limits<float>::lowest();
  float _longestJump = 0;
  // The last move, from one frame to the next, while the path is unbroken.
  std::optional<Vec2> _lastMove;
  float _longestKink = 0;
  int _framesStuck = 0;
  int _mostFramesStuck = 0;
  std::optional<std::string> _fault;
};

}  // namespace zubo::drive
