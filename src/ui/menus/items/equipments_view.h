// The equipment tab of the items panel: six slot toggles and, for the chosen slot, a grid of the
// items that the player may put on the racer, first of all the bare place.
#pragma once

#include "engine/ui/list_view.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/prelude.h"
#include "models/catalogue/equipment.h"
#include "models/enums/op_result.h"
#include "progression/equipment_controller.h"

namespace engine {
struct TrackEvent;
}
namespace engine::ui {
class Image;
class Label;
class Toggle;
class SkeletonGraphic;
}  // namespace engine::ui

namespace zubo {

// One cell of the grid.
class EquipmentItem : public Component {
 public:
  void SetData(const Equipment* equipment);
  void SetItemStatus(EquipmentItemStatus status);
  void OnEquipmentSelected();
  void OnEquipmentDeselected(Component& selected);
  void OnEquipEquipped();
  bool IsUnequipEntry() const { return EquipmentId == EquipmentId::None; }

  zubo::EquipmentId EquipmentId = EquipmentId::None;
  zubo::EquipmentSlot EquipmentSlot = EquipmentSlot::Helmet;
  Handle<ui::Image> EquipmentImage;
  Handle<ui::Image> EquipmentItemBackground;
  Handle<Object> EquippedFrame;
  Handle<Object> SelectedFrame;
  Handle<Object> PriceParent;
  Handle<Object> Lock;
  Handle<ui::Image> _priceImage;
  Handle<ui::Label> _priceText;
  Handle<Object> _container;

 private:
  void OnDisable() override;
  void ShadeIcon(const Equipment& equipment);
};

// Sits on the clickable part of a cell.
class EquipmentItemInteractionHandler : public Component, public ui::ClickHandler {
 public:
  Handle<EquipmentItem> _equipmentItem;

 private:
  void OnClick(const ui::PointerEvent& event) override;
};

// A row of five cells.
class EquipmentRowItem : public ui::ListCell {
 public:
  void SetData(const std::vector<Equipment>& entries, int startingIndex);

  std::vector<Handle<EquipmentItem>> Items;
  int StartingIndex = 0;
};

// One of the six slot toggles.
class EquipmentSlotItem : public Component {
 public:
  void ForceChoose();
  void OnToggleValueChanged(bool isSelected);

  zubo::EquipmentSlot Slot = EquipmentSlot::Helmet;
  Handle<Object> SelectedBackground;
  Handle<ui::Image> ToggleImage;
  Handle<ui::Toggle> Toggle;

 private:
  const QenLog Log{"EquipmentSlotItem", DebugLevels::Debug};
};

class EquipmentsView : public Component, public ui::ListSource {
 public:
  static constexpr int NumberOfCellsPerRow = 5;
  static constexpr float RowHeight = 180;

  static inline Event<EquipmentItem*> EquipmentSelected;
  // With the list's content while the slot is the jacket's, for the tutorial.
  static inline Event<EquipmentSlot, Object*> EquipmentSlotSelected;
  static inline Event<> PoseAnimFinished;

  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  ui::ListCell& GetCellView(ui::ListView& list, int dataIndex) override;

  void OnEquipmentSlotChanged(EquipmentSlot slot);
  void PopulateEquipmentList(const OrderedMap<zubo::EquipmentId, Equipment>& items);
  void OnEquippedEquipmentChanged();
  void DressCharacter(Component& cell);
  void PlayPoseAnim();
  static ui::SkeletonGraphic* Character();

  Handle<ui::ListView> EquipmentItemScroller;
  Handle<EquipmentItem> SelectedEquipmentItem;
  // None of the six until the first slot is chosen.
  zubo::EquipmentSlot SelectedEquipmentSlot{};
  std::vector<Handle<EquipmentSlotItem>> HeaderIcons;
  const std::vector<Equipment>& Entries() const { return _data; }
  Handle<EquipmentSlotItem> _firstToggle;
  ui::CellTemplate<EquipmentRowItem> _equipmentRowItemTemplate;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnEquipmentSelected(Component& cell);
  void OnVipStateChanged(bool isVip);
  void OnPopupClosed();
  void OnEquipmentEquipped(OpResult result, EquipmentSetId set, EquipmentSlot slot,
                           zubo::EquipmentId id);
  void RedrawFromAccount();
  void AnimationStateOnComplete(const TrackEvent& entry);
  EquipmentController* Controller();

  std::vector<Equipment> _data;
  OrderedMap<zubo::EquipmentId, Equipment> _currentEquipments;
  std::vector<std::string> _poseAnimations{"Dance", "Hello", "Laugh", "TongueOut"};
  const QenLog _log{"EquipmentsView", DebugLevels::Debug};
  int _poseAnimCount = 0;
};

}  // namespace zubo
