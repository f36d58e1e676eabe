/*
 * Runs the equipment tab: a slot toggle fires the slot event, the view rebuilds _data for that
 * slot, and the list asks it for rows whose cells draw themselves from those entries. Clicking a
 * cell raises EquipmentSelectedAction, which clears the previous frame, records the cell and
 * previews the item on the mascot. Equipping shows the result at once and sends the request, and a
 * refusal redraws the rows from the account. Leaving a slot or the tab puts the player's real
 * outfit back on the mascot.
 */
#include "ui/menus/items/equipments_view.h"

#include <cmath>

#include "app_services/assets_container.h"
#include "app_services/bundles/assets_in_disk.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/audio/audio.h"
#include "engine/ui/ui.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/kit/theme.h"
#include "ui/menus/items/equipment_rules.h"
#include "ui/menus/items/item_information_view.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr Color Unselected{0, 1, 247.f / 255, 1};
constexpr Color LockedGrey{0.5f, 0.5f, 0.5f, 1};

// Reads the account afresh on each call, so an icon that finishes loading late is shaded by the
// state of that moment.
Shopper CurrentShopper(EquipmentId id) {
  return {.Level = Client::PlayerProfile.Level,
          .IsVip = Client::PlayerProfile.IsVip,
          .Owns = ZuBo::Instance()->EquipmentController->IsItemBought(id),
          .WatchedAds = Client::AccountInfo.Resource.Currency.WatchAd};
}

Sprite IconOf(PriceIcon icon, Sprite banana, Sprite crystal) {
  switch (icon) {
    case PriceIcon::Banana: return banana;
    case PriceIcon::Crystal: return crystal;
    case PriceIcon::Score: return AssetsContainer::ScoreIcon();
    case PriceIcon::WatchAds: return AssetsContainer::WatchAdsIcon();
    case PriceIcon::None: break;
  }
  // An empty sprite stands for no icon, and SetData tests for it before it changes the price
  // image.
  return {};
}

}  // namespace

// ---- A cell.

void EquipmentItem::SetData(const Equipment* equipment) {
  // Null marks a place past the end of the entries, as in a last row that is not full. The cell
  // then hides and its other fields keep their old values.
  _container->SetActive(equipment != nullptr);
  if (!equipment) return;
  EquipmentId = equipment->Id;
  EquipmentSlot = equipment->Slot;
  // The icon stays a black silhouette until its texture has loaded. ShadeIcon then gives an item
  // its final tint.
  EquipmentImage->SetTint({0, 0, 0, 1});

  EquipmentController& controller = *ZuBo::Instance()->EquipmentController;
  const EquipmentItemStatus status = controller.EquipmentStatus(EquipmentSlot, EquipmentId);
  SetItemStatus(status);

  if (IsUnequipEntry()) {
    AssetsInDisk::Instance->LoadTexture("equipment_icons/None", *EquipmentImage, [this] {
      PriceParent->SetActive(false);
      Lock->SetActive(false);
    });
    return;
  }
  // The load callback takes a copy, because the pointer leads into the view's _data, which is
  // cleared when another slot is chosen.
  const Equipment item = *equipment;
  AssetsInDisk::Instance->LoadTexture("equipment_icons/" + NameOf(EquipmentId), *EquipmentImage,
                                      [this, item] { ShadeIcon(item); });
  // Owned items need no price, and SetItemStatus has already hidden the price group for them.
  if (status == EquipmentItemStatus::Bought || status == EquipmentItemStatus::Equipped) return;

  const PriceLabel label = CellPriceLabel(*equipment, CurrentShopper(EquipmentId));
  if (label.Text.empty()) return;
  _priceText->SetMarkup(label.Text);
  const Sprite icon =
      IconOf(label.Icon, AssetsContainer::SoftCurrencyIcon(), AssetsContainer::HardCurrencyIcon());
  if (icon) _priceImage->SetSprite(icon);
  // The labels for VIP, level and ads carry no icon, so they appear as text alone.
  _priceImage->Host().SetActive(label.Icon != PriceIcon::None && equipment->Price.WatchAd == 0);
}

void EquipmentItem::ShadeIcon(const Equipment& equipment) {
  const CellShade shade = CellIconShade(equipment, CurrentShopper(equipment.Id));
  Lock->SetActive(shade == CellShade::Black);
  if (shade == CellShade::Black) return EquipmentImage->SetTint({0, 0, 0, 1});
  EquipmentImage->SetTint(shade == CellShade::Grey ? LockedGrey : Color::White());
}

void EquipmentItem::SetItemStatus(EquipmentItemStatus status) {
  EquipmentController& controller = *ZuBo::Instance()->EquipmentController;
  switch (status) {
    case EquipmentItemStatus::Equipped:
      PriceParent->SetActive(false);
      EquippedFrame->SetActive(true);
      // Unsubscribing first keeps a single subscription when a cell that is already equipped is
      // drawn again.
      controller.EquipmentChangedAction.Unsubscribe(this, &EquipmentItem::OnEquipEquipped);
      controller.EquipmentChangedAction.Subscribe(this, &EquipmentItem::OnEquipEquipped);
      break;
    case EquipmentItemStatus::Bought:
      PriceParent->SetActive(false);
      EquippedFrame->SetActive(false);
      break;
    case EquipmentItemStatus::NotBought:
      PriceParent->SetActive(true);
      EquippedFrame->SetActive(false);
      break;
    // An unavailable item leaves the price group and the frame as they were.
    case EquipmentItemStatus::Unavailable: break;
  }
}

void EquipmentItem::OnEquipmentSelected() {
  EquipmentController& controller = *ZuBo::Instance()->EquipmentController;
  // Raising comes before subscribing: the cell selected earlier hears the event and drops its
  // frame, while this one does not deselect itself. On a second click on the same cell it is
  // deselected and then selected again.
  if (controller.EquipmentSelectedAction.SubscriberCount() != 0) {
    controller.EquipmentSelectedAction.Raise(*this);
  }
  controller.EquipmentSelectedAction.Subscribe(this, &EquipmentItem::OnEquipmentDeselected);
  SelectedFrame->SetActive(true);
}

void EquipmentItem::OnEquipmentDeselected(Component& /*selected*/) {
  SelectedFrame->SetActive(false);
  // The subscription lasts for one selection, so a cell listens only while it is the selected one.
  ZuBo::Instance()->EquipmentController->EquipmentSelectedAction.Unsubscribe(
      this, &EquipmentItem::OnEquipmentDeselected);
}

void EquipmentItem::OnEquipEquipped() {
  // Also used once: the cell listens again when it is next drawn as equipped or chosen for
  // equipping.
  ZuBo::Instance()->EquipmentController->EquipmentChangedAction.Unsubscribe(
      this, &EquipmentItem::OnEquipEquipped);
  EquippedFrame->SetActive(false);
}

void EquipmentItem::OnDisable() {
  SelectedFrame->SetActive(false);
  if (EquipmentImage->GetSprite()) {
    // The image goes black before its texture is released, which is also the state in which
    // SetData starts.
    EquipmentImage->SetTint({0, 0, 0, 1});
    AssetsInDisk::UnloadTexture(*EquipmentImage);
  }
}

void EquipmentItemInteractionHandler::OnClick(const ui::PointerEvent& /*event*/) {
  _equipmentItem->OnEquipmentSelected();
}

void EquipmentRowItem::SetData(const std::vector<Equipment>& entries, int startingIndex) {
  StartingIndex = startingIndex;
  for (size_t i = 0; i < Items.size(); ++i) {
    // With ten entries and a start of 8, the first two cells get entries 8 and 9 and any further
    // ones get null. The start is stored so that RedrawFromAccount can fill the same row again.
    const size_t index = static_cast<size_t>(startingIndex) + i;
    Items[i]->SetData(index < entries.size() ? &entries[index] : nullptr);
  }
}

// ---- A slot toggle.

void EquipmentSlotItem::ForceChoose() {
  Log.Info(fmt::format("Clicked: {}", Slot));
  // Fires without comparing against SelectedSlot, unlike OnToggleValueChanged, so the grid is
  // filled even if the slot has not changed.
  ZuBo::Instance()->EquipmentController->FireEquipmentSlotChangedEvent(Slot);
  ToggleImage->SetTint(Color::White());
  Toggle->SetOnSilently(true);
  SelectedBackground->SetActive(true);
}

void EquipmentSlotItem::OnToggleValueChanged(bool isSelected) {
  if (isSelected) {
    Log.Info(fmt::format("Clicked: {}", Slot));
    EquipmentController& controller = *ZuBo::Instance()->EquipmentController;
    // Choosing the current slot again fires nothing, which spares the list a rebuild and keeps the
    // selected cell.
    if (controller.SelectedSlot == Slot) return;
    controller.FireEquipmentSlotChangedEvent(Slot);
    ToggleImage->SetTint(Color::White());
  } else {
    ToggleImage->SetTint(Unselected);
  }
  Toggle->SetOnSilently(isSelected);
  SelectedBackground->SetActive(isSelected);
}

// ---- The tab.

EquipmentController* EquipmentsView::Controller() {
  // Gives null without a root object or a controller. Only OnDisable tests for that, so the other
  // callers must run while both exist.
  const ZuBo* root = ZuBo::Instance();
  return root && root->EquipmentController ? root->EquipmentController.Get() : nullptr;
}

ui::SkeletonGraphic* EquipmentsView::Character() {
  return ZuboMascotView::MascotSkeleton ? ZuboMascotView::MascotSkeleton.Get() : nullptr;
}

void EquipmentsView::OnEnable() {
  EquipmentController& controller = *Controller();
  // The subscriptions must precede ForceChoose, since the slot event it fires is what makes
  // OnEquipmentSlotChanged fill the list.
  EquipmentController::EquipmentSlotChangedAction.Subscribe(
      WhileEnabled(this), &EquipmentsView::OnEquipmentSlotChanged);
  controller.EquipmentSelectedAction.Subscribe(WhileEnabled(this),
                                               &EquipmentsView::OnEquipmentSelected);
  controller.EquipmentSelectedAction.Subscribe(WhileEnabled(this), &EquipmentsView::DressCharacter);
  ItemInformationView::EquippedEquipmentsChanged.Subscribe(
      WhileEnabled(this), &EquipmentsView::OnEquippedEquipmentChanged);
  GameClient::VipStateChanged.Subscribe(WhileEnabled(this), &EquipmentsView::OnVipStateChanged);
  GameClient::EquipmentEquipped.Subscribe(WhileEnabled(this), &EquipmentsView::OnEquipmentEquipped);
  Nav::Popup()->Closed.Subscribe(WhileEnabled(this), &EquipmentsView::OnPopupClosed);
  // The slot shown last time is forgotten, so that the first toggle always fills the grid.
  controller.SelectedSlot = EquipmentSlot{};
  _firstToggle->ForceChoose();
  EquipmentItemScroller->SetSource(*this);
}

void EquipmentsView::OnDisable() {
  if (!Controller()) return _log.Error("Controller is null, beware.");
  if (ui::SkeletonGraphic* character = Character()) {
    // Removes any preview by dressing the mascot from the profile again.
    EquipmentController::EquipEquipments(*character, Client::PlayerProfile.CharacterCustomization);
  }
  for (const auto& toggle : HeaderIcons) toggle->OnToggleValueChanged(false);
  SelectedEquipmentSlot = EquipmentSlot{};
  SelectedEquipmentItem = {};
  EquipmentSelected.Raise(nullptr);
}

void EquipmentsView::OnEquipmentSlotChanged(EquipmentSlot slot) {
  ui::SkeletonGraphic* character = Character();
  // Before the slot is replaced, the mascot gets back what the player wears in the old one. A
  // jacket that was only previewed thus disappears when another slot is opened. The default slot
  // value means that none was open.
  if (SelectedEquipmentSlot != EquipmentSlot{} && character) {
    const auto& worn = Client::PlayerProfile.CharacterCustomization.ActiveEquipments;
    EquipmentController::EquipEquipment(*character, SelectedEquipmentSlot,
                                        worn.ValueOr(SelectedEquipmentSlot, EquipmentSetId::None));
  }
  SelectedEquipmentSlot = slot;
  PopulateEquipmentList(Controller()->FilterItemsBySlot(slot));
  SelectedEquipmentItem = {};
  EquipmentSelected.Raise(nullptr);
}

void EquipmentsView::PopulateEquipmentList(const OrderedMap<zubo::EquipmentId, Equipment>& items) {
  _data.clear();
  // Without items there is no unequip entry either, because its slot is taken from the first item.
  if (items.empty()) {
    _log.Error("EquipmentList is empty, couldn't populate.");
  } else {
    _currentEquipments = items;
    // The unequip entry is added outside the sort and so stays at index 0 whatever levels follow.
    _data.push_back({.Id = EquipmentId::None,
                     .Slot = items.begin()->second.Slot,
                     .SetId = EquipmentSetId::None,
                     .LevelRequirement = 0,
                     .IsAvailable = false});
    std::vector<Equipment> sorted;
    for (const auto& [id, item] : items) sorted.push_back(item);
    for (Equipment& item : OrderForGrid(std::move(sorted))) _data.push_back(std::move(item));
  }
  EquipmentItemScroller->ReloadData();
  // Listeners get the list's content object only for the jacket slot, and null for every other.
  Object* content = SelectedEquipmentSlot == EquipmentSlot::Jacket
                        ? &EquipmentItemScroller->View().Content().Host()
                        : nullptr;
  EquipmentSlotSelected.Raise(SelectedEquipmentSlot, content);
}

int EquipmentsView::GetNumberOfCells() {
  // The division is done in floats so that a partly filled row counts: nine entries at four per
  // row give 2.25, hence 3 rows.
  return static_cast<int>(std::ceil(static_cast<float>(_data.size()) / NumberOfCellsPerRow));
}

float EquipmentsView::GetCellViewSize(int /*dataIndex*/) { return RowHeight; }

ui::ListCell& EquipmentsView::GetCellView(ui::ListView& list, int dataIndex) {
  EquipmentRowItem& row = list.TakeCell(_equipmentRowItemTemplate);
  // At four cells per row, row 2 starts at entry 8 and is named "Cell 8 to 11".
  const int first = dataIndex * NumberOfCellsPerRow;
  row.Host().SetName(fmt::format("Cell {} to {}", first, first + NumberOfCellsPerRow - 1));
  row.SetData(_data, first);
  return row;
}

void EquipmentsView::OnEquipmentSelected(Component& cell) {
  // The cast to a reference throws for a component of another type, whereas DressCharacter ignores
  // one.
  SelectedEquipmentItem = &dynamic_cast<EquipmentItem&>(cell);
  EquipmentSelected.Raise(SelectedEquipmentItem.Get());
}

// This is a preview on the mascot only, and nothing is sent to the server. A cell stores just the
// item's id, so the set to wear is looked up in the config.
void EquipmentsView::DressCharacter(Component& component) {
  auto* cell = dynamic_cast<EquipmentItem*>(&component);
  ui::SkeletonGraphic* character = Character();
  if (!cell || !character) return;
  if (cell->IsUnequipEntry()) {
    EquipmentController::UnequipSlot(*character, cell->EquipmentSlot);
    EquipmentController::EquipEquipment(*character, cell->EquipmentSlot, EquipmentSetId::None);
    return;
  }
  const Equipment* item = Client::GameConfig.Equipments.Find(cell->EquipmentId);
  if (item) EquipmentController::EquipEquipment(*character, cell->EquipmentSlot, item->SetId);
}

// The mascot is dressed as the player whenever a popup closes over the panel: the preview of the
// selected cell goes back on, since the screen still shows it.
void EquipmentsView::OnPopupClosed() {
  if (SelectedEquipmentItem) DressCharacter(*SelectedEquipmentItem);
}

void EquipmentsView::OnEquippedEquipmentChanged() {
  EquipmentController& controller = *Controller();
  // Raising first takes the frame off the cell equipped before and ends its subscription. If the
  // new cell subscribed earlier, this raise would unsubscribe it too and it would miss the next
  // change.
  controller.EquipmentChangedAction.Raise();
  if (!SelectedEquipmentItem) return;
  EquipmentItem& cell = *SelectedEquipmentItem;
  controller.EquipmentChangedAction.Subscribe(&cell, &EquipmentItem::OnEquipEquipped);
  Client::Game()->EquipEquipment(cell.EquipmentSlot, cell.EquipmentId);
  DressCharacter(cell);
  cell.EquippedFrame->SetActive(true);
  PlayPoseAnim();
}

// The frame moved to the selected cell when the equip was sent. A refusal leaves the account as it
// was, so every cell on show is drawn from it again.
void EquipmentsView::OnEquipmentEquipped(OpResult result, EquipmentSetId /*set*/,
                                         EquipmentSlot /*slot*/, zubo::EquipmentId /*id*/) {
  if (result != OpResult::Success) RedrawFromAccount();
}

void EquipmentsView::RedrawFromAccount() {
  // Only rows on show need this, since GetCellView fills the others when they are scrolled in.
  for (ui::ListCell* cell : EquipmentItemScroller->ActiveCells()) {
    if (auto* row = dynamic_cast<EquipmentRowItem*>(cell)) row->SetData(_data, row->StartingIndex);
  }
}

void EquipmentsView::PlayPoseAnim() {
  ui::SkeletonGraphic* character = Character();
  if (!character || _poseAnimations.empty()) return;
  // Wraps the counter before it is used as an index: with three poses it runs 0, 1, 2 and then 3
  // becomes 0.
  _poseAnimCount %= static_cast<int>(_poseAnimations.size());
  const std::string& pose = _poseAnimations[static_cast<size_t>(_poseAnimCount)];
  _log.Debug(pose);
  Audio::Play("Emoji_" + pose);
  AnimationTracks& tracks = character->Tracks();
  // The racer's poses are its emotions, which the lobby's emoji board also plays.
  tracks.Set(0, pose + "(Emoji)", false);
  ++_poseAnimCount;
  tracks.Queue(0, "Stand(Long)", true);
  // A pose started before the last one ended would otherwise leave two subscriptions.
  tracks.Completed.Unsubscribe(this, &EquipmentsView::AnimationStateOnComplete);
  tracks.Completed.Subscribe(this, &EquipmentsView::AnimationStateOnComplete);
}

void EquipmentsView::AnimationStateOnComplete(const TrackEvent& entry) {
  if (ui::SkeletonGraphic* character = Character()) {
    // The first completion ends the subscription, so PoseAnimFinished is raised at most once for
    // each pose started, and not at all if that completion is the standing loop's.
    character->Tracks().Completed.Unsubscribe(this, &EquipmentsView::AnimationStateOnComplete);
  }
  if (entry.Name == "Stand(Long)") return;
  PoseAnimFinished.Raise();
}

void EquipmentsView::OnVipStateChanged(bool /*isVip*/) {
  // Labels and shades depend on VIP, so the slot is rebuilt in full, which also drops the
  // selection and its preview.
  OnEquipmentSlotChanged(SelectedEquipmentSlot);
}

}  // namespace zubo
