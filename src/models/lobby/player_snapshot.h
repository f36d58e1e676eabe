// One motion sample of a racer, as sent to the other racers and stored in recordings.
#pragma once

#include "engine/core/math.h"
#include "models/common/record.h"
#include "models/enums/character_state.h"

namespace zubo {

// It takes 21 bytes, since the positions and the velocity travel as half floats.
struct PlayerSnapshot {
  engine::Vec2 CharacterPosition{-28, -2};
  // Where the rope is attached.
  engine::Vec2 RopePosition{0, 0};
  engine::Vec2 Velocity{0, 0};
  zubo::CharacterState CharacterState{};
  // Milliseconds on the owner's synchronised clock.
  std::int64_t OwnerTimestamp = 0;

  // Position and velocity stay between the two samples, while the timestamp follows `t` beyond
  // them. The rope and the state are not carried over.
  static PlayerSnapshot Lerp(const PlayerSnapshot& start, const PlayerSnapshot& end, float t);
  static std::int64_t LongLerp(std::int64_t start, std::int64_t end, float t);

  void Fields(Wire& wire);
};

// By user id.
using PlayerSnapshotMap = OrderedMap<std::int64_t, PlayerSnapshot>;

// The file form of a recorded run.
struct SnapshotRecording {
  std::vector<PlayerSnapshot> Frames;

  void Fields(Wire& wire);
};

}  // namespace zubo
