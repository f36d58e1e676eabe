/*
 * Checks the geometry the bots plan with: free stretches on a vertical line, a path through a
 * level, sampled falls and arcs, and the place of an x along a path. The map tests put box
 * colliders into the physics world and query it through MapUtilities. The sweep tests need no
 * colliders and compare SweepHelpers' output with values worked out by hand. The fixture sets up
 * race physics before each test, and a test that resets the engine has to do so again.
 */
#include "bots/helpers/map_utilities.h"
#include "bots/helpers/sweep_helpers.h"
#include "engine/physics/physics.h"
#include "race/layers.h"
#include "race/level/level_data.h"
#include "support/engine_test.h"

namespace zubo::ZuBoAI {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

constexpr LayerMask Solid{Layer::Default, Layers::Obstacle};

class GeometryTest : public EngineTest {
 protected:
  GeometryTest() { ConfigureRacePhysics(); }

  // The box is 0.2 wide and centred on x, so lower and upper are its exact edges: 4 and 10 give a
  // box 6 high around y 7.
  static Object& AddSpan(float x, float lower, float upper, Object* parent = nullptr) {
    Object& span = Object::Create("Span", parent);
    span.SetPosition({x, (lower + upper) / 2});
    span.Add<BoxCollider>(Vec2{0.2f, upper - lower});
    return span;
  }
};

TEST_F(GeometryTest, FreeIntervalsLieBetweenTheSpansOfAVerticalLine) {
  struct Case {
    std::string Name;
    std::vector<std::pair<float, float>> Spans;
    // Each pair here is upper end first, the reverse of Spans. An end lies half the body's height
    // inside the gap: with a height of 1, edges at 4 and 1 leave 3.5 to 1.5. A gap of exactly the
    // body's height gives no interval, and neither does a line that meets no span.
    std::vector<std::pair<float, float>> Free;
  };
  const std::vector<Case> cases{
      {"a gap of 3", {{4, 10}, {-10, 1}}, {{3.5f, 1.5f}}},
      {"a gap as high as the body", {{2, 10}, {-10, 1}}, {}},
      {"spans that touch", {{1, 10}, {-10, 1}}, {}},
      {"a span inside another", {{4, 10}, {5, 6}, {-10, 1}}, {{3.5f, 1.5f}}},
      {"room under the map's top", {{-10, 1}}, {{6.5f, 1.5f}}},
      {"too little room under the top", {{-10, 6}}, {}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) {
    // The reset takes away the spans of the case before, which would otherwise narrow this one's
    // gaps.
    ResetEngine();
    ConfigureRacePhysics();
    for (const auto& [lower, upper] : c.Spans) AddSpan(0, lower, upper);
    std::vector<std::pair<float, float>> free;
    for (const VerticalBounds& interval :
         MapUtilities::GetEmptyIntervalsOnVerticalLine(0, 1, Solid)) {
      free.emplace_back(interval.Upper, interval.Lower);
    }
    EXPECT_EQ(free, c.Free) << c.Name;
  }
}

// Eleven spans of 0.3 leave gaps of 0.7, wide enough for a body of 0.1, so the empty answer comes
// from the number of colliders and not from a lack of room.
TEST_F(GeometryTest, ALineThroughTooManyCollidersIsNotAnalysed) {
  for (int i = 0; i < 11; ++i)
    AddSpan(0, -5.5f + static_cast<float>(i), -5.2f + static_cast<float>(i));
  EXPECT_THAT(MapUtilities::GetEmptyIntervalsOnVerticalLine(0, 0.1f, Solid), IsEmpty());
}

TEST_F(GeometryTest, ThePathPassesObstaclesAUnitApartOrMore) {
  // The level stays inactive until its ends, differences and obstacles are in place, so it starts
  // up with complete data.
  Object& root = Object::CreateInactive("Level");
  auto& level = root.Add<MultiplayerLevelData>();
  level.StartPointTransform = root.AddChild("Start");
  level.StartPointTransform->SetPosition({-30, 0});
  level.EndPointTransform = root.AddChild("End");
  level.EndPointTransform->SetPosition({50, 0});
  level.StartDifference = level.EndDifference = {};
  AddSpan(0, 7, 10, &root);
  // Added out of order on purpose: the path must still run by x. The block at 11 is dropped for
  // being less than 1 from the one at 10, while 11.5 is far enough. The height 4 is the middle of
  // the free interval from 6.5 to 1.5.
  for (const float x : {11.5f, 10.f, 11.f}) AddSpan(x, -10, 1, &root).SetTag(Tags::Block);
  root.SetActive(true);
  const std::vector<Vec2> path = MapUtilities::FindPathThroughLevel(level, 1, Solid);
  EXPECT_THAT(path, ElementsAre(Vec2(-30, 0), Vec2(10, 4), Vec2(11.5f, 4), Vec2(50, 0)));
}

// The outline goes down one side of the body and back up the other, so the time stamps rise to 2 s
// at index 99 and fall again from index 100. A hundred steps of 0.02 s at a sideways speed of 3
// end at x 6.
TEST_F(GeometryTest, AFallIsSampledAtEveryStep) {
  PredictedPath fall;
  SweepHelpers::CalculateFall({3, 0}, {0, 0}, 100, 0.5f, fall);
  ASSERT_EQ(fall.BodyPositions.size(), 100);
  ASSERT_EQ(fall.Outline.size(), 200);
  EXPECT_THAT(fall.TimeStamps.front(), FloatEq(0.02f));
  EXPECT_NEAR(fall.TimeStamps[99], 2, 1e-5);
  EXPECT_NEAR(fall.TimeStamps[100], 2, 1e-5);
  EXPECT_THAT(fall.TimeStamps.back(), FloatEq(0.02f));
  const Vec2 last = fall.BodyPositions.back();
  EXPECT_NEAR(last.x, 6, 1e-4);
  EXPECT_EQ(fall.Outline[99], last - Vec2(0.5f, 0));
  EXPECT_EQ(fall.Outline[100], last + Vec2(0.5f, 0));
  EXPECT_LT(last.y, -40);
}

// A 60 degree turn at radius 3 is an arc of length Pi, which takes Pi / 5 at speed 5, or Pi / 50
// for the first of ten steps. The outline's inner edge has radius 2.5 and its outer edge 3.5; the
// 21st point closes it below the starting position.
TEST_F(GeometryTest, AnArcTurnsForwardAboutTheAnchor) {
  PredictedPath arc;
  SweepHelpers::CalculateArc(10, arc, 5, {0, -3}, {0, 0}, 60, 0.5f);
  ASSERT_EQ(arc.BodyPositions.size(), 10);
  ASSERT_EQ(arc.Outline.size(), 21);
  EXPECT_NEAR(*std::ranges::max_element(arc.TimeStamps), Pi / 5, 1e-5);
  EXPECT_NEAR(arc.TimeStamps.front(), Pi / 50, 1e-5);
  EXPECT_NEAR(arc.BodyPositions.back().x, 3 * std::sin(60 * DegreesToRadians), 1e-4);
  EXPECT_NEAR(Length(arc.Outline.front()), 2.5f, 1e-4);
  EXPECT_NEAR(Length(arc.Outline.back()), 3.5f, 1e-4);
  EXPECT_EQ(arc.Outline.back(), Vec2(0, -3.5f));
}

// An x beyond the last point gives the last index over the number of points, 3 / 4, rather than 1.
// An x before the first point gives 0, as does a path of one point.
TEST_F(GeometryTest, WhereAnXLiesAlongAPath) {
  const std::vector<Vec2> path{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  EXPECT_FLOAT_EQ(SweepHelpers::CalculateTOnArc(path, 5), 0.75f);
  EXPECT_FLOAT_EQ(SweepHelpers::CalculateTOnArc(path, -10), 0);
  EXPECT_FLOAT_EQ(SweepHelpers::CalculateTOnArc(path, 0.5f), 0.375f);
  EXPECT_FLOAT_EQ(SweepHelpers::CalculateTOnArc({{1, 1}}, 4), 0);
  // A vertical pair divides by zero, and yields a number all the same.
  EXPECT_FLOAT_EQ(SweepHelpers::CalculateTOnArc({{1, 0}, {1, 1}}, 0), 0);
}

}  // namespace
}  // namespace zubo::ZuBoAI
