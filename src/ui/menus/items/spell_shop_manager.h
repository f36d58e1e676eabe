// The spells tab of the items panel: the card packs to open, and the cards that the player owns,
// with a mark on those in the deck that online races draw from.
#pragma once

#include "engine/ui/geometry.h"
#include "foundation/collections/stack_queue.h"
#include "foundation/pool/qen_object_pool_manager.h"
#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"
#include "ui/kit/push_button.h"

namespace engine::ui {
class Image;
class Label;
class ScrollView;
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
  // The insets below the tab buttons, and above the row of buttons at the bottom when it shows.
  static constexpr ui::Insets InsetMargins{0, 116, 0, 120};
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
  void OnScrollValueChanged();
  void HandleScrollPooling();

  int SpellDeckCount() const { return _spellDeckCount; }
  void SetSpellDeckCount(int value);
  const std::vector<Handle<SpellCard>>& SpellCards() const { return _spellCards; }
  // Lowest first.
  std::vector<Object*> SideBorders() const;

  // One tile of the decorative band that scrolls beside the grid.
  PoolTemplate _sideBorderTemplate;
  Handle<ui::ScrollView> _scroller;
  Handle<Object> _sideBordersContainer;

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

  void SelectTab(kit::PushButton& tab);
  void OnCreate() override;
  void LayOutSideBorders();
  Object& SpawnSideBorder(float bottom);
  Handle<kit::PushButton> _selectedTabButton;
  std::vector<Handle<SpellCard>> _spellCards;
  // Front = lowest tile.
  StackQueue<Handle<Object>> _sideBorders;
  int _lastUnitwisePosition = 0;
  float _sideBorderHeight = 0;
  int _spellDeckCount = 0;
  const QenLog _log{"SpellShopManager", DebugLevels::Debug};
};

}  // namespace zubo
