// The sorting orders within the layer of the terrain, from back to front.
#pragma once

namespace zubo::TerrainOrder {

// Spears withdraw into the rocks.
inline constexpr int Shafts = -2;
inline constexpr int DeadlyRocks = -1;
inline constexpr int Rocks = 0;
inline constexpr int Hazards = 1;
inline constexpr int Ceiling = 2;
inline constexpr int Fittings = 3;

}  // namespace zubo::TerrainOrder
