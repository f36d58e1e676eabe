// The list of the HUD that tells, newest on top, who cast what on whom, and who died.
#pragma once

#include <deque>

#include "engine/ui/build.h"
#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"
#include "models/enums/spell_enums.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

// One line of the log, which shows at full strength, fades at the end of its life and then waits
// to be used again.
class CombatLogItem final : public Component {
 public:
  static constexpr float HoldSeconds = 3;
  static constexpr float FadeSeconds = 1;
  // The racer's colour, taken this far towards white, reads on the line's dark plate.
  static constexpr float NameLightness = 0.45f;

  static CombatLogItem& Build(ui::Parent parent);

  void Log(int64_t casterUserId, int64_t effectedUserId, SpellEffectType usedSpell);
  void ToPool();

  Handle<ui::Label> KillerNameText;
  Handle<ui::Label> VictimNameText;
  Handle<ui::Image> SpellUsedImage;
  Handle<ui::Image> Plate;

 private:
  void SetAlpha(float alpha);
};

class CombatLogsManager final : public Component {
 public:
  // The idle lines, oldest first. They serve every race of the run.
  static std::deque<Handle<CombatLogItem>>& PooledLogItems() { return _pooledLogItems; }

  // Whether a line can be made for these racers and this spell; tells why not.
  bool AddEntry(int64_t casterId, SpellId spellId, int64_t effectedId);

  Handle<Object> VerticalLayouter;

 private:
  void OnEnable() override;
  void OnPlayerDied(int64_t userId, DeathReason reason);
  void OnEffectedFromSpell(int64_t casterId, SpellId spellId, int64_t effectedId);
  CombatLogItem& TakeItem();

  static inline std::deque<Handle<CombatLogItem>> _pooledLogItems;
  static inline const StaticReset _reset{_pooledLogItems};

  const QenLog _log{"CombatLogsManager", DebugLevels::Debug};
};

}  // namespace zubo
