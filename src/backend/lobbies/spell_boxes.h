// Where the spell boxes of a race stand. Half of a map's positions hold one.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/random.h"

namespace zubo::backend {

class SpellBoxes {
 public:
  SpellBoxes(std::uint8_t positionCount, engine::Random& random);

  const std::vector<std::uint8_t>& Standing() const { return _standing; }

  // False when no box stands there.
  bool Collect(std::uint8_t position, engine::TimeSpan now);
  // Where a collected box comes back, if one is due.
  std::optional<std::uint8_t> Respawn(engine::TimeSpan now);

 private:
  std::vector<std::uint8_t> _standing;
  // The one that has been empty for longest comes first.
  std::deque<std::uint8_t> _free;
  std::deque<engine::TimeSpan> _respawnTimes;
};

}  // namespace zubo::backend
