/*
 * Turns two toggle choices into one store product and animates the pile that pictures it. A
 * quality change collects the quantity keys and gives each its product and price; a quantity
 * change moves the packs and remembers the key; OnClick buys the product that this key holds. A
 * quality must therefore be chosen before a quantity, as the list of keys is empty until then.
 * Disabling the page returns the pile to its starting place, so each enabling can play the drop
 * again.
 */
#include "ui/store/cards/spell_pack_store_panel_view.h"

#include "app_services/assets_container.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/store/pack_quantity_toggle_item.h"
#include "ui/store/store_buy_rule.h"
#include "ui_framework/params/popup_params.h"
#include "ui_framework/widgets/complex_buy_button.h"
#include "ui_framework/widgets/qen_toggle_group.h"

namespace zubo {
namespace {

using enum StoreProductType;

// The row is the quality toggle's index, so GorillaToggle has to change if the rows are reordered.
// Within a row the products follow the order of the quantity keys.
constexpr std::array<SpellPackStorePanelView::Quality, 3> Qualities{{
    {CardPackId::Dragon, {DragonPack5, DragonPack15, DragonPack30}, "Packs/Dragon_Desc"},
    {CardPackId::Gorilla, {GorillaPack5, GorillaPack15, GorillaPack30}, "Packs/Gorilla_Desc"},
    {CardPackId::Frog, {FrogPack5, FrogPack15, FrogPack30}, "Packs/Frog_Desc"},
}};

constexpr float MoveSeconds = 0.4f;
constexpr float ShakeAmplitude = 4;
constexpr float ShakeSeconds = 0.05f;
// The usual OutBack curve first reaches its target after about 37 percent of its time, here 0.37 *
// 0.4 = 0.148 seconds, so the shake starts about when the packs touch the ground.
constexpr float ShakeDelay = 0.15f;

}  // namespace

void store::CardPackItem::SetColor(Color color) { _packBevelImage->SetTint(color); }

// The pointer is into a constant table, so it stays valid and the caller doesn't own it.
const SpellPackStorePanelView::Quality* SpellPackStorePanelView::QualityAt(int index) {
  if (index < 0 || index >= static_cast<int>(Qualities.size())) return nullptr;
  return &Qualities[static_cast<size_t>(index)];
}

// The lists are changes, not whole states. Indexes 1 and 2 leave out pack 0, relying on index 0
// having been selected first, as OnEnable does. From there, index 1 makes a pile of three and
// index 2 a pile of six; going back from 2 to 1 lifts packs 3, 4 and 5.
SpellPackStorePanelView::PileMove SpellPackStorePanelView::PileMoveFor(int quantityIndex) {
  switch (quantityIndex) {
    case 0: return {{0}, {1, 2, 3, 4, 5}};
    case 1: return {{1, 2}, {3, 4, 5}};
    case 2: return {{1, 2, 3, 4, 5}, {}};
    default: return {};
  }
}

void SpellPackStorePanelView::OnCreate() {
  // One tween slot for each pack, under the same index as its picture and its starting position.
  _packTweens.resize(_cardPackItems.size());
  for (const auto& item : _cardPackItems) {
    // Has to be recorded before any tween runs: these are the lifted positions, and all later
    // targets are worked out from them.
    _cardPackInitialPositions.push_back(ui::BoxOf(item->Host()).AnchoredPosition());
  }
  _groundInitialPosition = ui::BoxOf(*_ground).AnchoredPosition();
}

void SpellPackStorePanelView::OnEnable() {
  _packQualityToggleGroup->OnChange.Subscribe(
      WhileEnabled(this), &SpellPackStorePanelView::PackQualityToggleGroupOnChange);
  _packQuantityToggleGroup->OnChange.Subscribe(
      WhileEnabled(this), &SpellPackStorePanelView::PackQuantityToggleGroupOnChange);
  GameClient::StoreProductBought.Subscribe(WhileEnabled(this),
                                           &SpellPackStorePanelView::OnStoreProductBought);
  // A purchase result that arrives while the page is disabled is not heard here, so the button may
  // still be off from the last visit.
  _buyButtonComponent->SetInteractable(true);
  SelectingByItself.Raise(false);
  // The quality goes first and the quantity one fixed update later, because the quantity handler
  // ignores a selection while the list of keys is empty.
  CoroutineController::DoAfterFixedUpdate(WhileEnabled(this), [this] {
    _packQualityToggleGroup->SelectToggle(GorillaToggle);
    SelectingByItself.Raise(true);
    CoroutineController::DoAfterFixedUpdate(WhileEnabled(this),
                                            [this] { _packQuantityToggleGroup->SelectToggle(0); });
  });
}

void SpellPackStorePanelView::OnDisable() {
  // The ground may already be gone when the page is being torn down, hence the test.
  if (_ground) ui::BoxOf(*_ground).SetAnchoredPosition(_groundInitialPosition);
  _groundTween.Cancel();
  ResetPackContainer();
}

void SpellPackStorePanelView::PackQualityToggleGroupOnChange(ui::Toggle& /*toggle*/, int index) {
  const Quality* quality = QualityAt(index);
  if (!quality) return;
  // Rebuilt at each change of quality. A key's place in this list must equal its toggle index,
  // which is how the quantity handler looks it up.
  _toggledProductList.clear();
  for (PackQuantityToggleItem* key :
       _packQuantityToggleGroup->Host().FindAllInChildren<PackQuantityToggleItem>()) {
    _toggledProductList.emplace_back(*key);
  }
  const Color color = *PackQuantityToggleItem::ColorOf(quality->Pack);
  for (const auto& item : _cardPackItems) {
    item->PackImage->SetSprite(AssetsContainer::GetCardIcon(quality->Pack));
    item->SetColor(color);
  }
  _description->SetTint(color);
  _buyButton->ChangeColor(color);
  PrepareCardProducts(quality->Pack, *quality);
  QualityChanged.Raise(quality->Pack);
  _description->SetText(Localization::Translate(quality->DescriptionTerm));
}

void SpellPackStorePanelView::PrepareCardProducts(CardPackId /*pack*/, const Quality& quality) {
  // Stops at the shorter of the two lists, so a page with fewer keys than products is fine.
  for (size_t i = 0; i < _toggledProductList.size() && i < quality.Products.size(); ++i) {
    _toggledProductList[i]->Type = quality.Products[i];
    _toggledProductList[i]->ShowPriceFromServer();
  }
}

void SpellPackStorePanelView::PackQuantityToggleGroupOnChange(ui::Toggle& toggle, int index) {
  if (index < 0 || index >= static_cast<int>(_toggledProductList.size())) return;
  QuantityChanged.Raise(_toggledProductList[static_cast<size_t>(index)]->PackQuantity);
  for (size_t i = 0; i < _cardPackItems.size(); ++i) {
    if (Tween::IsTweening(_cardPackItems[i]->Host()) && _packTweens[i].IsRunning())
      _packTweens[i].Cancel();
  }
  const PileMove move = PileMoveFor(index);
  MoveCard(true, true, move.Dropped);
  MoveCard(false, false, move.Lifted);
  // Kept for OnClick, which finds the product through this toggle's object.
  _toggledItem = Handle(toggle);
}

void SpellPackStorePanelView::MoveCard(bool down, bool shakesGround,
                                       const std::vector<int>& indexes) {
  bool hasMoved = false;
  for (const int index : indexes) {
    const auto i = static_cast<size_t>(index);
    if (i >= _cardPackItems.size()) continue;
    ui::Box& box = ui::BoxOf(_cardPackItems[i]->Host());
    // Pack 3 starts at 160 + 54 + 375 = 589, so it drops to 214 and is lifted back to 589.
    const float target = _cardPackInitialPositions[i].y - (down ? _distanceToDeck : 0);
    // A pack already down, to within one unit, is left alone. Going from 15 to 30 therefore drops
    // only packs 3, 4 and 5, although 1 and 2 are in the list too.
    if (down && std::abs(box.AnchoredPosition().y - target) <= 1) continue;
    _packTweens[i] = Tween::MoveAnchoredY(box, target, MoveSeconds).Ease(Ease::OutBack);
    hasMoved = true;
  }
  // One shake for the whole group, and none when no pack had to fall.
  if (hasMoved && down && shakesGround) ShakeGround();
}

void SpellPackStorePanelView::ShakeGround() {
  // A shake in progress is left to finish, so two tweens never write the ground's position
  // together.
  if (_groundTween.IsRunning()) return;
  _groundTween = Tween::Value(*_ground, ShakeAmplitude, -ShakeAmplitude, ShakeSeconds,
                              [this](float shift) {
                                ui::BoxOf(*_ground).SetAnchoredPosition(_groundInitialPosition +
                                                                        Vec2(0, shift));
                              })
                     .Ease(Ease::InOutBounce)
                     .PingPong(2)
                     .Delay(ShakeDelay)
                     .OnComplete(this, [this] {
                       // The swing ends away from the middle, so the ground is put back exactly
                       // where it was recorded.
                       ui::BoxOf(*_ground).SetAnchoredPosition(_groundInitialPosition);
                     });
}

void SpellPackStorePanelView::ResetPackContainer() {
  for (size_t i = 0; i < _cardPackItems.size(); ++i) {
    // Cancelled before the position is set, or a running tween would move the pack away again.
    _packTweens[i].Cancel();
    if (_cardPackItems[i])
      ui::BoxOf(_cardPackItems[i]->Host()).SetAnchoredPosition(_cardPackInitialPositions[i]);
  }
}

void SpellPackStorePanelView::OnClick() {
  if (!_toggledItem) return;
  const auto* item = _toggledItem->Host().Find<PackQuantityToggleItem>();
  if (!item) return;
  const StoreProduct* product = Client::GameConfig.StoreProducts.Find(item->Type);
  if (!product) return _log.Error("Not in the catalogue: " + NameOf(item->Type));
  // The button is switched off only when the price can be paid. OnStoreProductBought switches it
  // on again.
  if (Client::AccountInfo.Resource.IsEnoughFor(product->Price))
    _buyButtonComponent->SetInteractable(false);
  StoreBuyRule::Buy(item->Type, product->Price, StoreTab::Cards);
}

// Both arguments are ignored: a failed purchase frees the button just as a successful one does.
void SpellPackStorePanelView::OnStoreProductBought(OpResult /*result*/,
                                                   const StoreProduct* /*product*/) {
  _buyButtonComponent->SetInteractable(true);
}

}  // namespace zubo
