#include "spells/effects/bat_cluster.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "models/catalogue/spell.h"
#include "race/layers.h"
#include "race/race_context.h"
#include "spells/effects/spell_looks.h"

namespace zubo {
namespace {

constexpr float BatRadius = 0.32f;

// A wedge that grows from its tip, so that any number of bats makes a flock. There is room to swing
// below it and above it.
const std::array<Vec2, 10> Formation{{{0, 1.2f},
                                      {1, 2},
                                      {1.1f, 0.4f},
                                      {2.1f, 1.3f},
                                      {2.2f, 2.7f},
                                      {2.3f, -0.2f},
                                      {3.2f, 2},
                                      {3.3f, 0.6f},
                                      {4.2f, 1.3f},
                                      {4.3f, 2.8f}}};

// A longer flock repeats the wedge behind itself.
constexpr float FormationLength = 5.4f;

// The strongest bats spell of the catalogue decides how many bats there are, flying or not. A
// flock made before the catalogue has arrived, such as a stage's roost, keeps one wedge.
size_t LargestFlock() {
  size_t largest = 0;
  for (const auto& [id, spell] : RaceSession::Current().Config().Spells) {
    if (spell.EffectType == SpellEffectType::Bats) {
      largest = std::max<size_t>(largest, spell.Effect);
    }
  }
  return largest > 0 ? largest : Formation.size();
}

Object& AddBat(Object& flock, Vec2 position) {
  Object& bat = Object::CreateInactive("Bat", &flock);
  bat.SetLocalPosition(position);
  bat.SetTag(Tags::BatSpell);
  bat.SetLayer(Layers::BatsLayer);
  bat.Add<CircleCollider>(BatRadius).Material = NonFriction;
  SpellLooks::DressBat(bat);
  return bat;
}

}  // namespace

BatCluster& BatCluster::Build(Object& parent) {
  return Object::Instantiate("BatCluster", &parent, [](Object& object) -> BatCluster& {
    auto& flock = object.Add<BatCluster>();
    const size_t count = LargestFlock();
    for (size_t i = 0; i < count; ++i) {
      // Each repeat of the formation stands one length further on.
      const size_t row = i / Formation.size();
      const Vec2 offset(static_cast<float>(row) * FormationLength, 0);
      const Vec2 position = Formation[i % Formation.size()] + offset;
      flock.BatList.emplace_back(AddBat(object, position));
    }
    return flock;
  });
}

void BatCluster::OnCreate() {
  for (const auto& bat : BatList) {
    BatCollidersList.emplace_back(ColliderExtensions::CreateCloneCollider(bat->Get<Collider>()));
  }
}

void BatCluster::OnDestroy() {
  Audio::StopFollowing(Sound, Host());
  if (_onMovementEnd) _onMovementEnd();
}

void BatCluster::MoveBats(SpellId spellRarity, float startPositionX, float endPositionX,
                          Action onMovementEnd) {
  _onMovementEnd = std::move(onMovementEnd);
  Host().SetLocalPosition({startPositionX, Host().LocalPosition().y});
  const size_t count = std::min<size_t>(
      RaceSession::Current().Config().Spells.At(spellRarity).Effect, BatList.size());
  for (size_t i = 0; i < count; ++i) BatList[i]->SetActive(true);
  _moveTween = Tween::MoveLocalX(this, endPositionX, (startPositionX - endPositionX) / Speed);
  _moveTween.OnComplete(this, &BatCluster::BatAnimationEnded);
}

void BatCluster::StopBats(Action onComplete) {
  _moveTween.Cancel();
  _onMovementEnd = std::move(onComplete);
  BatAnimationEnded();
}

Rect BatCluster::ClusterBounds() const {
  Rect bounds{Host().Position(), Host().Position()};
  for (const auto& collider : BatCollidersList) {
    bounds = bounds.Including(collider->Bounds().Min).Including(collider->Bounds().Max);
  }
  return bounds;
}

}  // namespace zubo
