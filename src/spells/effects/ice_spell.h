// Slows its target down for a while. In an online race a block of ice flies there from the caster.
#pragma once

#include "spells/spell_base.h"

namespace zubo {

class PlayerControllerBase;

class IceSpell final : public SpellBase {
 public:
  // With the caster's slot and the flying block, and with the target.
  static inline Event<Object&, Object&> IceSpellLaunched;
  static inline Event<Object&> IceSpellHit;

  // Units a second. A swing holds a racer below 60 across, so the block always catches up.
  static constexpr float FlySpeed = 80;
  static constexpr float SlowdownMultiplier = 0.5f;

  IceSpell() : SpellBase("IceSpell") {}

  void StartSpell() override { _execution = StartRoutine(ExecuteIceSpell()); }
  void StopSpell(bool force) override;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;
  Routine ExecuteIceSpell();
  Routine FlyFrom(Handle<PlayerControllerBase> sender);
  void Freeze();
  void ResetState();

  RoutineHandle _execution;
  Handle<Object> _flyingIceBlock;
  // Where the block was at the last two steps, between which it is drawn.
  Vec2 _flewFrom{};
  Vec2 _flewTo{};
  std::vector<StatusHold> _slowdown;
};

}  // namespace zubo
