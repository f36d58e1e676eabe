/*
 * Computes a body's coming positions, with a band around them and the time of each point, and
 * measures places and angles for such paths. CalculateFall and CalculateArc replace the contents
 * of the caller's PredictedPath, so one object can serve many predictions. Nothing is kept here
 * between calls.
 */
#include "bots/helpers/sweep_helpers.h"

#include "engine/physics/physics.h"

namespace zubo::ZuBoAI {
namespace {

constexpr float LeastRadius = 1e-5f;
constexpr float LeastLengthProduct = 1e-15f;

}  // namespace

void SweepHelpers::CalculateFall(Vec2 initialVelocity, Vec2 startPosition, int segmentCount,
                                 float sweepThickness, PredictedPath& path) {
  const size_t count = static_cast<size_t>(std::max(segmentCount, 0));
  const float dt = Time::StepSeconds;
  const Vec2 g = Physics::Gravity();
  path.Outline.assign(2 * count, {});
  path.BodyPositions.clear();
  path.BodyPositions.reserve(count);
  path.TimeStamps.assign(2 * count, 0);
  Vec2 position = startPosition;
  Vec2 velocity = initialVelocity;
  const Vec2 side{sweepThickness, 0};
  // Inserting at i and i + 1 in turn leaves the left side in time order, then the right backwards.
  for (size_t i = 0; i < count; ++i) {
    // The step is exact for constant gravity because it uses the velocity from the step's start.
    // Updating the velocity first would add an extra g * dt * dt to each step.
    position += velocity * dt + 0.5f * g * dt * dt;
    path.BodyPositions.push_back(position);
    const float time = static_cast<float>(i + 1) * dt;
    path.Outline[i] = position - side;
    // With a count of 3, the left side fills places 0, 1, 2 and the right side fills 5, 4, 3.
    path.Outline[2 * count - 1 - i] = position + side;
    path.TimeStamps[i] = time;
    path.TimeStamps[2 * count - 1 - i] = time;
    velocity += g * dt;
  }
}

void SweepHelpers::CalculateArc(int segmentCount, PredictedPath& path, float linearSpeed,
                                Vec2 startPosition, Vec2 origin, float sweepAngle,
                                float sweepThickness) {
  const int count = std::max(segmentCount, 0);
  const float radius = Length(startPosition - origin);
  // A start on the anchor itself has no direction, so a zero vector stands in for the division by
  // a tiny radius.
  const Vec2 unit = radius > LeastRadius ? (startPosition - origin) / radius : Vec2{};
  const float segmentLength =
      count > 0 ? sweepAngle / static_cast<float>(count) / 360 * 2 * Pi * radius : 0;
  const auto turned = [&](int i) {
    return Rotated(unit, static_cast<float>(i) * sweepAngle / static_cast<float>(count));
  };
  const auto time = [&](int i) { return segmentLength * static_cast<float>(i) / linearSpeed; };
  path.Outline.clear();
  path.BodyPositions.clear();
  path.TimeStamps.clear();
  for (int i = 1; i <= count; ++i) {
    const Vec2 direction = turned(i);
    path.Outline.push_back(origin + (radius - sweepThickness) * direction);
    path.BodyPositions.push_back(origin + radius * direction);
    path.TimeStamps.push_back(time(i));
  }
  // This side also includes the starting angle, so it has one point more than the inner side: a
  // count of 3 gives 3 + 4 outline points.
  for (int i = count; i >= 0; --i) {
    path.Outline.push_back(origin + (radius + sweepThickness) * turned(i));
    path.TimeStamps.push_back(time(i));
  }
}

float SweepHelpers::CalculateTOnArc(const std::vector<Vec2>& arc, float xCoord) {
  if (arc.empty()) return 0;
  float sum = 0;
  for (size_t i = 0; i + 1 < arc.size(); ++i) {
    const Vec2 a = arc[i];
    const Vec2 b = arc[i + 1];
    sum += 1;
    // For points at x = 0, 1, 2, 3 and xCoord = 1.5, the pairs add 1, 1.5 and 0.5, and 3 / 4 gives
    // 0.75.
    if (xCoord < b.x) sum += (xCoord - a.x) / (b.x - a.x);
  }
  // A vertical pair divides by zero. Clamping turns the infinite or undefined sum into 0 or 1.
  return Clamp01(sum / static_cast<float>(arc.size()));
}

float SweepHelpers::SignedAngleFromDown(Vec2 vector) {
  const float length = Length(vector);
  if (length < LeastLengthProduct) return 0;
  // Rounding can push the cosine just past 1, where acos has no value, hence the clamp. The vector
  // (1, -1) gives 45 and (-1, -1) gives -45.
  const float angle = std::acos(std::clamp(-vector.y / length, -1.f, 1.f)) * RadiansToDegrees;
  return vector.x >= 0 ? angle : -angle;
}

}  // namespace zubo::ZuBoAI
