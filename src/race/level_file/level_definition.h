// What a level file says, in world units and seconds. content/levels/README.md describes the file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "models/enums/spell_enums.h"
#include "race/level_file/level_id.h"

namespace zubo {

// What all levels have in common.
namespace LevelSpace {

inline constexpr float CeilingY = 7;
inline constexpr float WaterY = -6;
// Ceiling and water reach this far beyond the start and the finish.
inline constexpr float Overhang = 40;
inline constexpr Vec2 RacerStart{-28, -2};
inline constexpr float StartMarkerX = -33;
inline constexpr float StartTop = -2.55f;
// The first swing dips below the start's top just beyond this.
inline constexpr float StartEdge = -26.5f;
// A racer that the head start has put down stands at this height.
inline constexpr float PerchTop = -3.45f;
// From the finish's left edge to where the racers walk out of sight.
inline constexpr float WalkLength = 22;

}  // namespace LevelSpace

enum class RockKind : uint8_t {
  // Kills only when it is hit hard.
  Rock,
  // A rock with a flat top, on which the head start puts the racer down.
  Perch,
  // Kills at a touch.
  Spikes,
  // Kills at a touch, and cuts ropes.
  Thorns,
};

struct RockDefinition {
  RockKind Kind = RockKind::Rock;
  // Inside the outline.
  Vec2 Center{};
  // Anticlockwise, and relative to the centre.
  std::vector<Vec2> Outline;
};

struct SpellBoxDefinition {
  Vec2 Position{};
  // A box with a spell shows it. One without draws a spell, and shows a question mark.
  std::optional<SpellId> Spell;
};

struct PendulumDefinition {
  Vec2 Pivot{};
  // From the pivot down to the centre of the round bob.
  float Length = 0;
  float Radius = 1;
  // A blade kills at a touch and cuts ropes.
  bool IsBlade = false;
  float Angle = 60;
  // From one side to the other.
  float Seconds = 3;
  float Delay = 0;
};

struct FireDefinition {
  // When it has grown. It grows from the middle of the lower edge.
  Rect Area;
  float Delay = 0;
};

struct FireJetDefinition {
  // The deadly box and the flame's reach, before the jet is scaled to reach its tip.
  static constexpr Vec2 FlameSize{0.6f, 1.16f};
  static constexpr float UnscaledReach = 3.5f;

  Vec2 Nozzle{};
  Vec2 Tip{};
  // From one eruption to the next.
  float Seconds = 3;
  float Delay = 0;
};

struct JawDefinition {
  // The gap between the open jaws.
  Rect Mouth;
  float OpenSeconds = 3;
  float Delay = 0;
};

// It withdraws until its tip is at its base.
struct SpearDefinition {
  static constexpr float Width = 0.5f;

  Vec2 Base{};
  // Straight above or below the base.
  Vec2 Tip{};
  float OutSeconds = 1;
  float InSeconds = 1;
  float Delay = 0;
};

struct LightningDefinition {
  Vec2 Cloud{};
  // Where the bolt ends when it hits nobody: straight below the cloud.
  Vec2 Target{};
  float Delay = 0;
};

struct LevelDefinition {
  LevelId Id;
  std::string Title;

  bool DisableVerticalMovement = false;
  bool SuddenDeathMode = false;
  float HorizontalSpeedMultiplier = 1;
  float Fragility = 1;

  // The two platforms.
  Rect Start;
  Rect Finish;
  std::vector<RockDefinition> Rocks;
  std::vector<PendulumDefinition> Pendulums;
  std::vector<FireDefinition> Fires;
  std::vector<FireJetDefinition> FireJets;
  std::vector<JawDefinition> Jaws;
  std::vector<SpearDefinition> Spears;

  // Only in stages.
  std::vector<Vec2> Bananas;
  std::vector<SpellBoxDefinition> SpellBoxes;
  // The areas in which a racer wakes a flock.
  std::vector<Rect> Bats;
  std::vector<LightningDefinition> Lightnings;

  // Only in races: where the server may put spell boxes.
  std::vector<Vec2> BoxPositions;
};

}  // namespace zubo
