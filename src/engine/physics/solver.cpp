#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

b2Vec2 ToSolver(Vec2 vector) { return {vector.x, vector.y}; }

Vec2 FromSolver(b2Vec2 vector) { return {vector.x, vector.y}; }

Collider& ColliderOf(b2Fixture& fixture) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
  return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

// Box2D aborts on a polygon that is left without area once it has welded its close corners.
std::optional<b2PolygonShape> ToPolygon(const Convex& shape) {
  constexpr float LeastArea = 1e-4f;
  std::array<Vec2, MaxConvexVertices> kept{};
  size_t count = 0;
  for (const Vec2& corner : shape.Corners()) {
    const auto isClose = [&](Vec2 other) { return Distance(corner, other) < b2_linearSlop; };
    if (std::ranges::none_of(std::span(kept).first(count), isClose)) kept[count++] = corner;
  }
  if (!(SignedArea(std::span(kept).first(count)) > LeastArea)) return std::nullopt;
  std::array<b2Vec2, MaxConvexVertices> corners{};
  std::ranges::transform(kept, corners.begin(), ToSolver);
  b2PolygonShape polygon;
  polygon.Set(corners.data(), static_cast<int32>(count));
  return polygon;
}

b2BodyType ToSolver(SolverBody::Kind kind) {
  switch (kind) {
    case SolverBody::Kind::Kinematic: return b2_kinematicBody;
    case SolverBody::Kind::Dynamic: return b2_dynamicBody;
    case SolverBody::Kind::Static: break;
  }
  return b2_staticBody;
}

}  // namespace

class Solver::World final : public b2ContactListener {
 public:
  explicit World(ContactHandler handler) : _handler(std::move(handler)) {
    Bodies.SetAllowSleeping(false);
    Bodies.SetContactListener(this);
    Anchors.reserve(16);
  }

  // Gravity reaches the bodies as a force.
  b2World Bodies{b2Vec2_zero};
  std::vector<b2Body*> Anchors;

 private:
  // Nothing sleeps, so this sees every touching pair at every step. Filtering here instead of in
  // the broad phase lets layers and materials change at any time.
  void PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) override {
    b2Fixture& first = *contact->GetFixtureA();
    b2Fixture& second = *contact->GetFixtureB();
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Vec2 velocity = second.GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]) -
                            first.GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]);
    SolverContact report{ColliderOf(first), ColliderOf(second), FromSolver(velocity), {}};
    for (int index = 0; index < contact->GetManifold()->pointCount; ++index) {
      report.Points.Add({FromSolver(manifold.points[index]), -FromSolver(manifold.normal)});
    }
    const std::optional<PhysicsMaterial> surface = _handler(report);
    contact->SetEnabled(surface.has_value());
    if (!surface) return;
    contact->SetFriction(surface->Friction);
    contact->SetRestitution(surface->Bounciness);
  }

  ContactHandler _handler;
};

Solver::Solver(ContactHandler handler) : _world(std::make_unique<World>(std::move(handler))) {}

Solver::~Solver() = default;

// Box2D pools its bodies and joints, so making them for one step is cheap, and no joint can
// outlive one of its ends.
void Solver::Tether(SolverBody& body, Vec2 anchor, Vec2 anchorVelocity, float distance) {
  b2BodyDef anchorDefinition;
  anchorDefinition.type = b2_kinematicBody;
  anchorDefinition.position = ToSolver(anchor);
  anchorDefinition.linearVelocity = ToSolver(anchorVelocity);
  b2DistanceJointDef joint;
  joint.bodyA = _world->Anchors.emplace_back(_world->Bodies.CreateBody(&anchorDefinition));
  joint.bodyB = body._body;
  joint.collideConnected = true;
  joint.length = joint.minLength = joint.maxLength = distance;
  _world->Bodies.CreateJoint(&joint);
}

void Solver::Step(float seconds) {
  _world->Bodies.Step(seconds, VelocityIterations, PositionIterations);
  for (b2Body* anchor : _world->Anchors) _world->Bodies.DestroyBody(anchor);
  _world->Anchors.clear();
}

SolverBody::SolverBody(std::shared_ptr<Solver> solver) : _solver(std::move(solver)) {
  const b2BodyDef definition;
  _body = _solver->_world->Bodies.CreateBody(&definition);
}

SolverBody::~SolverBody() { _solver->_world->Bodies.DestroyBody(_body); }

void SolverBody::AddShape(Collider& collider, const Convex& shape) {
  b2FixtureDef fixture;
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  if (shape.IsCircle()) {
    b2CircleShape circle;
    circle.m_p = ToSolver(shape.Corners()[0]);
    circle.m_radius = shape.Radius();
    fixture.shape = &circle;
    _body->CreateFixture(&fixture);
  } else if (const std::optional<b2PolygonShape> polygon = ToPolygon(shape)) {
    fixture.shape = &*polygon;
    _body->CreateFixture(&fixture);
  }
}

void SolverBody::RemoveShapes(const Collider& collider) {
  for (b2Fixture* fixture = _body->GetFixtureList(); fixture != nullptr;) {
    b2Fixture* const next = fixture->GetNext();
    if (&ColliderOf(*fixture) == &collider) _body->DestroyFixture(fixture);
    fixture = next;
  }
}

void SolverBody::SetKind(Kind kind) { _body->SetType(ToSolver(kind)); }

void SolverBody::SetMass(float mass) {
  const b2MassData data{mass, b2Vec2_zero, 0};
  _body->SetMassData(&data);
}

// Placing a body makes Box2D look for its contacts before the next step, which a new kind or a new
// shape needs as well.
void SolverBody::Place(const Affine& transform) {
  _body->SetTransform(ToSolver(transform.Origin), AngleOf(transform.X) * DegreesToRadians);
}

void SolverBody::SetVelocity(Vec2 velocity, float degreesPerSecond) {
  _body->SetLinearVelocity(ToSolver(velocity));
  _body->SetAngularVelocity(degreesPerSecond * DegreesToRadians);
}

void SolverBody::AddForce(Vec2 force) { _body->ApplyForceToCenter(ToSolver(force), true); }

Vec2 SolverBody::Position() const { return FromSolver(_body->GetPosition()); }

Vec2 SolverBody::Velocity() const { return FromSolver(_body->GetLinearVelocity()); }

}  // namespace engine
