/*
 * Builds the free cell out of kit parts and wires it to the HourlyRewardManager it adds to the
 * card. The layout keeps nothing itself: the manager receives handles to the labels, button,
 * effects and pictures, and is then subscribed to the button's clicks. The caller gets that
 * manager back.
 */
#include "engine/ui/label.h"
#include "foundation/motion/levitate.h"
#include "foundation/motion/shake_and_scale.h"
#include "progression/rewards/hourly_reward_manager.h"
#include "ui/store/hourly_reward_cell.h"

namespace zubo {

using namespace kit;

// A gift among bananas, a fading count of them, and a button that shows the time left.
HourlyRewardManager& AddHourlyRewardCell(Parent row, Vec2 size) {
  ui::Image& card = AddPlate(row, "HourlyReward", Plate::Card, size);
  ui::Image& glow = AddPlate(card, "Glow", Plate::Plain);
  glow.SetTint(Palette::Gold.WithAlpha(0.35f));
  glow.Bounds().Stretch(12);
  ui::StackLayout& column = ui::AddColumn(card, "Column", 8, 16);
  column.Bounds().Stretch();
  AddTerm(column, "ItemName", "Store/Items/HourlyReward", Inked(FontSize::Body))
      .Bounds()
      .SetSize({size.x - 24, 70});

  // Levitate goes on the inner box, so banana and gift bob as one while the column still lays out
  // the fixed 150 by 150 Picture around them.
  ui::Box& picture = ui::AddBox(column, "Picture").SetSize({150, 150});
  ui::Box& bobbing = ui::AddBox(picture, "Bobbing").Stretch();
  ui::Image& banana = AddIcon(bobbing, "Banana", "ui/icon_banana", 86);
  banana.Bounds().Pin(Anchor::Center, {38, 30});
  ui::Image& gift = AddIcon(bobbing, "Gift", "ui/icon_gift", 120);
  gift.Bounds().Pin(Anchor::Center, {-10, -8});
  const Amount amount = AddAmount(column, "Reward", "ui/icon_banana", FontSize::Heading);

  PushButton& button = AddButton(column, "HourlyRewardButton", "", Hue::Gold, {size.x - 20, 110});
  button.Caption->ShrinkToOneLine();

  auto& manager = card.Host().Add<HourlyRewardManager>();
  // The button is made with an empty caption because that caption doubles as the timer text.
  manager.TimerText = button.Caption;
  manager.AmountText = amount.Text;
  manager.Button = button;
  manager.ReadyLevitation = bobbing.Host().Add<Levitate>(10.0f, 0.6f);
  manager.ReadyShake = button.Host().Add<ShakeAndScale>();
  manager.ColorChangedParts = {Handle<ui::Graphic>(banana), Handle<ui::Graphic>(gift),
                               Handle<ui::Graphic>(amount.Icon), Handle<ui::Graphic>(amount.Text),
                               Handle<ui::Graphic>(glow)};
  button.Clicked.Subscribe(&manager, &HourlyRewardManager::OnHourlyRewardButtonClicked);
  return manager;
}

}  // namespace zubo
