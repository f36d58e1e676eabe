// The spells tab of the items panel: the card packs to open, and the cards that the player owns,
// with a mark on those in the deck that online races draw from.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"
#include "ui/kit/push_button.h"

namespace engine::ui {
class Image;
class Label;
class StackLayout;
}  // namespace engine::ui

namespace zubo {

class CardPackItem;
class SpellCard;
struct Reward;

class SpellShopManager : public Component {
 public:
  // Of a card in the grid, against its size in a race's deck.
  static constexpr float CardScale = 0.55f;
  static inline Event<> Opened;
  static inline Event<> Closed;
  static inline Event<> TabClicked;
  static inline Event<SpellCard&> SpellCardSelected;
  static inline Event<CardPackItem&> CardPackSelected;
  static inline Event<CardPackId, const std::vector<SpellId>&> PackCardsReceived;
  static inline Event<> DeselectAllClicked;
  static inline Handle<Component> CurrentlySelected;

  void OnOpenPacksTabClicked();
  void OnOwnedCardsClicked();
  void OnDeselectAllCardsClicked();
  void OnBuyMoreClicked();
  void MarkCardAsInDeck(SpellCard& card);
  void UnMarkCardAsInDeck(SpellCard& card);
  void UpdateClientCardInventory();
  void UpdateSpellPackWaitingCount();

  int SpellDeckCount() const { return _spellDeckCount; }
  void SetSpellDeckCount(int value);
  const std::vector<Handle<SpellCard>>& SpellCards() const { return _spellCards; }

  Handle<Object> _cardsContainer;
  Handle<Object> _cardPacksContainer;
  Handle<Object> _cardsGrid;
  Handle<ui::StackLayout> _buttonsHorizontalLayoutGroup;
  Handle<kit::PushButton> _openCardPacksButton;
  Handle<kit::PushButton> _ownedCardsButton;
  Handle<kit::PushButton> _deleselectAllButton;
  Handle<kit::PushButton> _buyMoreButton;
  Handle<Object> _openCardPackBackgound;
  Handle<Object> _ownedCardsBackground;
  std::vector<Handle<CardPackItem>> _cardPackItems;
  Handle<ui::Image> _glowItem;
  Handle<Object> _spellDecksCounter;
  Handle<ui::Label> _spellDecksCountText;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnCardPackClicked(CardPackItem& tile);
  void OnCardClicked(SpellCard& card);
  void OnSpellCardSelected(SpellCard& card);
  void OnCardPackSelected(CardPackItem& tile);
  void OnCardPackOpened(CardPackId pack, const std::vector<SpellId>& spells);
  void OnSpellPackOpeningAnimationEnded();
  void OnCardPackClaimed(const Reward& reward);
  void UnMarkAll();
  void CreateInitalMarks();
  void SetGlow(Component* target, Color color, Vec2 expansion);

  Handle<kit::PushButton> _selectedTabButton;
  std::vector<Handle<SpellCard>> _spellCards;
  int _spellDeckCount = 0;
  const QenLog _log{"SpellShopManager", DebugLevels::Debug};
};

}  // namespace zubo
