// Gives the objects of an episode and its levels their looks.
#pragma once

#include <span>

#include "race/level_art/flipbook.h"
#include "race/level_file/level_definition.h"

namespace engine {
class SkeletonAnimation;
class TextRenderer;
}  // namespace engine

namespace zubo {

struct EpisodeLook;

// Every object comes inactive, in place and with its colliders. Art adds children and drawables,
// and never a collider or a tag, nor moves what it is given: a level plays the same without it.
class LevelArt {
 public:
  explicit LevelArt(EpisodeType episode);

  // What all the episode's levels share, such as the sky. Gives the text for the level's number.
  TextRenderer& DressEpisode(Object& design) const;
  // The ceiling, the water, the start, the finish and whatever else belongs to no single object.
  void DressLevel(Object& root, const LevelDefinition& level) const;
  void DressRock(Object& object, const RockDefinition& rock) const;
  void DressBanana(Object& banana) const;

  // The pivot turns, and the bob is its child.
  void DressPendulum(Object& pivot, Object& bob, const PendulumDefinition& pendulum) const;
  // The origin is the middle of the lower edge. The object is scaled as the fire grows.
  void DressFire(Object& fire, Vec2 size) const;
  // The nozzle is at the origin and points along the local y, to `UnscaledReach`. Gives a skeleton
  // whose "animation" is one eruption of at most a second.
  SkeletonAnimation& DressFireJet(Object& jet) const;
  // The shapes are in each chin's own space.
  void DressJaw(Object& lowerChin, const Rect& lowerShape, Object& upperChin,
                const Rect& upperShape) const;
  // The socket stays at the base. The shaft is its child, with the origin halfway to the tip.
  void DressSpear(Object& socket, Object& shaft, const SpearDefinition& spear) const;
  // The area in which a racer wakes a flock, centred on the object.
  void DressBatRoost(Object& area, Vec2 size) const;

 private:
  Flipbook Picture(std::string_view name) const;
  void AddCeilingAndWater(Object& root) const;
  void AddPlatform(Object& root, const Rect& platform) const;
  void AddStone(Object& object, std::span<const Vec2> outline) const;

  const EpisodeLook& _look;
  Flipbook _banana;
};

}  // namespace zubo
