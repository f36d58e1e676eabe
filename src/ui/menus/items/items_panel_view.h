// The panel in which the player dresses the racer and builds the deck of spell cards.
#pragma once

#include "ui_framework/navigation/panel_view.h"
#include "ui_framework/params/panel_params.h"

namespace engine::ui {
class Label;
class ScrollView;
}  // namespace engine::ui

namespace zubo {

class ItemDetailsView;
class EquipmentsView;
class SpellShopManager;

class ItemsPanelView : public PanelView {
 public:
  static ItemsPanelView& Build(Object& parent);

  void Open(const PanelParams& params) override;
  void Close() override;
  void OnEquipmentsClicked();
  void OnSpellsClicked();
  void OnCloseClick();
  ui::ScrollView* ItemsScroll() const;

  Handle<zubo::ItemDetailsView> ItemDetailsView;
  Handle<EquipmentsView> Equipments;
  Handle<SpellShopManager> SpellShop;

 private:
  Handle<Object> _equipmentsPanel;
  Handle<Object> _spellShopPanel;
  Handle<ui::Label> _headerText;
  std::optional<ItemsPanelParams> _params;
  const QenLog _log{"ItemsPanelView", DebugLevels::Debug};
};

}  // namespace zubo
