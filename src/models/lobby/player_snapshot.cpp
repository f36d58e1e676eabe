/*
 * Blends two motion samples into one and sets the wire form of samples and recordings.
 */
#include "models/lobby/player_snapshot.h"

#include <algorithm>
#include <cmath>

#include "models/common/wrapping.h"
#include "models/wire/field_forms.h"

namespace zubo {

PlayerSnapshot PlayerSnapshot::Lerp(const PlayerSnapshot& start, const PlayerSnapshot& end,
                                    float t) {
  // Clamping holds the motion at the end samples: with t at 1.5 the position is the end's.
  const float clamped = std::clamp(t, 0.0F, 1.0F);
  PlayerSnapshot result;
  result.CharacterPosition =
      start.CharacterPosition + (end.CharacterPosition - start.CharacterPosition) * clamped;
  result.Velocity = start.Velocity + (end.Velocity - start.Velocity) * clamped;
  // The unclamped t is passed on purpose: from 1000 to 1100 at 1.5, the time becomes 1150.
  result.OwnerTimestamp = LongLerp(start.OwnerTimestamp, end.OwnerTimestamp, t);
  return result;
}

std::int64_t PlayerSnapshot::LongLerp(std::int64_t start, std::int64_t end, float t) {
  // Timestamps come from other players, so the step may be one that no integer holds.
  constexpr double Int64Limit = 0x1p63;
  const double step = static_cast<double>(WrappingSubtract(end, start)) * t;
  // Casting a double outside the 64-bit range is undefined, so such a step, or a NaN, yields the
  // start unchanged.
  return std::abs(step) < Int64Limit ? WrappingAdd(start, static_cast<std::int64_t>(step)) : start;
}

void PlayerSnapshot::Fields(Wire& wire) {
  // Six halves make 12 bytes, the state 1 and the timestamp 8.
  wire(Half{CharacterPosition.x}, Half{CharacterPosition.y}, Half{RopePosition.x},
       Half{RopePosition.y}, Half{Velocity.x}, Half{Velocity.y}, CharacterState, OwnerTimestamp);
}

void SnapshotRecording::Fields(Wire& wire) { wire(Counted<std::int32_t>(Frames)); }

}  // namespace zubo
