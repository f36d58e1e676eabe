// A flock of bats that flies from right to left at a steady speed.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"

namespace engine {
class Collider;
}

namespace zubo {

class BatCluster final : public Component {
 public:
  static constexpr std::string_view Sound = "BatsSpell";
  // Units a second.
  static constexpr float Speed = 10;

  // With all its bats inactive.
  static BatCluster& Build(Object& parent);

  // As many bats fly as the spell's effect says. The action runs when the flock goes, for any
  // reason.
  void MoveBats(SpellId spellRarity, float startPositionX, float endPositionX,
                Action onMovementEnd);
  void StopBats(Action onComplete);
  // Around the flock's position and all its bats, also those that do not fly.
  Rect ClusterBounds() const;

  std::vector<Handle<Object>> BatList;
  // For the bots to look at: a copy of each bat's collider that collides with nothing.
  std::vector<Handle<Collider>> BatCollidersList;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void BatAnimationEnded() { Host().Destroy(); }

  Action _onMovementEnd;
  Tween _moveTween;
};

}  // namespace zubo
