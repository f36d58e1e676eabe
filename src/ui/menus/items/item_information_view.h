// The details area of the items panel: the floating previews, and the information field that
// names the selected item and holds its one action button.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/equipment_enums.h"
#include "models/enums/op_result.h"
#include "models/enums/spell_enums.h"
#include "models/enums/store_enums.h"
#include "service_kit/ads/tol_ad_events.h"
#include "ui/kit/push_button.h"
#include "ui_framework/content_type.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

struct Reward;

class EquipmentItem;
class SpellCard;
class CardPackItem;
class SpellShopManager;

// Keeps one selection, whatever its type, and redraws the field from it on demand. Select first
// and draw afterwards: refreshes and button handlers work on the stored selection, not on the item
// last drawn.
class ItemInformationView : public Component {
 public:
  // Raised after a successful opening, before the animation starts. The spells are passed by
  // reference, so a listener that needs them later must copy them.
  static inline Event<CardPackId, const std::vector<SpellId>&> CardPackSuccesfullyOpened;
  // Asks for the selected equipment to be put on or taken off; it is raised before the server has
  // agreed to anything.
  static inline Event<> EquippedEquipmentsChanged;

  bool SetSelectedItem(Component* component);
  template <typename T>
  T* GetSelectedItem() const {
    // An empty handle and a selection of another type both give null, so callers test a single
    // result for both.
    return _selectedItem ? dynamic_cast<T*>(_selectedItem.Get()) : nullptr;
  }

  void UpdateInformationField(SpellCard* card);
  void UpdateInformationField(CardPackItem* pack);
  void UpdateInformationField(EquipmentItem* cell, bool updateWithSelectedItem);
  void RefreshInformationField();
  void ResetInformationField();
  void SetActionButton(std::string_view term, void (ItemInformationView::*action)(), kit::Hue hue,
                       bool isDisabled);
  // Unless forced, it writes only when the state differs from the present one. It leaves the
  // caption, the colour and the handler alone.
  void SetActionButtonState(bool isAvailable, bool force);

  void OnBuyEquipmentButtonClick();
  void OnEquipEquipmentButtonClick();
  void OnUnequipEquipmentButtonClick();
  void OnWatchAdButtonClick();
  void OnVipButtonClick();
  void OnAddToDeckClicked();
  void OnDiscardFromDeckClicked();
  void OnBuyCardPackClicked();
  void OnOpenCardPackClicked();

  // Needed when the server confirms a deck change, to mark or unmark the card in the shop.
  Handle<SpellShopManager> _spellShopManager;
  Handle<ui::Label> _title;
  Handle<ui::Label> _objectType;
  Handle<Object> _priceField;
  Handle<ui::Label> _priceAmountText;
  Handle<ui::Image> _priceCurrencyImage;
  Handle<ui::Label> _description;
  Handle<kit::PushButton> _actionButton;

 private:
  // A kind or a description that is left empty takes no room and shows no placeholder.
  static void SetFieldText(ui::Label& label, const std::string& text);
  // Subscribes for the pack canvas only; the events that redraw the field are subscribed to in
  // OnEnable.
  void OnCreate() override;
  void OnEnable() override;
  void OnEquipmentBought(OpResult result, EquipmentId id);
  void OnEquipmentEquipped(OpResult result, EquipmentSetId set, EquipmentSlot slot, EquipmentId id);
  void RewardedVideoFinished(TollikAds::AdUserResult result);
  void OnWatchedAd(OpResult result, AdReason reason, const Reward* reward);
  void OnAuthenticated(bool isAuthenticated);
  void OnSpellAddedToDeck(OpResult result, SpellId spell);
  void OnSpellRemovedFromDeck(OpResult result, SpellId spell);
  void OnCardPackBought(OpResult result, CardPackId pack);
  void OnCardPackOpened(OpResult result, CardPackId pack, const std::vector<SpellId>& spells);
  void OnPopupClosed(ContentType type);
  void OnVipStateChanged(bool isVip);
  void OnDeselectAllClicked();
  void RestoreRefusedCell();

  // Held as the base type because cells, cards and packs all pass through it; GetSelectedItem
  // recovers the real type.
  Handle<Component> _selectedItem;
  // While the button's action has a handler to call.
  void (ItemInformationView::*_action)() = nullptr;
  const QenLog _log{"ItemInformationView", DebugLevels::Debug};
};

// Moves the previews and the field, and turns selection events into calls on the information view,
// which does the drawing.
class ItemDetailsView : public Component {
 public:
  // Below the screen; a preview rises and sinks straight, where the layout placed it.
  static constexpr float PreviewOutOfScreenY = -955;

  void ShowCharacterPreview();
  void HideEquipmentsPreview();
  void ShowSpellsPreview();
  void HideSpellsPreview();
  // Slides the field in or out; the host is active during either move and inactive once it is
  // fully out.
  void SetInformationFieldState(bool isAvailable);

  void OnEquipmentSelected(EquipmentItem* cell);
  void OnSpellCardSelected(SpellCard& card);
  void OnCardPackSelected(CardPackItem& tile);
  void OnEquipmentEquipped(OpResult result, EquipmentSetId set, EquipmentSlot slot, EquipmentId id);

  Handle<ItemInformationView> _informationView;
  Handle<Object> _equipmentPreview;
  Handle<Object> _spellPreview;
  // These two show copies of the selected card's or pack's data; the selection itself stays the
  // component in the shop.
  Handle<SpellCard> _previewingSpellCard;
  Handle<CardPackItem> _previewingPack;

 private:
  void OnCreate() override;
  void Rise(Object& preview, float restingY, bool showsField);
  void Sink(Object& preview);

  // Resting heights read from the layout at creation; a rising preview ends exactly there.
  float _equipmentPreviewY = 0;
  float _spellPreviewY = 0;
  Vec2 _informationFieldLastPosition{};
  // The move in progress, kept so that a new request can cancel it or see that it is still
  // running.
  Tween _informationFieldMoveLtDescr;
  // The state last asked for, which is set when a move starts and not when it ends.
  bool _isFieldShown = false;
  const QenLog _log{"ItemDetailsView", DebugLevels::Debug};
};

}  // namespace zubo
