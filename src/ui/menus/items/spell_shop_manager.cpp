/*
 * Runs the spell shop's two tabs, card packs and owned cards, from the account data in
 * Client::AccountInfo. Enabling it subscribes the handlers, lays out the vine and opens the packs
 * tab, then fills the card grid and the pack badge. A click sets CurrentlySelected and raises a
 * selection event, which the manager also hears itself in order to place the one shared glow.
 * Scrolling moves pooled vine tiles from one end of a band to the other. Opening or claiming packs
 * refreshes the badge, while the grid is refreshed once the opening canvas asks to close.
 */
#include "ui/menus/items/spell_shop_manager.h"

#include <algorithm>

#include "app_services/assets_container.h"
#include "app_services/menu_selection_sounds.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "foundation/comparers/spell_id_comparer.h"
#include "foundation/coroutine_controller.h"
#include "foundation/display/color_templates.h"
#include "match_ui/online/spell_choice/spell_card.h"
#include "models/economy/reward.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/menus/items/card_pack_item.h"
#include "ui/menus/items/item_information_view.h"
#include "ui/overlays/pack_opening/pack_animation_canvas_manager.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

constexpr float SpacingWithoutCards = 525;
constexpr float SpacingWithCards = 205;
// Added to the target's visible size as a whole, not to each side: an unscaled pack tile of 230 by
// 330 gets a glow of 280 by 495.
constexpr Vec2 PackGlow{50, 165};
constexpr Vec2 CardGlow{85, 85};
constexpr int SideBorderPoolSize = 8;

// Goes halfway to white in each channel: 0.2 becomes 0.6, and 1 stays 1. The result is opaque,
// whatever alpha came in.
Color Lightened(Color color) {
  return {(color.R + 1) / 2, (color.G + 1) / 2, (color.B + 1) / 2, 1};
}

}  // namespace

// The pool has to exist before a band is spawned from it. The step between tiles is measured on a
// pooled tile's picture and truncated, so that tiles lie whole units apart. With nothing to
// measure, the height is not set here, and a height of zero or less makes the vine's layout and
// scrolling return early.
void SpellShopManager::OnCreate() {
  QenObjectPoolManager::CreatePool(_sideBorderTemplate, SideBorderPoolSize);
  const std::vector<Object*> pooled = QenObjectPoolManager::GetPooled(_sideBorderTemplate);
  if (!pooled.empty() && !pooled.front()->Children().empty()) {
    _sideBorderHeight = std::trunc(ui::BoxOf(pooled.front()->Child(0)).Height());
  }
}

void SpellShopManager::OnEnable() {
  // The first pack is selected below by the tab itself, which is heard as the tab's opening.
  MenuSelectionSounds::SpellPanelFirstOpenedTab = true;
  for (const auto& tile : _cardPackItems) {
    tile->Clicked.Subscribe(WhileEnabled(this), &SpellShopManager::OnCardPackClicked);
  }
  ItemInformationView::CardPackSuccesfullyOpened.Subscribe(WhileEnabled(this),
                                                           &SpellShopManager::OnCardPackOpened);
  SpellCardSelected.Subscribe(WhileEnabled(this), &SpellShopManager::OnSpellCardSelected);
  // Subscribed before OnOpenPacksTabClicked below, which raises this event: the handler has to be
  // listening by then for the first pack to get its glow.
  CardPackSelected.Subscribe(WhileEnabled(this), &SpellShopManager::OnCardPackSelected);
  GameClient::RewardClaimed.Subscribe(WhileEnabled(this), &SpellShopManager::OnCardPackClaimed);
  LayOutSideBorders();
  PackAnimationCanvasManager::CanvasCloseRequested.Subscribe(
      WhileEnabled(this), &SpellShopManager::OnSpellPackOpeningAnimationEnded);
  // OnOpenPacksTabClicked returns at once if its tab is the selected one, so the tab is forgotten
  // first and the full opening runs.
  _selectedTabButton = {};
  OnOpenPacksTabClicked();
  UpdateClientCardInventory();
  UpdateSpellPackWaitingCount();
  CreateInitalMarks();
  Opened.Raise();
}

void SpellShopManager::OnDisable() {
  MenuSelectionSounds::SpellPanelFirstOpenedTab = true;
  // The tiles go back to the pool and the handles to them are dropped together; the next enabling
  // spawns a new band.
  QenObjectPoolManager::RecycleAll(_sideBorderTemplate);
  _sideBorders.Clear();
  _deleselectAllButton->Host().SetActive(false);
  _selectedTabButton = {};
  Closed.Raise();
}

// The open tab shows gold, as the outfit's tabs do.
void SpellShopManager::SelectTab(kit::PushButton& tab) {
  _selectedTabButton = Handle(tab);
  for (kit::PushButton* button : {_openCardPacksButton.Get(), _ownedCardsButton.Get()}) {
    button->SetHue(button == &tab ? kit::Hue::Gold : kit::Hue::Blue);
  }
}

void SpellShopManager::OnOpenPacksTabClicked() {
  if (_selectedTabButton == _openCardPacksButton) return;
  SelectTab(*_openCardPacksButton);
  _glowItem->Host().SetActive(false);
  TabClicked.Raise();
  _cardsContainer->SetActive(false);
  _cardPacksContainer->SetActive(true);
  if (!_cardPackItems.empty()) {
    // Set before the event is raised, so that listeners already find the new selection here.
    CurrentlySelected = _cardPackItems.front();
    CardPackSelected.Raise(*_cardPackItems.front());
  }
  _ownedCardsBackground->SetActive(false);
  _openCardPackBackgound->SetActive(true);
  _deleselectAllButton->Host().SetActive(false);
  // Without a button below them, the packs take the whole height.
  ui::Insets margins = InsetMargins;
  if (!_buyMoreButton->Host().IsActiveSelf()) margins.Bottom = 0;
  ui::BoxOf(*_openCardPackBackgound).Stretch(margins);
}

void SpellShopManager::OnOwnedCardsClicked() {
  // So that the way back to the packs sounds as a change of tab, and its selection does not.
  MenuSelectionSounds::SpellPanelFirstOpenedTab = true;
  if (_selectedTabButton == _ownedCardsButton) return;
  SelectTab(*_ownedCardsButton);
  _glowItem->Host().SetActive(false);
  TabClicked.Raise();
  // Without cards no event is raised, and the earlier selection stays.
  if (!_spellCards.empty()) {
    CurrentlySelected = _spellCards.front();
    SpellCardSelected.Raise(*_spellCards.front());
  }
  _cardPacksContainer->SetActive(false);
  _cardsContainer->SetActive(true);
  _ownedCardsBackground->SetActive(true);
  _openCardPackBackgound->SetActive(false);
  _deleselectAllButton->Host().SetActive(!Client::AccountInfo.SpellDeck.empty());
}

// Brings the grid in line with the account. The marks are cleared first, because a reused card may
// be given another spell, and set again at the end. With 10 cards in the grid and 12 spells owned,
// ten cards are refilled and two are built; with 8 owned, the last two are destroyed.
void SpellShopManager::UpdateClientCardInventory() {
  const auto& owned = Client::AccountInfo.SpellCards;
  _ownedCardsButton->Host().SetActive(!owned.empty());
  _buttonsHorizontalLayoutGroup->SetSpacing(owned.empty() ? SpacingWithoutCards : SpacingWithCards);
  UnMarkAll();

  std::array<std::vector<Spell>, 3> byRarity;
  for (const auto& [id, count] : owned) {
    const Spell* spell = Client::GameConfig.Spells.Find(id);
    // An id that the config lacks gets index 3, one past the last list, so the check below drops
    // it and the null pointer is not read. A rarity beyond the three lists is dropped the same
    // way.
    const auto rarity = spell ? static_cast<size_t>(spell->Rarity) : byRarity.size();
    if (rarity < byRarity.size()) byRarity[rarity].push_back(*spell);
  }
  std::vector<SpellCardInfo> infos;
  // Walked backwards, so that the highest rarity value comes first in the grid. CreateInitalMarks
  // needs this order to agree with SpellIdComparer.
  for (auto list = byRarity.rbegin(); list != byRarity.rend(); ++list) {
    std::ranges::sort(*list, &Spell::SpellDropRateCompare);
    for (const Spell& spell : *list) {
      const Color color =
          ColorTemplates::Spells::SpellColors.ValueOr(spell.EffectType, Color::White());
      infos.emplace_back(spell, color, owned.At(spell.Id));
    }
  }
  for (size_t i = 0; i < infos.size(); ++i) {
    if (i == _spellCards.size()) {
      // The grid gives its cell the scaled size; the card inside keeps its own, which its parts
      // are laid out in, and is scaled down to the cell.
      ui::Box& cell = ui::AddBox(*_cardsGrid, "CardCell");
      SpellCard& card = SpellCard::Build(cell);
      ui::BoxOf(card).Pin(ui::Anchor::Center, {0, 0}, SpellCard::Size);
      // Subscribed once, when the card is built, and not WhileEnabled, as cards stay in the grid
      // while the shop is disabled. The loop below unsubscribes before it destroys a card.
      card.Clicked.Subscribe(this, &SpellShopManager::OnCardClicked);
      _spellCards.emplace_back(card);
    }
    _spellCards[i]->SetInfo(infos[i]);
    _spellCards[i]->Host().SetLocalScale(Vec2(CardScale));
  }
  while (_spellCards.size() > infos.size()) {
    _spellCards.back()->Clicked.Unsubscribe(this, &SpellShopManager::OnCardClicked);
    // The parent is the CardCell box; destroying the card alone would leave an empty cell in the
    // grid.
    _spellCards.back()->Host().Parent()->Destroy();
    _spellCards.pop_back();
  }
  CreateInitalMarks();
}

void SpellShopManager::UnMarkAll() {
  for (const auto& card : _spellCards) UnMarkCardAsInDeck(*card);
}

// Walks the cards and the sorted deck side by side in one pass, so both need the same order. With
// cards A, B, C, D and the deck D, B, the deck sorts to B, D: A is passed over, B marked, C passed
// over, D marked. Ids that the config lacks are removed first, since an id that matches no card
// would hold back the ones after it.
void SpellShopManager::CreateInitalMarks() {
  std::vector<SpellId> deck = Client::AccountInfo.SpellDeck;
  if (deck.empty()) return;
  std::erase_if(deck, [](SpellId id) { return !Client::GameConfig.Spells.Contains(id); });
  std::ranges::sort(deck, SpellIdComparer{Client::GameConfig.Spells});
  size_t next = 0;
  for (const auto& card : _spellCards) {
    if (next == deck.size()) break;
    if (card->Id != deck[next]) continue;
    MarkCardAsInDeck(*card);
    ++next;
  }
}

// The deselect button is worked out again with each mark: it shows while the deck has spells and
// the cards tab is open.
void SpellShopManager::MarkCardAsInDeck(SpellCard& card) {
  card.ShowInDeckField(true);
  const bool hasDeck = !Client::AccountInfo.SpellDeck.empty();
  _deleselectAllButton->Host().SetActive(hasDeck && _cardsContainer->IsActiveSelf());
}

void SpellShopManager::UnMarkCardAsInDeck(SpellCard& card) {
  card.ShowInDeckField(false);
  const bool hasDeck = !Client::AccountInfo.SpellDeck.empty();
  _deleselectAllButton->Host().SetActive(hasDeck && _cardsContainer->IsActiveSelf());
}

// Counts the packs whose level the player has reached. At level 5, two packs that need level 3 and
// one that needs level 8 give 2. Ids that the config lacks add nothing.
void SpellShopManager::UpdateSpellPackWaitingCount() {
  int count = 0;
  for (const auto& [id, owned] : Client::AccountInfo.CardPacks) {
    const CardPack* pack = Client::GameConfig.CardPacks.Find(id);
    if (pack && pack->LevelRequirement <= Client::PlayerProfile.Level) count += owned;
  }
  SetSpellDeckCount(count);
}

// A negative count becomes 0. At 0 the badge is hidden and its text left as it was; 99 shows as
// 99, and 100 or more as 99+.
void SpellShopManager::SetSpellDeckCount(int value) {
  _spellDeckCount = std::max(value, 0);
  _spellDecksCounter->SetActive(_spellDeckCount > 0);
  if (_spellDeckCount <= 0) return;
  const std::string shown = std::to_string(std::min(_spellDeckCount, 99));
  _spellDecksCountText->SetText(_spellDeckCount >= 100 ? shown + "+" : shown);
}

void SpellShopManager::OnCardPackClicked(CardPackItem& tile) {
  // Done before the check, so that a click on the pack already selected still sets the glow.
  SetGlow(&tile, AssetsContainer::GetRarityColor(tile.CardPackId), PackGlow);
  if (CurrentlySelected.Get() == &tile) return;
  CurrentlySelected = tile;
  CardPackSelected.Raise(tile);
}

void SpellShopManager::OnCardClicked(SpellCard& card) {
  if (CurrentlySelected.Get() == &card) return;
  CurrentlySelected = card;
  SpellCardSelected.Raise(card);
}

void SpellShopManager::OnCardPackSelected(CardPackItem& tile) {
  // SetGlow copies the target's size and position at the moment it runs, and the tab raises this
  // event before it has switched the backgrounds and set the margins, so the glow waits. The tile
  // is held by a handle and tested again, as it may be gone by then.
  CoroutineController::DoAfterFixedUpdate(this, [this, target = Handle<CardPackItem>(tile)] {
    if (target)
      SetGlow(target.Get(), AssetsContainer::GetRarityColor(target->CardPackId), PackGlow);
  });
}

void SpellShopManager::OnSpellCardSelected(SpellCard& card) {
  CoroutineController::DoAfterFixedUpdate(this, [this, target = Handle<SpellCard>(card)] {
    if (target) SetGlow(target.Get(), Lightened(target->Info().AccentColor), CardGlow);
  });
}

void SpellShopManager::SetGlow(Component* target, Color color, Vec2 expansion) {
  if (!target) return _glowItem->Host().SetActive(false);
  _glowItem->Host().SetActive(true);
  // Behind the row or grid that holds the target, and in front of the plate under it: over the
  // target it would wash the picture out.
  Object& holder = *target->Host().Parent();
  // A pack tile's parent is the row itself, while a card's parent is its CardCell box, one level
  // below the grid. Looking for a Layout tells the two cases apart.
  Object& layout = holder.Find<ui::Layout>() ? holder : *holder.Parent();
  Object& glow = _glowItem->Host();
  if (glow.Parent() != layout.Parent()) glow.SetParent(layout.Parent(), Keep::World);
  glow.SetSiblingIndex(layout.SiblingIndex());
  const ui::Box& box = ui::BoxOf(target->Host());
  // The box size leaves out the local scale, and cards are shown at CardScale, so the scale is
  // multiplied in to get the size seen. The expansion is added unscaled.
  const Vec2 size = box.Size() * target->Host().LocalScale() + expansion;
  _glowItem->Bounds().SetSize(size);
  _glowItem->Host().SetPosition(target->Host().Position());
  _glowItem->SetTint(color);
}

void SpellShopManager::OnDeselectAllCardsClicked() {
  // A copy, so that the loop does not depend on what a removal does to the account's own list.
  const std::vector<SpellId> deck = Client::AccountInfo.SpellDeck;
  for (const SpellId spell : deck) Client::Game()->RemoveFromSpellDeck(spell);
  UnMarkAll();
  _deleselectAllButton->Host().SetActive(false);
  // Announces the selected card again, so that listeners can react to the emptied deck. A selected
  // pack fails the cast and raises nothing.
  if (auto* card = dynamic_cast<SpellCard*>(CurrentlySelected.Get()))
    SpellCardSelected.Raise(*card);
  DeselectAllClicked.Raise();
}

void SpellShopManager::OnBuyMoreClicked() {
  Nav::Popup()->Register(
      StorePopupParams(StoreTab::Cards, LeagueId::Amateur, NavigationType::Queue));
}

// The new cards join the grid once the opening canvas has shown them.
void SpellShopManager::OnCardPackOpened(CardPackId pack, const std::vector<SpellId>& spells) {
  PackCardsReceived.Raise(pack, spells);
  UpdateSpellPackWaitingCount();
}

void SpellShopManager::OnSpellPackOpeningAnimationEnded() { UpdateClientCardInventory(); }

// The band is laid out for the grid's scroll position as it is, which the view keeps from the
// last showing: enough tiles below the top of the view to cover it, and as many less one above it,
// each next to the one before, for a pull past the top and for scrolling back.
void SpellShopManager::LayOutSideBorders() {
  _sideBorders.Clear();
  const float h = _sideBorderHeight;
  if (h <= 0 || !_scroller || !_sideBordersContainer) return;
  const float viewport = ui::BoxOf(_scroller->Host()).Height();
  // With tiles of 96, a view 500 high and an offset of 200, n is 5 + 2 = 7 and u is 2. The first
  // loop places six tiles with bottoms from -192 up to 288, the second seven from -288 down to
  // -864. The view spans -200 to -700, so it is covered with tiles to spare at both ends.
  const int n = TruncateToInt(viewport / h) + 2;
  const int u = TruncateToInt(_scroller->Offset().y / h);
  // Enqueue adds at the band's upper end and Push at its lower end. Both loops work outwards, so
  // that the last tile added at an end is the outermost, which HandleScrollPooling relies on.
  for (int i = 2; i <= n; ++i) {
    _sideBorders.Enqueue(SpawnSideBorder(h * static_cast<float>(i - 2 - u)));
  }
  for (int k = 0; k < n; ++k) {
    _sideBorders.Push(SpawnSideBorder(-h * static_cast<float>(k + u + 1)));
  }
  _lastUnitwisePosition = u;
}

Object& SpellShopManager::SpawnSideBorder(float bottom) {
  // Tiles are placed by their top edge while the callers reckon in bottoms, so one height is added
  // here; bottomOf takes it off again.
  Object& tile = QenObjectPoolManager::Spawn(_sideBorderTemplate, _sideBordersContainer.Get());
  ui::BoxOf(tile).Place(ui::Anchor::Top, {0, bottom + _sideBorderHeight});
  return tile;
}

void SpellShopManager::OnScrollValueChanged() { HandleScrollPooling(); }

// A tile that leaves one end of the band comes back at the other, next to the last one there, so
// that the band runs on without a gap or an overlap.
void SpellShopManager::HandleScrollPooling() {
  const float h = _sideBorderHeight;
  if (h <= 0 || _sideBorders.Count() == 0) return;
  const int k = TruncateToInt(_scroller->Offset().y / h);
  // Whole tiles moved since the last call, positive when the offset shrank. From an offset of 200
  // to 300, k goes from 2 to 3 and c is -1: the top tile, its bottom at 288, is recycled, and a
  // new one is placed at -864 - 96 = -960. A move within one tile gives 0 and changes nothing.
  const int c = _lastUnitwisePosition - k;
  const auto bottomOf = [this](const Handle<Object>& tile) {
    return ui::BoxOf(*tile).AnchoredPosition().y - _sideBorderHeight;
  };
  // Each step takes one tile away and adds one, so the count stays the same. A band starts with 2n
  // - 1 tiles, at least three, so the peek after a removal still finds one.
  for (int m = c; m > 0; --m) {
    QenObjectPoolManager::Recycle(*_sideBorders.Pop());
    _sideBorders.Enqueue(SpawnSideBorder(bottomOf(_sideBorders.PeekQueue()) + h));
  }
  for (int i = 1; i <= -c; ++i) {
    QenObjectPoolManager::Recycle(*_sideBorders.Dequeue());
    _sideBorders.Push(SpawnSideBorder(bottomOf(_sideBorders.PeekStack()) - h));
  }
  // Has to match the band as it now lies, or the next difference would move the wrong number of
  // tiles.
  _lastUnitwisePosition = k;
}

std::vector<Object*> SpellShopManager::SideBorders() const {
  std::vector<Object*> tiles = QenObjectPoolManager::GetSpawned(_sideBorderTemplate);
  // Sorted by rising y, so the lowest tile comes first, whatever order the pool returns them in.
  std::ranges::sort(tiles, {}, [](const Object* tile) { return tile->Position().y; });
  return tiles;
}

void SpellShopManager::OnCardPackClaimed(const Reward& reward) {
  // A reward without packs leaves the badge as it is.
  if (!reward.CardPacks.empty()) UpdateSpellPackWaitingCount();
}

}  // namespace zubo
