// The layers, tags and object names by which a level speaks to racers, ropes and bots.
#pragma once

#include <string_view>

#include "engine/physics/collision.h"
#include "foundation/collider_extensions.h"
#include "foundation/prelude.h"

namespace zubo {

// Layers 5 and 10 are the UI's.
namespace Layers {

inline constexpr Layer Default = Layer::Default;
inline constexpr Layer Obstacle{8};
inline constexpr Layer Rope{9};
inline constexpr Layer BatSpell{13};
inline constexpr Layer BatsLayer{11};
inline constexpr Layer IgnoredColliders = IgnoredCollidersLayer;

// Each racer slot has a layer of its own, since the ghost spell switches a whole layer.
inline constexpr int RacerCount = 8;
constexpr Layer Racer(int slot) { return static_cast<Layer>(16 + slot); }

}  // namespace Layers

namespace Tags {

inline constexpr std::string_view Player = "Player";
// Solid, and kills above a speed.
inline constexpr std::string_view Block = "Block";
inline constexpr std::string_view Pendulum = "Pendulum";
// Kills whether it is solid or a trigger.
inline constexpr std::string_view Dead = "Dead";
// Solid; kills, and cuts ropes.
inline constexpr std::string_view Danger = "Danger";
// Kills only as a trigger.
inline constexpr std::string_view Fire = "Fire";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view Entrance = "Entrance";
inline constexpr std::string_view FinishArea = "FinishArea";
inline constexpr std::string_view BatSpell = "BatSpell";

}  // namespace Tags

namespace ObjectNames {

inline constexpr std::string_view Top = "Top";
inline constexpr std::string_view Bottom = "Bottom";
inline constexpr std::string_view FirstShootArea = "FirstShootArea";
inline constexpr std::string_view DropArea = "DropArea";
inline constexpr std::string_view FinishArea = "FinishArea";
inline constexpr std::string_view HideArea = "HideArea";
// A banana's name starts with this.
inline constexpr std::string_view Banana = "Banana";

}  // namespace ObjectNames

// From back to front.
namespace SortingLayers {

inline constexpr int Background = -10;
// Behind the terrain, so that a rope disappears into whatever it wraps round.
inline constexpr int Ropes = -1;
inline constexpr int Terrain = 0;
inline constexpr int Collectables = 5;
inline constexpr int Racers = 10;
inline constexpr int Effects = 15;
inline constexpr int Foreground = 20;
inline constexpr int Markers = 30;

}  // namespace SortingLayers

inline constexpr PhysicsMaterial NonFriction{.Friction = 0};

// Sets the gravity, and which layers collide. The root object calls it when it is created.
void ConfigureRacePhysics();

}  // namespace zubo
