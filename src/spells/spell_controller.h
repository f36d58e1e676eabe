// Runs the spells of a match: makes a copy of a spell's effect for each target, and removes it
// when it has ended.
#pragma once

#include <array>
#include <map>

#include "foundation/prelude.h"
#include "models/catalogue/spell.h"
#include "spells/spell_events.h"

namespace zubo {

class CharacterController;
class SpellBase;
struct SpellTemplate;
enum class ContentType : uint8_t;

class SpellController : public Component {
 public:
  static inline auto& EffectedFromSpell = SpellEvents::EffectedFromSpell;
  static inline auto& SpellAnimationEnded = SpellEvents::SpellAnimationEnded;

  static void FireEffectedFromSpell(int64_t caster, SpellId spell, int64_t effectedUser,
                                    Object* effectedTransform) {
    EffectedFromSpell.Raise(caster, spell, effectedUser, effectedTransform);
  }

  virtual void UseSpell(SpellId /*spellId*/) {}
  // Says which racers spells can reach.
  void InitializePlayers(const std::vector<Handle<CharacterController>>& characters);

  // `spell` is the catalogue's own record: a duration of 0 is changed there.
  void ExecuteSpell(Spell* spell, std::vector<int64_t> affectedIds, int64_t senderId,
                    bool doesSpellEffectsEveryone);
  void ExecuteSpell(Spell* spell, int64_t id, int64_t senderId);

  // The targets of the last spell, as they were received.
  std::vector<int64_t> AffectedPlayerIds;

 protected:
  // With the race's HUD.
  explicit SpellController(ContentType gamePanel) : _gamePanel(gamePanel) {}

  void OnDestroy() override;

  const QenLog _log{"SpellController", DebugLevels::Debug};

 private:
  struct Cast {
    const Spell& Record;
    const SpellTemplate& Template;
    int64_t SenderId;
    std::vector<Handle<SpellBase>> Copies{};
  };

  void CastOnPlayers(Cast& cast, const std::vector<int64_t>& affectedIds);
  void CastOnCamera(Cast& cast, const std::vector<int64_t>& affectedIds);
  SpellBase& MakeCopy(Cast& cast, Object& parent, Handle<CharacterController> target);
  static void RemoveExistingSpellFromTransform(const Object& transform, const Spell& spell);
  Routine StartCopiesAfterStep(std::vector<Handle<SpellBase>> copies);
  void StartCopies(const std::vector<Handle<SpellBase>>& copies);
  void OnSpellAnimationEnded(SpellBase& spellBase);

  // Of these a target holds one running copy at most.
  static constexpr std::array _spellsThatWillBeOverriden{
      SpellEffectType::Shield, SpellEffectType::SpeedUp, SpellEffectType::Drunk,
      SpellEffectType::Ghost, SpellEffectType::Ice};

  ContentType _gamePanel;
  std::map<int64_t, Handle<CharacterController>> _playerDictionary;
  std::vector<Handle<SpellBase>> _copies;
};

}  // namespace zubo
