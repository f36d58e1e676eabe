/*
 * Turns the hazard lists of a level definition into objects under the level's root. AddHazards
 * walks the lists and overload resolution picks the Add that fits each definition. An Add places
 * its parts in world space, gives them colliders and tags, and copies the timings into the script
 * that runs the hazard. The art comes last, when the parts it dresses exist, and may be null, so
 * nothing that play depends on may be left to it.
 */
#include "race/level_file/hazard_builder.h"

#include "engine/animation/skeleton_animation.h"
#include "race/hazards/bats.h"
#include "race/hazards/fire.h"
#include "race/hazards/golden_mouth.h"
#include "race/hazards/golden_spear.h"
#include "race/hazards/puskurme.h"
#include "race/hazards/sarkac_script.h"
#include "race/layers.h"
#include "race/level/block.h"
#include "race/level_art/level_art.h"
#include "race/level_file/level_parts.h"
#include "spells/effects/campaign_lightning_spell.h"

namespace zubo {
namespace {

// The local scale at which a fire's flames begin. An area 2 wide and 4 high starts as 0.6 by 1.2.
constexpr float KindlingScale = 0.3f;

// A polygon and not a box, since the ghost spell passes only through polygons.
void AddSlab(Object& object, const Rect& local) {
  // The corners run anticlockwise from the lower left.
  object.Add<PolygonCollider>(std::vector{local.Min, Vec2(local.Max.x, local.Min.y), local.Max,
                                          Vec2(local.Min.x, local.Max.y)});
}

// The script sits on the pivot and the bob is its child, hung straight below: a pivot at (10, 7)
// with a length of 5 puts the bob at (10, 2). A blade differs in its tag and in the Block on its
// pivot.
void Add(Object& root, const PendulumDefinition& pendulum, const LevelArt* art) {
  Object& pivot = AddPart(root, "Pendulum", {}, pendulum.Pivot);
  Object& bob = AddPart(pivot, "Bob", pendulum.IsBlade ? Tags::Danger : Tags::Pendulum,
                        pendulum.Pivot - Vec2(0, pendulum.Length));
  bob.Add<CircleCollider>(pendulum.Radius);
  if (pendulum.IsBlade) pivot.Add<Block>();
  auto& script = pivot.Add<SarkacScript>();
  script.Delay = pendulum.Delay;
  script.RotationAngle = pendulum.Angle;
  script.SwingDuration = pendulum.Seconds;
  script.SwingAttachment = bob;
  if (art) art->DressPendulum(pivot, bob, pendulum);
}

// Both objects stand at the middle of the area's lower edge, so that scaling the flames leaves
// their foot in place. The box has the full-grown size, and its offset lifts it by half the area's
// height from the foot.
void Add(Object& root, const FireDefinition& fire, const LevelArt* art) {
  const Vec2 foot{fire.Area.Center().x, fire.Area.Min.y};
  Object& hearth = AddPart(root, "Hearth", {}, foot);
  hearth.Add<Block>();
  Object& flames = AddPart(hearth, "Fire", Tags::Fire, foot);
  auto& box = flames.Add<BoxCollider>(fire.Area.Size());
  box.SetOffset(fire.Area.Center() - foot);
  box.SetTrigger(true);
  flames.SetLocalScale(KindlingScale);
  flames.Add<Fire>().Delay = fire.Delay;
  if (art) art->DressFire(flames, fire.Area.Size());
}

// The jet keeps time by its skeleton, so it needs one even where nothing is drawn.
SkeletonAnimation& AddUnseenFlame(Object& jet) {
  return jet.Add<SkeletonAnimation>(
      SkeletonData::Parse("unseen_flame", "bone root -\nanimation animation 1\n"));
}

// The jet is modelled pointing up and UnscaledReach long, then turned and scaled to end at its
// tip. From a nozzle at (0, -6) to a tip at (0, 1) the distance is 7, so the scale is 7 / 3.5 = 2
// and the turn is zero.
void Add(Object& root, const FireJetDefinition& jet, const LevelArt* art) {
  Object& object = AddPart(root, "FireJet", {}, jet.Nozzle);
  object.SetRotation(SignedAngle({0, 1}, jet.Tip - jet.Nozzle));
  object.SetLocalScale(Distance(jet.Nozzle, jet.Tip) / FireJetDefinition::UnscaledReach);
  // LocalToWorld uses the jet's rotation and scale, so both must be set before the flame is
  // placed.
  Object& flame = AddPart(object, "FireCollision", Tags::Fire,
                          object.LocalToWorld({0, Puskurme::RestingHeight}));
  flame.Add<BoxCollider>(FireJetDefinition::FlameSize).SetTrigger(true);
  auto& script = object.Add<Puskurme>();
  script.PuskurtmeAnim = art ? art->DressFireJet(object) : AddUnseenFlame(object);
  script.FireCollision = flame;
  script.StartDelay = jet.Delay;
  script.Delay = jet.Seconds;
}

// The shape is relative to the chin's own origin, while y is a height in the world. The chin takes
// its x from the mouth, which must be in place by then.
Object& AddChin(Object& mouth, std::string_view name, float y, const Rect& shape) {
  Object& chin = AddPart(mouth, name, Tags::Block, {mouth.Position().x, y});
  AddSlab(chin, shape);
  chin.Add<Block>();
  return chin;
}

// Each chin's teeth lie half the closed height from its origin, so that they meet in a bite.
void Add(Object& root, const JawDefinition& jaw, const LevelArt* art) {
  // The origins are set half a closed height outside the gap, so the lower slab's top lies on the
  // gap's lower edge and the upper slab's bottom on its upper edge.
  constexpr float Half = GoldenMouth::ClosedHeight / 2;
  const float side = jaw.Mouth.Extents().x;
  // Long enough that the upper chin still reaches past the ceiling when it has come down the whole
  // gap. For a gap from -3 to 2 the shaft is 11: its top is at 13 when open, and at 8 after
  // sinking 5, one above the ceiling.
  const float shaft = LevelSpace::CeilingY + 1 - jaw.Mouth.Min.y;
  const Rect lower{{-side, -Half}, {side, Half}};
  const Rect upper{lower.Min, {side, shaft - Half}};

  Object& object = AddPart(root, "Jaw", {}, {jaw.Mouth.Center().x, 0});
  auto& mouth = object.Add<GoldenMouth>();
  mouth.LowerChin = AddChin(object, "LowerChin", jaw.Mouth.Min.y - Half, lower);
  mouth.UpperChin = AddChin(object, "UpperChin", jaw.Mouth.Max.y + Half, upper);
  mouth.WaitAsOpenedDuration = jaw.OpenSeconds;
  mouth.Delay = jaw.Delay;
  if (art) art->DressJaw(*mouth.LowerChin, lower, *mouth.UpperChin, upper);
}

// The slab is not rotated, so base and tip must share their x, which the parser sees to. With the
// base at -6 and the tip at -2, the shaft is centred at -4 and has to travel 4, its own length, to
// bring the tip down to the base.
void Add(Object& root, const SpearDefinition& spear, const LevelArt* art) {
  const float length = Distance(spear.Base, spear.Tip);
  Object& socket = AddPart(root, "SpearSocket", {}, spear.Base);
  Object& shaft = AddPart(socket, "Spear", Tags::Dead, Lerp(spear.Base, spear.Tip, 0.5f));
  AddSlab(shaft, Rect::FromCenter({}, {SpearDefinition::Width, length}));
  auto& script = shaft.Add<GoldenSpear>();
  script.Delay = spear.Delay;
  script.MovementDistance = length;
  script.MoveDownward = spear.Tip.y > spear.Base.y;
  script.WaitAsRisenDuration = spear.OutSeconds;
  script.WaitAsSunkDuration = spear.InSeconds;
  if (art) art->DressSpear(socket, shaft, spear);
}

// The spell takes the target relative to the cloud. The art goes unused, but the parameter must
// stay for the shared call in AddHazards.
void Add(Object& root, const LightningDefinition& lightning, const LevelArt* /*art*/) {
  AddPart(root, "Lightning", {}, lightning.Cloud)
      .Add<CampaignLightningSpell>(Vec2(0, 0), lightning.Target - lightning.Cloud, lightning.Delay);
}

// One controller on the root serves all the triggers, and a level without bats gets none. The
// flock's height is the area's middle, rounded to a whole number.
void AddBats(Object& root, std::span<const Rect> areas, const LevelArt* art) {
  if (!areas.empty()) root.Add<BatController>();
  for (const Rect& area : areas) {
    Object& trigger = AddTrigger(root, "BatTrigger", {}, area);
    trigger.Add<BatTrigger>().BatY = RoundToInt(area.Center().y);
    if (art) art->DressBatRoost(trigger, area.Size());
  }
}

}  // namespace

void AddHazards(Object& root, const LevelDefinition& level, const LevelArt* art) {
  // A new kind of hazard needs its own Add with these three parameters. Bats are plain Rects and
  // share one controller, hence their separate function.
  const auto addAll = [&](const auto& hazards) {
    for (const auto& hazard : hazards) Add(root, hazard, art);
  };
  addAll(level.Pendulums);
  addAll(level.Fires);
  addAll(level.FireJets);
  addAll(level.Jaws);
  addAll(level.Spears);
  addAll(level.Lightnings);
  AddBats(root, level.Bats, art);
}

}  // namespace zubo
