/*
 * Checks a finished level against what the game needs of it. FindBrokenRule goes through a table
 * of conditions and returns the message of the first that is broken, or nullopt for a level that
 * can be played.
 */
#include "race/level_file/level_rules.h"

namespace zubo {
namespace {

using namespace LevelSpace;

// Allows for heights that were drawn by hand: a start's top passes between -2.58 and -2.52.
constexpr float HeightTolerance = 0.03f;
// Racers' positions travel as half floats, and deaths are counted by place up to here.
constexpr float FurthestFinish = 220;
// A racer drops onto the finish at speed, and must not overshoot it.
constexpr float LeastFinishWidth = 40;
// Both counts travel in a byte.
constexpr size_t MostCollectables = 255;
constexpr size_t LeastBoxPositions = 6;
// River's stages 1 to 6 may do without a perch. In the other episodes all stages need one.
constexpr int LastStageWithoutHeadStart = 6;

bool IsNear(float height, float wanted) { return std::abs(height - wanted) < HeightTolerance; }

// The platform must reach past x = -28 on both sides, yet end before -26.47.
bool CarriesTheRacer(const Rect& start) {
  return IsNear(start.Max.y, StartTop) && start.Min.x < RacerStart.x &&
         start.Max.x > RacerStart.x && start.Max.x < StartEdge + HeightTolerance;
}

bool OffersHeadStart(LevelId id) {
  return id.IsStage() &&
         (id.Episode != EpisodeType::River || id.Number > LastStageWithoutHeadStart);
}

// Judges by the highest point of the outline, and passes rocks of other kinds.
bool IsPerchAtWrongHeight(const RockDefinition& rock) {
  return rock.Kind == RockKind::Perch && !IsNear(BoundsOf(rock).Max.y, PerchTop);
}

bool HasThingsOfStages(const LevelDefinition& level) {
  return !level.Bananas.empty() || !level.SpellBoxes.empty() || !level.Bats.empty() ||
         !level.Lightnings.empty();
}

}  // namespace

std::optional<std::string> FindBrokenRule(const LevelDefinition& level) {
  const bool isStage = level.Id.IsStage();
  const auto perches = std::ranges::count(level.Rocks, RockKind::Perch, &RockDefinition::Kind);
  // All conditions and messages are worked out before any is looked at, so each must cope with an
  // empty level. The order decides which is reported: a missing Start is named as such before its
  // position is complained of.
  const std::pair<bool, std::string> rules[] = {
      {level.Start.IsEmpty(), "has no Start"},
      {level.Finish.IsEmpty(), "has no Finish"},
      {!CarriesTheRacer(level.Start),
       fmt::format("the Start must lie under x = {}, with its top at y = {}, and end by x = {}",
                   RacerStart.x, StartTop, StartEdge)},
      {level.Finish.Min.x < 0 || level.Finish.Min.x > FurthestFinish,
       fmt::format("the Finish must begin between x = 0 and x = {}", FurthestFinish)},
      {level.Finish.Width() < LeastFinishWidth || level.Finish.Max.y <= WaterY,
       fmt::format("the Finish must be {} wide and stand out of the water", LeastFinishWidth)},
      {perches == 0 && OffersHeadStart(level.Id), "has no Perch for the head start"},
      {perches > 1, "has more than one Perch"},
      {std::ranges::any_of(level.Rocks, IsPerchAtWrongHeight),
       fmt::format("the Perch must have its top at y = {}", PerchTop)},
      {std::max(level.Bananas.size(), level.BoxPositions.size()) > MostCollectables,
       fmt::format("has more than {} bananas or box positions", MostCollectables)},
      {isStage && !level.BoxPositions.empty(), "a stage cannot have a BoxPosition"},
      {!isStage && HasThingsOfStages(level),
       "a race cannot have a Banana, a SpellBox, Bats or Lightning"},
      {!isStage && level.BoxPositions.size() < LeastBoxPositions,
       fmt::format("a race needs {} of BoxPosition", LeastBoxPositions)},
  };
  for (const auto& [isBroken, problem] : rules) {
    if (isBroken) return problem;
  }
  return std::nullopt;
}

Rect BoundsOf(const RockDefinition& rock) {
  Rect bounds{rock.Center, rock.Center};
  for (const Vec2& point : rock.Outline) bounds = bounds.Including(rock.Center + point);
  return bounds;
}

}  // namespace zubo
