/*
 * Opens the items panel on the tab its parameters name, and closes it again. Open stores the
 * parameters, sets the translated header and shows one of the two bodies with its preview; Close
 * reads the stored copy to choose which preview to hide.
 */
#include "ui/menus/items/items_panel_view.h"

#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "ui/menus/items/equipments_view.h"
#include "ui/menus/items/item_information_view.h"
#include "ui_framework/nav.h"

namespace zubo {

void ItemsPanelView::Open(const PanelParams& params) {
  PanelView::Open(params);
  const auto* items = params.TryAs<ItemsPanelParams>();
  // Cleared before the type check, so that after an opening with other parameters Close returns
  // early instead of acting on an earlier tab.
  _params.reset();
  if (!items) return;
  _params = *items;
  if (items->ActiveTab == ItemsPanelTabs::Spells) {
    _headerText->SetText(Localization::Translate("Items/Tabs/Spells"));
    OnSpellsClicked();
  } else {
    _headerText->SetText(Localization::Translate("Items/Tabs/Equipments"));
    OnEquipmentsClicked();
  }
}

void ItemsPanelView::OnEquipmentsClicked() {
  _spellShopPanel->SetActive(false);
  _equipmentsPanel->SetActive(true);
  ItemDetailsView->ShowCharacterPreview();
}

void ItemsPanelView::OnSpellsClicked() {
  _equipmentsPanel->SetActive(false);
  _spellShopPanel->SetActive(true);
  ItemDetailsView->ShowSpellsPreview();
}

void ItemsPanelView::Close() {
  PanelView::Close();
  if (!_params) return;
  if (_params->ActiveTab == ItemsPanelTabs::Spells) {
    ItemDetailsView->HideSpellsPreview();
  } else {
    ItemDetailsView->HideEquipmentsPreview();
  }
}

void ItemsPanelView::OnCloseClick() {
  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::Crossfade);
}

// Null until both the outfit view and its scroller exist.
ui::ScrollView* ItemsPanelView::ItemsScroll() const {
  return Equipments && Equipments->EquipmentItemScroller
             ? &Equipments->EquipmentItemScroller->View()
             : nullptr;
}

}  // namespace zubo
