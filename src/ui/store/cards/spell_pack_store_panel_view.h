// The store's card-pack page: a quality (Frog, Gorilla or Dragon) and a quantity (5, 15 or 30
// packs) choose one product, shown as a pile of packs that drop onto the ground as it grows.
#pragma once

#include <array>

#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "models/enums/op_result.h"
#include "models/enums/spell_enums.h"
#include "models/enums/store_enums.h"

namespace engine::ui {
class Button;
class Image;
class Label;
class Toggle;
}  // namespace engine::ui

namespace zubo {

class ComplexBuyButton;
class PackQuantityToggleItem;
class QenToggleGroup;
struct StoreProduct;

namespace store {

// One pack of the pile.
class CardPackItem : public Component {
 public:
  void SetColor(Color color);

  Handle<ui::Image> PackImage;
  Handle<ui::Image> _packBevelImage;
};

}  // namespace store

class SpellPackStorePanelView : public Component {
 public:
  static constexpr size_t PileSize = 6;
  static constexpr int GorillaToggle = 1;

  // The products of one quality, for 5, 15 and 30 packs.
  struct Quality {
    CardPackId Pack;
    std::array<StoreProductType, 3> Products;
    std::string_view DescriptionTerm;
  };
  // By the quality toggle's index: 0 Dragon, 1 Gorilla, 2 Frog. None for any other index.
  static const Quality* QualityAt(int index);

  // Which pictures of the pile drop, and which rise, for a quantity toggle.
  struct PileMove {
    std::vector<int> Dropped;
    std::vector<int> Lifted;
  };
  static PileMove PileMoveFor(int quantityIndex);

  static inline Event<CardPackId> QualityChanged;
  static inline Event<uint8_t> QuantityChanged;
  // Raised before the page selects a quality (false) or a quantity (true) by itself, so that the
  // sound director leaves that selection silent.
  static inline Event<bool> SelectingByItself;

  static void Build(Object& page);

  void OnClick();
  void PackQualityToggleGroupOnChange(ui::Toggle& toggle, int index);
  void PackQuantityToggleGroupOnChange(ui::Toggle& toggle, int index);
  void OnStoreProductBought(OpResult result, const StoreProduct* product);

  float _distanceToDeck = 375;
  Handle<QenToggleGroup> _packQualityToggleGroup;
  Handle<QenToggleGroup> _packQuantityToggleGroup;
  std::vector<Handle<store::CardPackItem>> _cardPackItems;
  Handle<Object> _ground;
  Handle<ComplexBuyButton> _buyButton;
  Handle<ui::Button> _buyButtonComponent;
  Handle<ui::Label> _description;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void PrepareCardProducts(CardPackId pack, const Quality& quality);
  void MoveCard(bool down, bool shakesGround, const std::vector<int>& indexes);
  void ShakeGround();
  void ResetPackContainer();

  std::vector<Tween> _packTweens;
  std::vector<Vec2> _cardPackInitialPositions;
  Tween _groundTween;
  Vec2 _groundInitialPosition;
  Handle<ui::Toggle> _toggledItem;
  std::vector<Handle<PackQuantityToggleItem>> _toggledProductList;
  QenLog _log{"SpellPackStorePanelView", DebugLevels::Debug};
};

}  // namespace zubo
