/*
 * Checks how a reward is turned into rows, how the notification for it shows and goes, and how a
 * toggle sinks when selected. GetInfos flattens a reward into rows of amount, title and picture;
 * the notification shows the first of them. One test draws every frame to follow which texture
 * pages the renderer holds.
 */
#include <algorithm>
#include <functional>

#include "app_services/assets_container.h"
#include "engine/render/renderer.h"
#include "menus_fixture.h"
#include "support/equipment_named.h"
#include "ui/menus/complex_toggle_behaviour.h"
#include "ui/menus/reward_info.h"
#include "ui_framework/params/notification_params.h"

namespace zubo {
namespace {

using RewardsTest = MenusTest;
using ComplexToggleTest = UiTest;

TEST_F(RewardsTest, RowsComeInOrderAndEmptyEntriesHaveNone) {
  PremiumReward reward;
  // Energy is set but has no row in the expected list, unlike EnergyRefillCount; nor have the pack
  // with count 0 and EquipmentId::None.
  reward.Resource = {.Currency = {.Soft = 25, .Hard = 2}, .Energy = 5, .EnergyRefillCount = 1};
  reward.Experience = 7;
  reward.CardPacks = {{CardPackId::Frog, 0}, {CardPackId::Dragon, 1}};
  reward.Tickets = {{LeagueId::Novice, 3}};
  reward.Equipments = {EquipmentNamed("AztecHelmet"), EquipmentId::None};
  reward.SpellCards = {{SpellId::IceRare, 4}};
  reward.RemoveAdsDuration = PremiumReward::ForEver;

  std::vector<std::string> rows;
  for (const RewardInfo& row : GetInfos(reward)) {
    rows.push_back(fmt::format("{} {}", row.Amount, row.LocalizedTitle));
  }
  EXPECT_EQ(fmt::to_string(fmt::join(rows, ", ")),
            "2 Crystals, 25 Bananas, 7 Experience, 1 Energy Refill, 1 Dragon Pack, "
            "3 Novice League Ticket, 1 Aztec Headgear, 4 Ice, 1 No Ads");
}

TEST_F(RewardsTest, EveryEntryOfTheCatalogueHasItsPictureAndTexts) {
  Reward reward;
  // Ids come from the configuration, so a new entry is checked as soon as it is added there.
  reward.Equipments = Client::GameConfig.Equipments.Keys();
  for (const auto id : Client::GameConfig.Spells.Keys()) reward.SpellCards[id] = 1;
  for (const auto id : Client::GameConfig.CardPacks.Keys()) reward.CardPacks[id] = 1;
  for (const auto id : ValuesOf<LeagueId>()) {
    reward.Tickets[id] = 1;
    EXPECT_TRUE(AssetsContainer::GetLeagueLogo(id));
  }
  for (const RewardInfo& row : GetInfos(reward)) EXPECT_TRUE(row.IconSprite || row.IconObject);
  for (const auto id : ValuesOf<SpellId>()) {
    const bool isOnCard = id != SpellId::None && id != SpellId::TimelessShield;
    // Compared both ways: a missing icon fails, and so does an icon for None or TimelessShield.
    EXPECT_EQ(static_cast<bool>(AssetsContainer::GetSpellIconById(id)), isOnCard) << NameOf(id);
  }
}

TEST_F(RewardsTest, ANotificationShowsTheFirstRowAndATapClosesIt) {
  Reward cards;
  cards.SpellCards = {{SpellId::IceRare, 25}};
  Nav::Notification()->Register(RewardGainedNotificationParams(
      cards, AssetsContainer::FilledStar(), "Quest completed", "Collect 25 bananas in one stage."));
  // Waits behind the first notification; with no reward or title, those parts must be hidden, not
  // left over from it.
  Nav::Notification()->Register(RewardGainedNotificationParams({}, {}, "", "Nothing"));
  RunSeconds(1.5f);
  EXPECT_EQ(TextOf("RewardGainedNotification/Amount"), "25");
  EXPECT_EQ(ui::FindVisible("SpellCardIcon/Pin").size(), 2);
  Screenshot("RewardGainedNotification");

  TapAndWait("Banner", 2.5f);
  EXPECT_TRUE(ShowsText("Nothing"));
  EXPECT_FALSE(Shows("RewardGainedNotification/Title"));
  EXPECT_FALSE(Shows("RewardGainedNotification/Reward"));
}

bool IsHeld(const TexturePtr& page) {
  const std::vector<HeldPage> held = Renderer::HeldPages(1000);
  // A page that has been freed locks to null and so does not match a live one.
  return std::ranges::any_of(held, [&](const HeldPage& it) { return it.Page.lock() == page; });
}

// A quest's banner over the stage after a win read the quest icons' page and the interface's main
// page, which stood beside the stage's own pages through it.
TEST_F(RewardsTest, ANotificationsPagesGoOnceItHasSlidAway) {
  // `icon` lives to the end of the test, so its page has to go although a sprite still refers to
  // it.
  const Sprite icon = Sprite::Named("quest_icons/CollectAllStars");
  Nav::Notification()->Register(
      RewardGainedNotificationParams({}, icon, "Quest completed", "Collect every star."));
  // Each frame is drawn, as on a display, so that the pages have copies.
  const auto drawnUntil = [this](const std::function<bool()>& condition) {
    return RunUntil(
        [&] {
          Renderer::DrawFrame();
          return condition();
        },
        10);
  };
  // Seeing the page held first matters: before the banner appears it may not be held, and the
  // check for its going would pass at once.
  ASSERT_TRUE(drawnUntil([&] { return IsHeld(icon.Page()); }));
  ASSERT_TRUE(drawnUntil([] { return Shows("RewardGainedNotification/Title"); }));
  EXPECT_TRUE(drawnUntil([&] { return !IsHeld(icon.Page()); }));
  EXPECT_FALSE(Shows("RewardGainedNotification/Title"));
  // The menu beneath keeps what it draws.
  EXPECT_TRUE(Shows("MainMenuPanel"));
  EXPECT_FALSE(Renderer::HeldPages(1).empty());
}

TEST_F(ComplexToggleTest, ItSinksOnceHoweverOftenItIsSelected) {
  auto& key = ComplexToggleBehaviour::Build(Root(), "Key", {240, 180});
  key.ChangeColor({1, 0.5f, 0, 1});
  RunFrames();
  const Vec2 raised = key.UiElements->LocalPosition();
  // 0.225 is 0.45 of the 0.5 given.
  EXPECT_FLOAT_EQ(Find("Idle/Fill").Get<ui::Image>().Tint().G, 0.225f);
  Tap("Key");
  // The tap has already selected the key; a second step down would put it 49 lower instead of
  // 24.5.
  key.OnToggleValueChanged(true);
  RunFrames();
  EXPECT_FLOAT_EQ(key.UiElements->LocalPosition().y, raised.y - 24.5f);
}

}  // namespace
}  // namespace zubo
