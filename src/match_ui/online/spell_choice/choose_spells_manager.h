// The inside of the spell-choosing popup: the player's cards fanned out on an arc, and the two
// slots that they are dragged into. Switched off, it turns the choice into the race's spell
// buttons.
#pragma once

#include <unordered_map>

#include "foundation/prelude.h"
#include "spells/spell_card_info.h"

namespace engine::ui {
class Box;
}

namespace zubo {

class SpellCardInputControl;
class SpellCardSlot;
class SpellOverlayManager;

// A card's place in the fan.
struct SpellCardInitialProperty {
  Vec2 Position{0, 0};
  Vec2 Scale{1, 1};
  // About z, in degrees.
  float Rotation = 0;
  int32_t SiblingIndex = 0;
};

class ChooseSpellsManager final : public Component {
 public:
  // The key under which slot `index` keeps its spell id for the race.
  static std::string SpellKey(size_t index);
  // By effect type, and within one type from the commonest card to the rarest.
  static std::vector<SpellCardInfo> SortCards(const std::vector<SpellCardInfo>& cards);
  // Where card `k` of a fan stands, for a fan offset `h` and `count` cards.
  static SpellCardInitialProperty FanPlace(int h, size_t count, float radius, float sliceAngle,
                                           float cardWidth);
  static int FirstFanOffset(size_t count) { return static_cast<int>(count / 2); }
  static int NextFanOffset(int h, size_t count) { return h == 1 && count % 2 == 0 ? -1 : h - 1; }

  void SelectSpell(SpellCardSlot& slot, SpellCardInputControl& card,
                   const std::function<void(const SpellCardInfo&)>& callback);
  void ReplaceSpell(SpellCardSlot& slot, SpellCardInputControl& card,
                    const std::function<void(const SpellCardInfo&)>& callback);
  void SetCard(SpellCardInputControl& card, const SpellCardInfo& info);
  void ArrangeAllCardsOnDeck();
  void ToggleAllCards(bool canDrag);
  void ToggleOtherCards(bool canDrag, const SpellCardInputControl& except);
  void MakeSlotsWaitDeck(bool isWaiting);
  static SpellCardInitialProperty SetCardInitialProperties(Vec2 position, float rotation,
                                                           Vec2 scale, int32_t siblingIndex);
  void ResetAllCards() { SpellCardInitialProperties.clear(); }

  const std::vector<Handle<SpellCardInputControl>>& UnselectedSpells() const {
    return _unselectedSpells;
  }
  const std::vector<Handle<SpellCardSlot>>& SpellSlots() const { return _spellSlots; }

  std::unordered_map<Handle<Object>, SpellCardInitialProperty> SpellCardInitialProperties;
  Handle<SpellCardInputControl> SelectedCard;

 private:
  friend class ChooseSpellsPopupView;
  friend class ChooseSpellsPopupBuilder;

  void OnEnable() override;
  void OnDisable() override;
  void CreateCards();
  void LayOutCard(size_t k, int h);
  void SetUpSlots();
  void MakeSpellButtons();
  const SpellCardInfo* FindInfo(SpellId id) const;

  std::vector<Handle<SpellCardInputControl>> _unselectedSpells;
  std::vector<Handle<SpellCardInputControl>> _selectedSpells;
  std::vector<Handle<SpellCardSlot>> _spellSlots;
  std::vector<SpellCardInfo> _cardInfos;
  Handle<Object> _startPoint;
  Handle<ui::Box> _cardsContainer;
  Handle<ui::Box> _deckArcCenter;
  float _sliceAngle = 7;
  Handle<Object> _spellOverlay;
  Handle<SpellOverlayManager> _spellOverlayManager;
  float _radius = 0;
  const QenLog _log{"ChooseSpellsManager", DebugLevels::Debug};
};

}  // namespace zubo
