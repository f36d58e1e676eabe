/*
 * Builds the bar with its plank, its row and one button for each of six kinds, whether or not the
 * stage offers them. Each button's click goes to its own PowerUpEntry. Sizes are only starting
 * values, which the manager replaces when it is enabled.
 */
#include "spells/power_ups/power_up_base.h"
#include "spells/power_ups/power_up_entry.h"
#include "spells/power_ups/powerup_container_manager.h"
#include "ui/kit/kit.h"

namespace zubo {
namespace {

constexpr float Cell = PowerupContainerManager::InitialCellWidth;
// The plank reaches below the screen's edge, and the buttons stand out above it.
constexpr float PlankOverhang = 60;
constexpr float PlankMargin = 40;
constexpr float PlankHeightShare = 0.62f;

PowerUpEntry& AddEntry(ui::Parent row, PowerUpType type) {
  kit::PushButton& button = kit::AddBareButton(row, NameOf(type) + "Button", Vec2(Cell));
  auto& entry = button.Host().Add<PowerUpEntry>();
  entry.Type = type;
  entry.Icon = kit::AddIcon(button.Content, "Icon", {}, Cell);
  entry.Icon->SetSprite(PowerUpBase::ImageOf(type));
  button.Clicked.Subscribe(&entry, &PowerUpEntry::OnClick);
  return entry;
}

}  // namespace

PowerupContainerManager& PowerupContainerManager::Build(Object& parent) {
  return Object::Instantiate("PowerUpBar", &parent, [](Object& object) -> PowerupContainerManager& {
    using enum PowerUpType;
    // OnCreate records this placement as the left-handed one and mirrors it for the other hand.
    ui::BoxOf(object).Place(kit::Anchor::BottomRight, {0, 0}, {Cell, Cell});
    ui::Box& plank = kit::AddPlate(object, "Plank", kit::Plate::Wood).Bounds();
    // The top edge is a share of the bar's height, so it follows ResetCells: at a height of 120 it
    // lies at 74.4.
    plank.Span({0, 0}, {1, PlankHeightShare}, {PlankMargin, 0, PlankMargin, -PlankOverhang});
    ui::StackLayout& row = ui::AddRow(object, "Buttons");
    row.Bounds().Stretch();

    auto& bar = object.Add<PowerupContainerManager>();
    // SetHandOrientation lays the buttons out from this order, with TutanBird nearest to the edge.
    for (const PowerUpType type : {TutanBird, ExtraTime, StopSwing, StopFire, NoBats, StopJaw}) {
      bar.Entries.emplace_back(AddEntry(row, type));
    }
    return bar;
  });
}

}  // namespace zubo
