/*
 * Checks contacts, triggers, joints, casts and overlap queries on small scenes built around one
 * box with a rigidbody. A Recorder beside that box turns contact callbacks into short texts, so a
 * test can compare the exact order of events. Simulation advances as frames run, at 60 frames and
 * 50 physics steps a second, while queries can be made without running any.
 */
#include "engine/physics/physics.h"

#include "engine/physics/distance_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Layer OtherLayer{9};
// The outline is concave: a floor that dips to 0.5 in the middle, between walls one unit thick. It
// has to be split into convex pieces, yet it must still act as one collider in contacts and casts.
const std::vector<Vec2> Trough{{-3, 0},   {3, 0},  {3, 3},  {2, 3}, {2, 1},
                               {0, 0.5f}, {-2, 1}, {-2, 3}, {-3, 3}};

class Recorder final : public Component, public ContactListener {
 public:
  // Taking the texts also empties the list, so each check covers just what happened since the one
  // before.
  std::vector<std::string> Take() { return std::exchange(_heard, {}); }

  std::function<void(const Collision&)> OnHit;
  int Stays = 0;

 private:
  void OnCollisionEnter(const Collision& collision) override {
    // The text is stored before OnHit runs, so the hit is on record even if the handler moves the
    // body or destroys objects.
    _heard.push_back("hit " + collision.Other.Host().Name());
    if (OnHit) OnHit(collision);
  }
  void OnCollisionStay(const Collision& /*collision*/) override { ++Stays; }
  void OnCollisionExit(const Collision& collision) override {
    _heard.push_back("off " + collision.Other.Host().Name());
  }
  void OnTriggerEnter(Collider& other) override { _heard.push_back("in " + other.Host().Name()); }
  void OnTriggerStay(Collider& /*other*/) override { ++Stays; }
  void OnTriggerExit(Collider& other) override { _heard.push_back("out " + other.Host().Name()); }

  std::vector<std::string> _heard;
};

class PhysicsTest : public EngineTest {
 protected:
  static BoxCollider& AddBox(std::string name, Vec2 position, Vec2 size, Object* parent = nullptr) {
    Object& object = Object::Create(std::move(name), parent);
    object.SetLocalPosition(position);
    return object.Add<BoxCollider>(size);
  }

  static BoxCollider& AddTrigger(std::string name, Vec2 position, Vec2 size) {
    BoxCollider& trigger = AddBox(std::move(name), position, size);
    trigger.SetTrigger(true);
    return trigger;
  }

  DistanceJoint& AddJoint(Vec2 position) {
    auto& joint = Object::Create("Anchor").Add<DistanceJoint>();
    joint.Host().SetPosition(position);
    joint.ConnectedBody = _body;
    // The joint starts at the present distance, so it does not pull the body when it is added.
    joint.Distance = Distance(position, _body.Position());
    return joint;
  }

  // These refer to components that live on an engine object. The box must come first, because the
  // other two are added to its host.
  BoxCollider& _box = AddBox("Body", {}, {0.5f, 0.5f});
  Rigidbody& _body = _box.Host().Add<Rigidbody>();
  Recorder& _recorder = _box.Host().Add<Recorder>();
};

TEST_F(PhysicsTest, ALandingIsReportedOnceToBothWithTheSpeedOfApproach) {
  Object& ground = Object::Create("Ground");
  // The box's corners, 0.25 from the middle, meet the sloping floor at -5.8 + 0.5625. Its
  // underside starts at -0.25, so it falls 4.99 units and lands at about 9.9 units a second after
  // one second. The second that is left holds some 49 steps, hence more than 40 stays. The slope
  // of 1 in 4 gives a normal with y near 0.97.
  ground.SetPosition({0, -5.8f});
  ground.Add<PolygonCollider>(Trough);
  auto& groundRecorder = ground.Add<Recorder>();
  _recorder.OnHit = [](const Collision& collision) {
    EXPECT_NEAR(collision.RelativeVelocity.y, std::sqrt(2 * 9.81f * 5), 0.3);
    EXPECT_GT(collision.Contacts.All().front().Normal.y, 0.9);
  };
  RunSeconds(2);
  EXPECT_THAT(_recorder.Take(), ElementsAre("hit Ground"));
  EXPECT_THAT(groundRecorder.Take(), ElementsAre("hit Body"));
  EXPECT_GT(_recorder.Stays, 40);
  EXPECT_EQ(_body.Velocity.y, 0);
}

TEST_F(PhysicsTest, AThinTriggerFiresEveryTimeAtFullSpeed) {
  AddTrigger("Gate", {10, 0}, {0.2f, 5});
  _box.SetSize({0.1f, 0.1f});
  _body.GravityScale = 0;
  for (int run = 0; run < 100; ++run) {
    _body.Type = run % 2 == 0 ? BodyType::Dynamic : BodyType::Kinematic;
    _box.SetTrigger(run % 3 == 0);
    // At speed 60 the body covers 1.2 units a step, but gate and box overlap for just 0.3, so
    // checking end positions alone would often miss the gate. The starts shift by 0.0123 up to
    // 1.2177, which covers a whole step's length. Moving back to the start must not set the gate
    // off either.
    _body.SetPosition({0.0123f * static_cast<float>(run), 0});
    _body.Velocity = {60, 0};
    RunSeconds(0.3);
    ASSERT_THAT(_recorder.Take(), ElementsAre("in Gate", "out Gate")) << run;
  }
}

TEST_F(PhysicsTest, ChangingTheTypeOrTheTriggerFlagReplaysNothing) {
  AddBox("Ground", {0, -0.8f}, {10, 1});
  AddTrigger("Zone", {}, {4, 4});
  RunSeconds(0.5);
  EXPECT_THAT(_recorder.Take(), ElementsAre("in Zone", "hit Ground"));
  _body.Type = BodyType::Kinematic;
  RunFrames(5);
  _box.SetTrigger(true);
  RunFrames(5);
  _box.SetTrigger(false);
  _body.Type = BodyType::Dynamic;
  RunFrames(5);
  EXPECT_THAT(_recorder.Take(), IsEmpty());
  // Leaving the simulation ends both pairings, in no promised order.
  _body.SetSimulated(false);
  RunFrames(2);
  EXPECT_THAT(_recorder.Take(), testing::UnorderedElementsAre("out Zone", "off Ground"));
}

TEST_F(PhysicsTest, LayersAndIgnoredPairsDropAContactThatExists) {
  BoxCollider& upper = AddBox("Upper", {0, -0.8f}, {10, 1});
  BoxCollider& lower = AddBox("Lower", {0, -3}, {10, 1});
  upper.Host().SetLayer(OtherLayer);
  RunSeconds(0.5);
  // With the layers parted, the resting contact ends and the box falls 2.2 units to the lower one
  // in about 0.7 s, within the second allowed.
  Physics::SetLayersCollide(OtherLayer, Layer::Default, false);
  RunSeconds(1);
  lower.IgnoreCollision(_box);
  RunSeconds(1);
  EXPECT_THAT(_recorder.Take(), ElementsAre("hit Upper", "off Upper", "hit Lower", "off Lower"));
}

TEST_F(PhysicsTest, ATweenedPendulumHitsWithItsTrueSpeed) {
  constexpr float Radius = 6;
  constexpr float DegreesPerSecond = 90;
  _body.GravityScale = 0;
  // Each start angle puts the hit at another phase between frames and steps.
  for (const float start : {-30.f, -31.f, -32.f, -33.f, -34.f, -35.f, -36.f, -37.f, -38.f}) {
    _body.SetPosition({});
    _body.Velocity = {};
    Object& pivot = Object::Create("Pivot");
    pivot.SetPosition({0, Radius});
    pivot.SetRotation(start);
    AddBox("Bob", {0, -Radius}, {1, 0.2f}, &pivot);
    Tween::RotateBy(pivot, DegreesPerSecond, 1).InSteps();
    float speed = 0;
    _recorder.OnHit = [&](const Collision& hit) { speed = Length(hit.RelativeVelocity); };
    ASSERT_TRUE(RunUntil([&] { return speed > 0; }, 1));
    // The bob is 6 units from the pivot and turns 90 degrees a second, so it moves at 6 * 1.571 =
    // 9.42. It has no rigidbody of its own, so this speed has to come from the tweened motion. The
    // body is at rest and adds nothing.
    EXPECT_NEAR(speed, Radius * DegreesPerSecond * DegreesToRadians, 0.3) << start;
    pivot.DestroyNow();
  }
}

TEST_F(PhysicsTest, AHandlerMayTeleportTheBodyAndDestroyItsJoint) {
  AddBox("Wall", {4, 0}, {1, 20});
  // Both walls are touched at the same moment. When the first hit moves the body away, the second
  // must be dropped, so one hit and one exit are expected, from whichever wall came first. The
  // trigger at -10 lies between the old place and the new one and must stay silent, since a
  // teleport does not sweep.
  AddBox("SameWall", {4, 0}, {1, 20});
  AddTrigger("OnTheWayBack", {-10, 0}, {1, 20});
  DistanceJoint& joint = AddJoint({4, 4});
  _recorder.OnHit = [&](const Collision& /*collision*/) {
    joint.Host().DestroyNow();
    _body.SetPosition({-20, 0});
    _body.Velocity = {};
  };
  RunSeconds(2);
  EXPECT_EQ(_body.Position().x, -20);
  EXPECT_THAT(_recorder.Take(),
              ElementsAre(testing::StartsWith("hit"), testing::StartsWith("off")));
}

TEST_F(PhysicsTest, AJointKeepsTheSpeedOfATightSwingAndReelsWithoutAddingAny) {
  _body.GravityScale = 0;
  _body.Velocity = {20, 0};
  DistanceJoint& joint = AddJoint({0, 3});
  RunSeconds(1);
  // At 20 units a second on a radius of 3, each step turns the body by about 7.6 degrees, enough
  // for a careless correction to gain or lose speed.
  EXPECT_NEAR(Length(_body.Velocity), 20, 0.01);
  _body.Velocity = {};
  joint.ReelSpeed = 2;
  // The length shrinks from 3 at 2 units a second: it is 2 after half a second, reaches 1 after a
  // full one and then holds. The body is moved without being given velocity.
  joint.Distance = 1;
  RunSeconds(0.5);
  EXPECT_NEAR(Distance(_body.Position(), {0, 3}), 2, 0.05);
  RunSeconds(1);
  EXPECT_NEAR(Distance(_body.Position(), {0, 3}), 1, 0.01);
  EXPECT_EQ(_body.Velocity, Vec2());
}

TEST_F(PhysicsTest, ABodyIsDrawnEvenlyWhileTheGameSeesItsSteps) {
  _body.Type = BodyType::Kinematic;
  _body.Velocity = {30, 0};
  RunFrames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = _box.Host().DrawPosition().x;
    RunFrames();
    // A frame is worth 30 / 60 = 0.5 units and a step 30 * 0.02 = 0.6. The drawn position is
    // spread evenly over the frames, while Position stays on multiples of 0.6. Twelve frames hold
    // ten steps, so some frames pass without one.
    EXPECT_NEAR(_box.Host().DrawPosition().x - before, 0.5, 1e-3);
    EXPECT_NEAR(std::remainder(_body.Position().x, 0.6), 0, 1e-3);
  }
}

TEST_F(PhysicsTest, ASteadyStepAllocatesNothing) {
  AddBox("Ground", {0, -0.8f}, {100, 1}).Material = PhysicsMaterial{.Friction = 0};
  AddTrigger("Zone", {}, {100, 4});
  AddJoint({0, 50});
  _body.Velocity = {0.1f, 0};
  // Whatever is allocated while things settle falls before the first count. The stays checked at
  // the end show that the steps measured had live pairings to work on.
  RunSeconds(0.5);
  const size_t before = AllocationCount();
  RunSeconds(1);
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_GT(_recorder.Stays, 50);
}

TEST_F(PhysicsTest, CastsHitEachSolidColliderOnceNearestFirst) {
  Object& trough = Object::Create("Trough");
  trough.SetPosition({10, -2});
  trough.Add<PolygonCollider>(Trough);
  Object& ball = Object::Create("Ball");
  ball.SetPosition({4, 0});
  ball.SetLocalScale(2);
  ball.Add<CircleCollider>(0.5f);
  AddTrigger("Zone", {2, 0}, {1, 1});
  AddBox("Masked", {5, 0}, {1, 1}).Host().SetLayer(OtherLayer);

  std::vector<CastHit> hits;
  const auto describe = [&] {
    std::vector<std::string> lines;
    for (const CastHit& hit : hits) {
      lines.push_back(fmt::format("{} {:.1f}", hit.Collider->Host().Name(), hit.Distance));
    }
    return lines;
  };
  // The direction has length 3, yet distances come out in world units. The ball's radius doubles
  // with its scale to 1, so it starts at 3. The trough counts once at 7, though the ray also
  // crosses its far wall at 12. The trigger and the masked box are left out.
  Physics::RaycastAll({}, {3, 0}, Infinity, Layer::Default, hits);
  EXPECT_THAT(describe(), ElementsAre("Body 0.0", "Ball 3.0", "Trough 7.0"));
  // The box reaches 1 unit ahead of its centre, so the distances shrink by 1 while the point of
  // contact stays at 7. The earlier hits are replaced, not added to.
  Physics::BoxCastAll(Rect::FromCenter({}, {2, 1}), {1, 0}, Infinity, Layer::Default, hits);
  EXPECT_THAT(describe(), ElementsAre("Body 0.0", "Ball 2.0", "Trough 6.0"));
  EXPECT_NEAR(hits.back().Point.x, 7, 0.01);
  // This line runs between the inner faces at 8 and 12 and above the floor, so a hit would mean
  // that the hollow had been filled in.
  EXPECT_FALSE(Physics::Linecast({8.5f, 0}, {11.5f, 0}, LayerMask::All()));
  EXPECT_EQ(Physics::Linecast({10, 0}, {20, 0}, LayerMask::All())->Normal, Vec2(-1, 0));
}

TEST_F(PhysicsTest, OverlapsSeeEveryMoveAtOnce) {
  BoxCollider& rock = AddBox("Rock", {5, 0}, {1, 1});
  BoxCollider& zone = AddTrigger("Zone", {5, 0}, {1, 1});
  std::array<Collider*, 4> found{};
  EXPECT_THAT(Physics::OverlapCollider(_box, LayerMask::All(), found), IsEmpty());
  _body.SetPosition({4.5f, 0});
  EXPECT_THAT(Physics::OverlapCollider(_box, LayerMask::All(), found), ElementsAre(&rock));
  EXPECT_THAT(Physics::OverlapCircle({6, 0}, 0.6f, LayerMask::All(), found, Triggers::Include),
              ElementsAre(&rock, &zone));
  // The rock's nearest corner is 0.71 away, beyond the radius of 0.6, although the circle's
  // bounding box does reach it.
  EXPECT_THAT(Physics::OverlapCircle({6, 1}, 0.6f, LayerMask::All(), found), IsEmpty());
  EXPECT_EQ(
      Physics::OverlapBox({{0, -1}, {9, 1}}, LayerMask::All(), std::span(found).first(1)).size(),
      1);
}

TEST_F(PhysicsTest, OutlinesSplitIntoConvexPiecesOfTheSameArea) {
  for (int corners = 3; corners < 40; ++corners) {
    std::vector<Vec2> star;
    for (int corner = 0; corner < corners; ++corner) {
      // Three corners get the radii 1, 4 and 7, while any multiple of 7 gives a regular polygon.
      // The corners run clockwise and the pieces come back the other way round, hence the minus
      // sign in the area check, which a gap or an overlap would upset.
      const float radius = 1 + static_cast<float>(corner * corners % 7);
      star.push_back(
          Rotated({radius, 0}, -360.f * static_cast<float>(corner) / static_cast<float>(corners)));
    }
    float area = 0;
    for (const std::vector<Vec2>& piece : SplitIntoConvex(star)) {
      EXPECT_LE(piece.size(), MaxConvexVertices);
      area += SignedArea(piece);
    }
    EXPECT_NEAR(area, -SignedArea(star), 1e-2) << corners;
  }
}

TEST_F(PhysicsTest, BadShapesDoNotStopTheProgram) {
  // The edges cross, so this outline encloses no simple area. It is reported as one fault, and Add
  // still returns.
  Object::Create("Crossed").Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 1}, {1, 0}, {0, 1}});
  EXPECT_EQ(TakeFaults().size(), 1);
  // A box with no height and one scaled to nothing lie right on the body, and neither may produce
  // a contact.
  AddBox("Flat", {}, {1, 0});
  AddBox("Vanished", {}, {1, 1}).Host().SetLocalScale(0);
  RunFrames(3);
  EXPECT_THAT(_recorder.Take(), IsEmpty());
}

}  // namespace
}  // namespace engine
