// The component at the root of every spell effect.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"
#include "race/character/racer_statuses.h"

namespace zubo {

class CharacterController;
struct Spell;

// Under what the copies of a spell are made.
enum class SpellBaseType : int32_t { GamePanel = 1, Camera = 2, Player = 3 };

// A racer that thinks for itself, and so must be told what a spell has done to it.
class SpellAwareAgent {
 public:
  virtual ~SpellAwareAgent() = default;
  virtual void SetHitByBlast(bool isHitByBlast) = 0;
  virtual void SetGhost(bool isGhost) = 0;
};

// The controller fills the fields before the copy is active, and starts it a step later. However a
// copy ends, it is then stopped with force once, so that stop must be harmless after a normal end.
class SpellBase : public Component {
 public:
  virtual void StartSpell() {}
  virtual void StopSpell(bool /*force*/) {}
  virtual void FinishSpellAnimation() { SpellAnimationEnded.Raise(*this); }
  // Stops it with force, unless that has been done.
  void CarefulStopSpell();
  // Takes the copy out of the race at once, and destroys it at the end of the frame. Left active
  // until then, it would take part in the rest of the frame's steps, and so in more of them at a
  // lower frame rate. A copy undoes its effects when it is disabled.
  void EndNow();

  Event<SpellBase&> SpellAnimationEnded;
  SpellBaseType Type = SpellBaseType::Player;
  zubo::SpellId SpellId = zubo::SpellId::None;
  int64_t SenderId = 0;
  // Seconds before the effect starts. Only the lightning heeds it.
  float ApplyAfter = 0;
  Handle<CharacterController> AffectedCharacterController;

 protected:
  explicit SpellBase(std::string className) : _log(std::move(className), DebugLevels::Debug) {}

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The catalogue's record of the spell.
  const Spell& Record() const;
  float Duration() const;
  // Logs an error when there is no target.
  bool HasTarget(std::string_view caller) const;
  CharacterController& Target() const { return *AffectedCharacterController; }
  int64_t TargetId() const;
  // Tells the game that the spell has taken effect, on the target's body and in this user's name.
  void AnnounceEffect(int64_t affectedUserId) const;

  const QenLog _log;

 private:
  // The local racer starts again after a death in a campaign.
  void OnRestartingCharacter() { CarefulStopSpell(); }
  // Clears the target's entry of this kind, if it names this copy.
  void ForgetOnTarget();

  Handle<CharacterController> _campaignCharacter;
  bool _isStoppedSpell = false;
};

}  // namespace zubo
