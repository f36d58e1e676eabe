// The buttons with which the local player casts the spells taken into an online race, and the row
// that holds them on the side of the player's hand.
#pragma once

#include "engine/ui/build.h"
#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"
#include "spells/spell_card_info.h"

namespace engine::ui {
class Box;
class Button;
class GridLayout;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

enum class ConnectionStatus : int32_t;
enum class CharacterState : uint8_t;
struct Spell;

class SpellButton final : public Component {
 public:
  static constexpr Vec2 Size{150, 150};

  // Hidden, and with no spell.
  static SpellButton& Build(ui::Parent parent);
  // Ten and below, the cooldown shows tenths.
  static std::string CooldownText(float secondsLeft);

  void AssignSpellCards(const SpellCardInfo& info);
  int32_t Quantity() const { return _quantity; }
  void SetQuantity(int32_t quantity);
  void IncreaseAmount(int amount) { SetQuantity(_quantity + amount); }
  void SetAccentColor(Color color);
  ui::Button& Button() const;
  void UseSpell();
  // Takes the count from the account again.
  void ReSyncButton();

  // On every press.
  static inline Event<SpellId> SpellButtonClicked;

  Handle<ui::Image> Outline;
  Handle<ui::Image> Icon;
  // May be absent.
  Handle<ui::Label> Count;
  SpellId Id = SpellId::None;

 private:
  friend class RaceHudBuilder;

  void OnEnable() override;
  void OnDisable() override;
  void OnSpellUsed(int64_t casterId, const Spell* spell);
  void OnCharacterStateChanged(CharacterState state);
  void OnConnectionStatusChanged(ConnectionStatus status);
  void OnAuthenticated(bool isSuccess);
  void MoveToDisabled();

  Handle<ui::Label> _cooldownTimeText;
  float _cooldownTime = 0;
  int32_t _quantity = 0;
  // Own the subscriptions of the time that the button is enabled, and of a lost link.
  Trackable _waitingForLogin;
  const QenLog _log{"SpellButton", DebugLevels::Info};
};

class SpellButtonsContainerManager final : public Component {
 public:
  static constexpr size_t SlotCount = 2;

  // Usable buttons, and those used up or left empty.
  static std::vector<Handle<SpellButton>>& ActiveSpellButtons() { return _activeSpellButtons; }
  static std::vector<Handle<SpellButton>>& DisabledSpellButtons() { return _disabledSpellButtons; }

  // The layout as built is the one for a left-handed player.
  void SetHandOrientation(bool leftHanded);
  // After coming back into a race that is under way, from the choice kept for each slot.
  void RecreateSpellButtonsOnReEnter();

  Handle<ui::GridLayout> HorizontalLayouter;

 private:
  struct Layout {
    Vec2 AnchorMin{};
    Vec2 AnchorMax{};
    float AnchoredX = 0;
    float PivotX = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  static Layout Capture(const ui::Box& box);
  static void Restore(ui::Box& box, const Layout& layout, bool mirrored);

  static inline std::vector<Handle<SpellButton>> _activeSpellButtons;
  static inline std::vector<Handle<SpellButton>> _disabledSpellButtons;
  static inline const StaticReset _reset{_activeSpellButtons, _disabledSpellButtons};

  Layout _container;
  Layout _grid;
  const QenLog _log{"SpellButtonsContainerManager", DebugLevels::Debug};
};

}  // namespace zubo
