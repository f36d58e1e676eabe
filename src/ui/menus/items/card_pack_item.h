// The spell shop's tile of one kind of card pack, with the count of those the player owns.
#pragma once

#include "engine/ui/pointer_handlers.h"
#include "foundation/prelude.h"
#include "models/catalogue/spell.h"
#include "models/enums/op_result.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

struct Reward;

class CardPackItem : public Component, public ui::ClickHandler {
 public:
  void UpdatePackItem();
  void SetPackItemInfo(const CardPackItem& other);

  Event<CardPackItem&> Clicked;
  zubo::CardPackId CardPackId = CardPackId::None;
  zubo::CardPack CardPack;
  // On the copy in the item details, which never shows the lock.
  bool IsPreview = false;
  Handle<ui::Image> _deckImage;
  Handle<ui::Label> _quantity;
  Handle<Object> _lockContainer;
  Handle<ui::Label> _levelRequirementText;

 private:
  void OnEnable() override;
  void OnClick(const ui::PointerEvent& event) override;
  void OnRewardClaimed(const Reward& reward);
  void OnCardPackOpened(OpResult result, zubo::CardPackId pack, const std::vector<SpellId>& spells);
};

// One spell slot as a toggle.
class SpellShopSlotItem : public Component {
 public:
  void OnToggleValueChanged(bool isSelected);

  Handle<Object> SelectedBackground;
  Handle<ui::Image> ToggleImage;
  SpellId Spell = SpellId::None;

 private:
  const QenLog Log{"SpellShopSlotItem", DebugLevels::Debug};
};

}  // namespace zubo
