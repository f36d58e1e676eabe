/*
 * Checks the main menu with its badges and mascot, the currency bar, and the banana bar shown on
 * its own. The tests change the cached account or profile or raise an event, let a set time run,
 * and then compare the texts, the animation or the raised events. The mascot is a single skeleton
 * shared by the menu and the popups, so its outfit and animation are read from one place whichever
 * screen holds it. The counting tests depend on the exact seconds run between the checks.
 */
#include "engine/animation/skeleton_graphic.h"
#include "engine/device/device.h"
#include "menus_fixture.h"
#include "progression/purchases/purchase_result_controller.h"
#include "progression/ui_controller.h"
#include "support/cached_account.h"
#include "support/equipment_named.h"
#include "support/event_trace.h"
#include "ui/menus/banana_bar_view.h"
#include "ui/menus/main_menu_panel_view.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui/overlays/currency_overlay_manager.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using MainMenuTest = MenusTest;
using CurrencyBarTest = MenusTest;
using BananaBarTest = MenusTest;

// Gives a view that does not own its text, so a caller that compares across an animation change
// has to copy it.
std::string_view MascotAnimation() {
  return ZuboMascotView::MascotSkeleton->Tracks().CurrentName(0);
}

TEST_F(MainMenuTest, OnlinePlayOpensWithItsLevel) {
  // One level short of the requirement, so both the lock and its text are seen before level 5
  // removes them.
  SetLevel(4);
  EXPECT_EQ(TextOf("PlayerLevel"), "4");
  EXPECT_EQ(TextOf("OnlineButton/LockText"), "Opens at level 5");
  EXPECT_FALSE(CanTap("OnlineButton"));

  SetLevel(5);
  EXPECT_FALSE(Shows("OnlineButton/Lock"));
  TapAndWait("OnlineButton");
  EXPECT_TRUE(Shows("RenameCharacterPopup"));
}

TEST_F(MainMenuTest, TheBackKeyClosesTheBoardBeforeItArmsTheQuit) {
  // Three presses are needed: the first closes the board, the second arms the quit and the third
  // quits. The pause between them is short enough for the quit to stay armed.
  const auto back = [this] {
    Nav::HandleEscapeButton();
    RunSeconds(0.3);
  };
  Tap("HamburgerButton");
  ASSERT_TRUE(Shows("SettingsBoard/Board/SettingsButton"));
  back();
  EXPECT_FALSE(Shows("SettingsBoard"));
  EXPECT_TRUE(Shows("HamburgerButton"));
  back();
  EXPECT_FALSE(Device::IsQuitRequested()) << "the press that closed the board armed nothing";
  back();
  EXPECT_TRUE(Device::IsQuitRequested());
}

TEST_F(MainMenuTest, ABadgeHidesAtZeroAndStopsAtNinetyNine) {
  auto& menu = Nav::Panel()->GetDefinition<MainMenuPanelView>();
  menu.SetAchievementUnclaimed(1);
  // The badge sums both counts, with one achievement throughout: 98 quests make 99, and 99 make
  // 100, which is written as "99+".
  for (const auto& [quests, text] : {std::pair{0, "1"}, {98, "99"}, {99, "99+"}}) {
    menu.SetQuestUnclaimed(quests);
    EXPECT_EQ(TextOf("UnclaimedRewards/Count"), text);
  }
  // With the one achievement the sum is -2, which has to hide the badge just as zero does.
  menu.SetQuestUnclaimed(-3);
  EXPECT_FALSE(Shows("UnclaimedRewards"));
}

TEST_F(MainMenuTest, OnlyPacksThatCanBeOpenedAreCounted) {
  CachedProfile().Level = 6;
  Client::GameConfig.CardPacks.At(CardPackId::Frog).LevelRequirement = 1;
  // A requirement equal to the player's level counts as met, so the sum is 2 + 3 = 5 and the nine
  // Dragon packs are left out.
  Client::GameConfig.CardPacks.At(CardPackId::Gorilla).LevelRequirement = 6;
  Client::GameConfig.CardPacks.At(CardPackId::Dragon).LevelRequirement = 7;
  CachedAccount().CardPacks = {
      {CardPackId::Frog, 2}, {CardPackId::Gorilla, 3}, {CardPackId::Dragon, 9}};
  Nav::Panel()->GetDefinition<MainMenuPanelView>().UpdateSpellPackWaitingCount();
  EXPECT_EQ(TextOf("SpellDecks/Count"), "5");
}

TEST_F(MainMenuTest, TheMascotAnswersATapOnceAndStandsAgain) {
  Tap("MascotButton");
  // Copied into a string, because the next tap could change the animation that the view refers to.
  const std::string emoji(MascotAnimation());
  EXPECT_TRUE(emoji.ends_with("(Emoji)"));
  Tap("MascotButton");
  EXPECT_EQ(MascotAnimation(), emoji);
  EXPECT_TRUE(RunUntil([] { return MascotAnimation() == "Stand(Long)"; }));
}

// A bought piece takes its own slot's place; the rest of the outfit stays the player's.
TEST_F(MainMenuTest, TheMascotShowsABoughtPieceOnThePlayersOwnOutfit) {
  CachedProfile().CharacterCustomization.ActiveEquipments[EquipmentSlot::Helmet] =
      EquipmentSetId::Aztec;
  CachedProfile().CharacterCustomization.ActiveEquipments[EquipmentSlot::Jacket] =
      EquipmentSetId::Aztec;
  StoreProduct product;
  product.Reward.Equipments = {EquipmentNamed("ApacheJacket")};
  PurchaseResultController::StoreProductPurchaseSucceeded.Raise(product, true);
  const Skeleton& mascot = ZuboMascotView::MascotSkeleton->Skeleton();
  EXPECT_EQ(mascot.ShownAttachment("Helmet"), "Helmet/AztecHelmet");
  EXPECT_EQ(mascot.ShownAttachment("Jacket"), "Jacket/ApacheJacket");
}

TEST_F(MainMenuTest, TheMascotAndTheBarFollowThePopups) {
  CachedProfile().CharacterCustomization.ActiveEquipments[EquipmentSlot::Helmet] =
      EquipmentSetId::Aztec;
  Show(NotEnoughPvpParams(5));
  EXPECT_TRUE(Shows("NotEnoughPvpPopup/Mascot"));
  EXPECT_TRUE(MascotAnimation().starts_with("Crying"));
  EXPECT_EQ(ZuboMascotView::MascotSkeleton->Skeleton().ShownAttachment("Helmet"),
            "Helmet/AztecHelmet");
  EXPECT_FALSE(Shows("Currencies"));

  TapAndWait("NotEnoughPvpPopup/CloseButton");
  EXPECT_TRUE(Shows("MainMenuPanel/Mascot"));
  EXPECT_TRUE(Shows("Currencies/Bananas"));
}

TEST_F(CurrencyBarTest, ItCountsToTheAccountAlsoAfterANewAuthentication) {
  SetResources(100, 5, 30);
  Reconnect();
  Client::Game()->EarnResource(Currency{.Soft = 500}, false);
  RunSeconds(1.2f);
  // Halfway through the count from 100 to 600 the bar is near 350. The margin of 30 allows for the
  // frame on which it is read.
  EXPECT_NEAR(std::stoi(TextOf("Currencies/Bananas/Amount")), 350, 30);
  RunSeconds(1.2f);
  EXPECT_EQ(TextOf("Currencies/Bananas/Amount"), "600");
}

TEST_F(CurrencyBarTest, SpentEnergyIsAnnouncedWhileTheBarIsHiddenAndComesBackInTime) {
  EventTrace trace;
  trace.Watch("Finished", CurrencyOverlayManager::EnergyAnimationFinished);
  const int maximum = Client::GameConfig.MaximumEnergy;
  EXPECT_FALSE(Shows("EnergyTimer"));
  // The settings popup hides the bar, yet the end of the energy animation must still be announced
  // to those who wait for it.
  Show(PopupParams(ContentType::SettingsPopup, NavigationType::Stack));
  Client::Game()->DecreaseEnergy(1);
  RunSeconds(1.5f);
  EXPECT_EQ(trace.Take(), "Finished()");

  TapAndWait("SettingsPopup/CloseButton");
  EXPECT_EQ(TextOf("Energy/Text"), fmt::format("{}/{}", maximum - 1, maximum));
  EXPECT_TRUE(Shows("EnergyTimer"));
  // The interval is in minutes, and one of them brings back the single energy spent.
  RunSeconds(Client::GameConfig.IncreaseEnergyInterval * 60);
  EXPECT_EQ(TextOf("Energy/Text"), fmt::format("{0}/{0}", maximum));
  EXPECT_FALSE(Shows("EnergyTimer"));
}

TEST_F(BananaBarTest, ItPopsTheLastThreeNumbersAlsoAfterANewAuthentication) {
  SetResources(1998, 0, 30);
  Reconnect();
  Scene().UiController->BananaBarView->ShowBananaBar();
  Client::Game()->EarnResource(Currency{.Soft = 5}, false);
  // Grouped as every other count of the game.
  for (const char* count : {"2,001", "2,002", "2,003"}) {
    RunSeconds(0.16f);
    EXPECT_EQ(TextOf("BananaCount"), count);
    RunSeconds(0.16f);
  }
}

TEST_F(BananaBarTest, ShowingItWhileItHidesKeepsItAndDangerStartsOnce) {
  EventTrace trace;
  trace.Watch("Danger", BananaBarView::DangerStarted);
  BananaBarView& bar = *Scene().UiController->BananaBarView;
  // The bar has not been shown yet, so this call raises nothing, as the empty trace below
  // confirms.
  bar.TimeDangerStart();
  bar.HideBananaBar();
  // Showing the bar must cancel the hiding under way, or it would be gone by the end of the second
  // that follows.
  bar.ShowBananaBar();
  RunSeconds(1);
  EXPECT_TRUE(Shows("TimeBar"));
  EXPECT_EQ(trace.Take(), "");
  bar.TimeDangerStart();
  // The danger has already started, so the second call adds no event.
  bar.TimeDangerStart();
  EXPECT_EQ(trace.Take(), "Danger()");
}

}  // namespace
}  // namespace zubo
