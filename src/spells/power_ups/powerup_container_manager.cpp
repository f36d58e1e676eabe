/*
 * Places the bar by the player's hand and fits its buttons to the canvas. OnCreate records the
 * built placement once, and SetHandOrientation works from that record, so repeated calls do not
 * flip the bar. A changed hand setting or canvas width is picked up at the next enabling.
 */
#include "spells/power_ups/powerup_container_manager.h"

#include "engine/ui/ui.h"
#include "server_client/client.h"
#include "spells/power_ups/power_up_entry.h"

namespace zubo {
namespace {

// A cell's share of the canvas's width, and an icon's share of its cell.
constexpr float ContainerPerWidth = 0.11f;
constexpr float CellIconRate = 0.95f;

const StaticReset reset([] {
  PowerupContainerManager::CellWith = PowerupContainerManager::InitialCellWidth;
});

}  // namespace

void PowerupContainerManager::OnCreate() {
  const ui::Box& bar = ui::BoxOf(*this);
  _leftHanded = {bar.AnchorMin().x, bar.AnchorMax().x, bar.Pivot().x, bar.AnchoredPosition().x};
}

void PowerupContainerManager::OnEnable() {
  SetHandOrientation(Client::AccountInfo.IsLeftHanded);
  // A canvas 1920 wide gives cells of 211.2 and icons of about 200.6.
  CellWith = ui::Canvas::Size().x * ContainerPerWidth;
  ResetCells(CellWith);
}

void PowerupContainerManager::SetHandOrientation(bool leftHanded) {
  // Mirroring swaps the two anchors, so the smaller stays first: anchors and pivot at 1 become 0.
  const Side mirrored{1 - _leftHanded.AnchorMax, 1 - _leftHanded.AnchorMin, 1 - _leftHanded.Pivot,
                      -_leftHanded.Position};
  const Side& side = leftHanded ? _leftHanded : mirrored;
  ui::Box& bar = ui::BoxOf(*this);
  bar.SetAnchors({side.AnchorMin, bar.AnchorMin().y}, {side.AnchorMax, bar.AnchorMax().y});
  bar.SetPivot({side.Pivot, bar.Pivot().y});
  bar.SetAnchoredPosition({side.Position, bar.AnchoredPosition().y});

  // The first button is the one nearest to the screen's edge.
  for (const Handle<PowerUpEntry>& entry : Entries) {
    // Moving each entry to the front in turn reverses them: A, B, C ends as C, B, A, with A at the
    // right.
    leftHanded ? entry->Host().SetAsFirstSibling() : entry->Host().SetAsLastSibling();
  }
}

void PowerupContainerManager::ResetCells(float size) {
  ui::BoxOf(*this).SetHeight(size);
  for (const Handle<PowerUpEntry>& entry : Entries) {
    ui::BoxOf(*entry).SetSize(Vec2(size));
    ui::BoxOf(*entry->Icon).SetSize(Vec2(size * CellIconRate));
  }
}

}  // namespace zubo
