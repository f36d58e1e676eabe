// Predictions of where a bot's body goes: a free fall, or a swing about the rope's anchor.
#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace zubo::ZuBoAI {

// The three lists are made together. The first `BodyPositions.size()` time stamps are also those
// of the body positions.
struct PredictedPath {
  // A closed band around the path: one side in time order, then the other side backwards.
  std::vector<Vec2> Outline;
  std::vector<Vec2> BodyPositions;
  // Seconds from now, one for each outline point.
  std::vector<float> TimeStamps;
};

class SweepHelpers {
 public:
  // Under the world's gravity, with the physics step. The band is `sweepThickness` to either side.
  static void CalculateFall(Vec2 initialVelocity, Vec2 startPosition, int segmentCount,
                            float sweepThickness, PredictedPath& path);
  // Turning counter-clockwise about `origin` over `sweepAngle` degrees at `linearSpeed`.
  static void CalculateArc(int segmentCount, PredictedPath& path, float linearSpeed,
                           Vec2 startPosition, Vec2 origin, float sweepAngle, float sweepThickness);
  // How far along the path x lies, from 0 to 1. Every pair of points counts 1, and a pair ahead
  // of x adds a fraction that is negative when x lies before it; the sum is divided by the number
  // of points, so a path never quite reaches 1.
  static float CalculateTOnArc(const std::vector<Vec2>& arc, float xCoord);
  // Degrees from straight down, positive when the vector points right of it; 0 for a vector too
  // short to have a direction.
  static float SignedAngleFromDown(Vec2 vector);
};

}  // namespace zubo::ZuBoAI
