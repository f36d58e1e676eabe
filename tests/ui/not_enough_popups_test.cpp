/*
 * Opens the popups for a lack of currency, energy or stars and checks what each does to the
 * account. A test sets the balances on both sides with SetResources, opens a popup with Show, taps
 * in it and reads Held(). Each close adds its result to `_outcomes`, so the list's length counts
 * too.
 */
#include "app_services/tutorials/tutorial.h"
#include "menus_fixture.h"
#include "progression/not_enough_currency_controller.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

class NotEnoughTest : public MenusTest {
 protected:
  void ShowEnergyPopup() {
    Show(PopupParams(ContentType::NotEnoughEnergyPopup, NavigationType::Stack));
  }
};

// Hard is looked at first, then Soft, then Pvp, so 9000 bananas with 900 crystals opens the
// crystals popup. A negative amount counts as no price.
TEST_F(NotEnoughTest, APriceOpensThePopupOfItsFirstCurrency) {
  const std::pair<Currency, ContentType> cases[]{
      {{.Soft = 9000, .Hard = 900}, ContentType::NotEnoughCrystalsPopup},
      {{.Soft = 9000, .Pvp = 5}, ContentType::NotEnoughBananaPopup},
      {{.Pvp = 5}, ContentType::NotEnoughPvpPopup},
      {{.Pvp = -5}, ContentType::Unknown},
  };
  for (const auto& [price, popup] : cases) {
    Scene().NotEnoughCurrencyController->ShowNotEnoughPopup(price, {}, true, false);
    RunSeconds(1);
    EXPECT_EQ(Nav::Popup()->ActiveType(), popup);
    Screenshot(NameOf(popup));
  }
}

TEST_F(NotEnoughTest, AnExchangeSucceedsAndALaterCancelDoesNot) {
  SetResources(40, 20, 30);
  const int rate = Client::GameConfig.CrystalToBananaRate;
  // 2 * rate + 1 bananas are missing, which rounds up to 3 crystals: 20 - 3 = 17 remain.
  Show(NotEnoughBananaParams(40 + 2 * rate + 1));
  EXPECT_EQ(TextOf("ExchangeButton/Caption"), "3");
  TapAndWait("ExchangeButton");
  EXPECT_EQ(Held().Currency.Hard, 17);
  EXPECT_EQ(Held().Currency.Soft, 40 + 3 * rate);

  Show(NotEnoughBananaParams(5000));
  TapAndWait("NotEnoughBananaPopup/CloseButton");
  EXPECT_EQ(_outcomes, (std::vector{true, false}));
}

TEST_F(NotEnoughTest, NothingMissingNeitherWrapsNorDividesByZero) {
  SetResources(120, 20, 30);
  Show(NotEnoughBananaParams(100));
  // No tap is needed: 120 covers 100, where an unsigned 100 - 120 would wrap to a huge shortage.
  EXPECT_EQ(_outcomes, std::vector{true});
  EXPECT_TRUE(CanTap("HamburgerButton"));
  EXPECT_FALSE(Shows("Currencies/Refills"));

  Show(NotEnoughCrystalParams(10));
  EXPECT_EQ(TextOf("Figure/Text"), "0");
  TapAndWait("NotEnoughCrystalsPopup/CloseButton");

  // At a rate of 0 the missing 127 - 120 = 7 bananas cost 7 crystals, as at a rate of 1.
  Client::GameConfig.CrystalToBananaRate = 0;
  Show(NotEnoughBananaParams(127));
  EXPECT_EQ(TextOf("ExchangeButton/Caption"), "7");
}

TEST_F(NotEnoughTest, ARefillIsUsedIfStoredAndElseBought) {
  const uint32_t price =
      Client::GameConfig.StoreProducts.At(StoreProductType::EnergyRefill).Price.Hard;
  // A stored refill goes first and leaves the crystals untouched; without one, a balance of
  // exactly `price` is enough and drops to 0.
  for (const uint8_t refills : {1, 0}) {
    SetResources(0, price, 0, refills);
    ShowEnergyPopup();
    Screenshot("NotEnoughEnergyPopup");
    TapAndWait("RefillButton", 3);
    EXPECT_EQ(Held().Energy, Client::GameConfig.MaximumEnergy);
    EXPECT_EQ(Held().EnergyRefillCount, 0);
    EXPECT_EQ(Held().Currency.Hard, refills ? price : 0);
  }
  EXPECT_EQ(_outcomes, (std::vector{true, true}));
}

TEST_F(NotEnoughTest, ARefusedRefillGivesTheControlsBack) {
  SetResources(0, 0, 0);
  // Only the client believes in these.
  // A refused purchase says so in the purchase-result overlay, over the popup.
  const std::pair<Resource, bool> cases[]{{Resource{.EnergyRefillCount = 1}, false},
                                          {Resource{{.Hard = 999}}, true}};
  for (const auto& [claimed, isPurchase] : cases) {
    // The backend keeps the zeros from SetResources and so refuses. Replacing the whole Resource
    // also clears the first case's refill before the second.
    Held() = claimed;
    ShowEnergyPopup();
    TapAndWait("RefillButton");
    EXPECT_EQ(Shows("PurchaseFailedContainer"), isPurchase);
    if (isPurchase) TapAndWait("PurchaseTryAgainButton");
    EXPECT_TRUE(CanTap("RefillButton"));
    TapAndWait("NotEnoughEnergyPopup/CloseButton");
  }
  EXPECT_EQ(_outcomes, (std::vector{false, false}));
}

TEST_F(NotEnoughTest, WithoutARefillOnSaleOnlyAStoredOneCanBeUsed) {
  Client::GameConfig.StoreProducts.Remove(StoreProductType::EnergyRefill);
  SetResources(0, 999, 0);
  ShowEnergyPopup();
  EXPECT_FALSE(CanTap("RefillButton"));
  TapAndWait("NotEnoughEnergyPopup/CloseButton");

  // The account loses its stored refill after the popup has offered it.
  Held().EnergyRefillCount = 1;
  // It has to open while the count is 1, or the button would be off from the start.
  ShowEnergyPopup();
  Held().EnergyRefillCount = 0;
  TapAndWait("RefillButton");
  EXPECT_FALSE(CanTap("RefillButton"));
  EXPECT_TRUE(CanTap("NotEnoughEnergyPopup/CloseButton"));
  TapAndWait("NotEnoughEnergyPopup/CloseButton");
  EXPECT_EQ(_outcomes, (std::vector{false, false}));
}

TEST_F(NotEnoughTest, TheEnergyPopupComesBackFromAFruitlessDetour) {
  SetResources(0, 0, 0);
  Client::GameConfig.IncreaseEnergyInterval = 0;
  ShowEnergyPopup();
  // With no refill and no crystals, the button leads on to the crystals popup.
  TapAndWait("RefillButton");
  TapAndWait("NotEnoughCrystalsPopup/CloseButton");
  EXPECT_TRUE(CanTap("NotEnoughEnergyPopup/CloseButton"));
}

TEST_F(NotEnoughTest, TheRefillTutorialLocksTheVideoUntilTheNextOpening) {
  SetResources(0, 0, 0);
  ShowEnergyPopup();
  // 5 leaves the video button alone, 16 locks it. The test raises no event to unlock it; opening
  // the popup anew does that.
  Guidemark::Tutorial::TutorialStarted.Raise(5);
  EXPECT_TRUE(CanTap("NotEnoughEnergyPopup/WatchAdButton"));
  Guidemark::Tutorial::TutorialStarted.Raise(16);
  EXPECT_FALSE(CanTap("NotEnoughEnergyPopup/WatchAdButton"));
  TapAndWait("NotEnoughEnergyPopup/CloseButton");
  ShowEnergyPopup();
  EXPECT_TRUE(CanTap("NotEnoughEnergyPopup/WatchAdButton"));
}

TEST_F(NotEnoughTest, StarsAreAskedForOnlyAtTheEndOfAnEpisode) {
  // An episode has twelve stages, so 20 stops eight into the second and 24 completes it.
  for (const auto& [stages, words] : {std::pair{20, "Finish every stage"}, {24, "episode: 10"}}) {
    Client::Game()->UpdateCampaignProgresses(stages);
    RunSeconds(1);
    Show(NotEnoughStarsParams(10));
    EXPECT_NE(TextOf("NotEnoughStarsPopup/Description").find(words), std::string::npos);
    Screenshot("NotEnoughStarsPopup");
    TapAndWait("ResumeButton");
  }
}

}  // namespace
}  // namespace zubo
