/*
 * Reads a Tiled map into a LevelDefinition. ParseLevel takes the map's settings first, then sends
 * each object through ReadObject to the reader for its type, and last checks the finished level
 * against FindBrokenRule. The readers check the shape of a single object, while rules about the
 * level as a whole are left to that last step. Properties that no reader asked for are refused, so
 * a misspelt one does not pass silently.
 */
#include "race/level_file/level_parser.h"

#include "engine/physics/polygon.h"
#include "engine/storage/assets.h"
#include "race/level_file/level_rules.h"
#include "race/level_file/tiled_map.h"

namespace zubo {
namespace {

// The upper bound, in seconds, for the delays and durations below.
constexpr float LongestWait = 60;

// Sums a fan of triangles from the first corner, each weighted by its signed area, so dents count
// negatively. The cross product is twice a triangle's area and the two edges sum to three times
// its centroid's offset, hence the 6. A square from (0, 0) to (2, 2) gives (16, 8) + (8, 16) =
// (24, 24), divided by 6 * 4: the centre (1, 1). The area must not be zero.
Vec2 CentroidOf(std::span<const Vec2> outline) {
  Vec2 sum{};
  for (size_t i = 1; i + 1 < outline.size(); ++i) {
    const Vec2 first = outline[i] - outline[0];
    const Vec2 second = outline[i + 1] - outline[0];
    sum += (first + second) * Cross(first, second);
  }
  return outline[0] + sum / (6 * SignedArea(outline));
}

// Adds up the angles, in degrees, through which the corners turn about the origin: about 360
// either way when it lies inside, and about 0 when outside. Half of that tells them apart despite
// rounding.
bool SurroundsOrigin(std::span<const Vec2> outline) {
  float turned = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    turned += SignedAngle(outline[i], outline[(i + 1) % outline.size()]);
  }
  return std::abs(turned) > 180;
}

RockDefinition ReadRock(const TiledObject& object, RockKind kind) {
  std::vector<Vec2> outline = object.Polygon();
  // Must come before the centroid, which divides by the area.
  object.Require(!SplitIntoConvex(outline).empty(), "crosses itself or encloses nothing");
  // The collider and the relief get the outline anticlockwise, whichever way it was drawn.
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  const Vec2 center = CentroidOf(outline);
  for (Vec2& point : outline) point -= center;
  // A wrapped rope tells by the centre on which side the rock lies.
  object.Require(SurroundsOrigin(outline), "must hold its own centre: split it in two");
  return {kind, center, std::move(outline)};
}

// An empty platform counts as one not read yet.
void ReadPlatform(const TiledObject& object, Rect& platform) {
  object.Require(platform.IsEmpty(), "is there twice");
  platform = object.Rectangle();
}

// Straightens a slight lean by giving the second point the first one's x: a line from (3, 5) to
// (3.1, 1) ends at (3, 1).
std::pair<Vec2, Vec2> UprightLine(const TiledObject& object) {
  constexpr float Tolerance = 0.2f;
  const auto [from, to] = object.Line();
  object.Require(std::abs(to.x - from.x) < Tolerance, "must be upright");
  return {from, {from.x, to.y}};
}

// The end must be strictly lower, so a pendulum's length is above zero.
std::pair<Vec2, Vec2> DownwardLine(const TiledObject& object) {
  const auto line = UprightLine(object);
  object.Require(line.second.y < line.first.y, "must be drawn from the top down");
  return line;
}

float DelayOf(TiledObject& object) {
  float delay = 0;
  object.Properties.Read("Delay", delay, 0, LongestWait);
  return delay;
}

PendulumDefinition ReadPendulum(TiledObject& object) {
  const auto [pivot, bob] = DownwardLine(object);
  // Fields not named here keep the defaults of the definition, such as a radius of 1, and those
  // stand where the file says nothing.
  PendulumDefinition pendulum{.Pivot = pivot, .Length = pivot.y - bob.y, .Delay = DelayOf(object)};
  object.Properties.Read("Radius", pendulum.Radius, 0.25f, 3);
  object.Properties.Read("Blade", pendulum.IsBlade);
  object.Properties.Read("Angle", pendulum.Angle, 0, 85);
  object.Properties.Read("Seconds", pendulum.Seconds, 0.5f, LongestWait);
  return pendulum;
}

// Unlike a spear, a jet may point in any direction.
FireJetDefinition ReadFireJet(TiledObject& object) {
  const auto [nozzle, tip] = object.Line();
  FireJetDefinition jet{.Nozzle = nozzle, .Tip = tip, .Delay = DelayOf(object)};
  object.Properties.Read("Seconds", jet.Seconds, 1, LongestWait);
  return jet;
}

JawDefinition ReadJaw(TiledObject& object) {
  JawDefinition jaw{.Mouth = object.Rectangle(), .Delay = DelayOf(object)};
  object.Properties.Read("OpenSeconds", jaw.OpenSeconds, 0, LongestWait);
  return jaw;
}

SpearDefinition ReadSpear(TiledObject& object) {
  const auto [base, tip] = UprightLine(object);
  SpearDefinition spear{.Base = base, .Tip = tip, .Delay = DelayOf(object)};
  object.Properties.Read("OutSeconds", spear.OutSeconds, 0, LongestWait);
  object.Properties.Read("InSeconds", spear.InSeconds, 0, LongestWait);
  return spear;
}

LightningDefinition ReadLightning(TiledObject& object) {
  const auto [cloud, target] = DownwardLine(object);
  return {cloud, target, DelayOf(object)};
}

// None stands for a file that names no spell, and becomes an empty optional, so that the box draws
// one.
SpellBoxDefinition ReadSpellBox(TiledObject& object) {
  SpellId spell = SpellId::None;
  object.Properties.Read("Spell", spell);
  return {object.Point(), spell == SpellId::None ? std::nullopt : std::optional(spell)};
}

void ReadObject(TiledObject& object, LevelDefinition& level) {
  const std::string& type = object.Type();
  // Any type named like a RockKind is a rock, so a new kind is read without a branch of its own.
  if (const std::optional<RockKind> kind = ParseEnum<RockKind>(type)) {
    level.Rocks.push_back(ReadRock(object, *kind));
  } else if (type == "Start") {
    ReadPlatform(object, level.Start);
  } else if (type == "Finish") {
    ReadPlatform(object, level.Finish);
  } else if (type == "Banana") {
    level.Bananas.push_back(object.Point());
  } else if (type == "SpellBox") {
    level.SpellBoxes.push_back(ReadSpellBox(object));
  } else if (type == "BoxPosition") {
    level.BoxPositions.push_back(object.Point());
  } else if (type == "Pendulum") {
    level.Pendulums.push_back(ReadPendulum(object));
  } else if (type == "Fire") {
    level.Fires.push_back({object.Rectangle(), DelayOf(object)});
  } else if (type == "FireJet") {
    level.FireJets.push_back(ReadFireJet(object));
  } else if (type == "Jaw") {
    level.Jaws.push_back(ReadJaw(object));
  } else if (type == "Spear") {
    level.Spears.push_back(ReadSpear(object));
  } else if (type == "Bats") {
    level.Bats.push_back(object.Rectangle());
  } else {
    // The last branch takes whatever is left, so an unknown type has to be refused before it is
    // read as lightning.
    object.Require(type == "Lightning", "is not a known type of object");
    level.Lightnings.push_back(ReadLightning(object));
  }
  // Must stay after the branches, since it refuses what they have not read by then.
  object.Properties.RefuseUnread();
}

void ReadSettings(TiledProperties properties, LevelDefinition& level) {
  properties.Read("Title", level.Title);
  properties.Read("HorizontalSpeedMultiplier", level.HorizontalSpeedMultiplier, 0.1f, 10);
  properties.Read("Fragility", level.Fragility, 0.1f, 10);
  // In a race these two are not read, so a race that sets either is refused. The level's id must
  // be set before this runs.
  if (level.Id.IsStage()) {
    properties.Read("DisableVerticalMovement", level.DisableVerticalMovement);
    properties.Read("SuddenDeathMode", level.SuddenDeathMode);
  }
  properties.RefuseUnread();
}

}  // namespace

LevelDefinition ParseLevel(LevelId id, std::string_view json) {
  const ConfigNode map = ConfigNode::FromJson(id.AssetPath(), json);
  LevelDefinition level;
  level.Id = id;
  ReadSettings(TiledProperties(map), level);
  for (TiledObject& object : TiledObject::AllIn(map)) ReadObject(object, level);
  // The rules look at several objects together, so they wait until all have been read.
  if (const std::optional<std::string> problem = FindBrokenRule(level)) map.Refuse(*problem);
  return level;
}

LevelDefinition LoadLevel(LevelId id) {
  const std::optional<std::string> json = Assets::Read(id.AssetPath());
  if (!json) throw ConfigError(id.AssetPath() + ": cannot be read");
  return ParseLevel(id, *json);
}

}  // namespace zubo
