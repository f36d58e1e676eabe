// Questions that the bots ask about a level's geometry, along vertical lines through it.
#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace zubo {
class BaseLevelData;
}

namespace zubo::ZuBoAI {

// A solid span of a collider on a vertical line, or a free interval between spans.
struct VerticalBounds {
  float Upper = 0;
  float Lower = 0;

  float Center() const { return (Upper + Lower) / 2; }
};

class MapUtilities {
 public:
  // Levels keep their playing space between these heights.
  static constexpr float MapUpperLimit = 7;
  static constexpr float MapLowerLimit = -6;
  // A line that crosses more colliders than this is not analysed.
  static constexpr size_t MaxIntervalCount = 10;
  // Gaps that hold this height are preferred by this factor: the swing is at ease there.
  static constexpr float MidHeight = 0.5f;
  static constexpr float MidHeightBonus = 1.5f;

  // From top to bottom. Any y inside one is a valid centre for a body `colliderHeight` high. Only
  // gaps above a solid span count, so a line that crosses nothing has none.
  static std::vector<VerticalBounds> GetEmptyIntervalsOnVerticalLine(float xCoord,
                                                                     float colliderHeight,
                                                                     LayerMask mask);
  // Waypoints by rising x: the start, a roomy gap past each obstacle, and the drop area.
  static std::vector<Vec2> FindPathThroughLevel(const BaseLevelData& level, float colliderHeight,
                                                LayerMask mask);
};

}  // namespace zubo::ZuBoAI
