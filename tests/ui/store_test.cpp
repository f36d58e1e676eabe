/*
 * Tests the store popup and the overlay that shows what a purchase brought or why it failed. One
 * group of tests raises the purchase controller's events by hand, so that the overlay is seen
 * without a purchase; another taps through the store's pages and reaches the same overlay. Goods
 * are looked for in the held resources after the OK button, since that tap claims them. The offer
 * and subscription tests also work through the cached account, either writing offers into it or
 * reading what a lapse leaves there.
 */
#include "engine/net/network.h"
#include "engine/ui/automation/inspection.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "menus_fixture.h"
#include "models/account/account_helper.h"
#include "progression/offers/offer_controller.h"
#include "progression/purchases/purchase_result_controller.h"
#include "stand_ins/store/store_script.h"
#include "ui/overlays/purchase_result_overlay_manager.h"
#include "ui/store/cards/spell_pack_store_panel_view.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using Overlay = PurchaseResultOverlayManager;

class StoreTest : public MenusTest {
 protected:
  static Overlay& TheOverlay() {
    return *Object::FindByName("PurchaseResultCanvas")->Find<Overlay>();
  }

  // Only the type and the banana reward are set, which is enough for a product that goes straight
  // into a success event and is never priced or bought.
  static StoreProduct Bananas(uint32_t soft) {
    StoreProduct product;
    product.StoreProductType = StoreProductType::StalkOfBananas;
    product.Reward.Resource.Currency.Soft = soft;
    return product;
  }

  // The 1500 bananas give the result one row with an amount beside the equipment rows, and
  // something countable to claim.
  static InAppProduct Outfit(std::vector<EquipmentId> equipments) {
    InAppProduct product;
    product.InAppProductType = InAppProductType::KingsTreasure;
    product.Reward.Resource.Currency.Soft = 1500;
    product.Reward.Equipments = std::move(equipments);
    return product;
  }

  // Gives one entry for each visible row, in the order found. A row whose amount is missing or
  // hidden gives an empty string instead of being skipped, so the size still tells how many rows
  // there are.
  std::vector<std::string> RowAmounts() {
    std::vector<std::string> amounts;
    for (const Object* row : ui::FindVisible("PurchaseContentScroller/PurchaseResultItem")) {
      const Object* amount = row->FindChild("Amount");
      amounts.push_back(amount && amount->IsActive() ? ui::VisibleText(*amount) : "");
    }
    return amounts;
  }

  // The league is Amateur whichever tab is asked for; only the ticket page's tests look at what it
  // selects. The extra second lets the popup finish opening before anything is tapped.
  void OpenStore(StoreTab tab) {
    Show(StorePopupParams(tab, LeagueId::Amateur, NavigationType::Stack));
    RunSeconds(1);
  }
};

// Each success is claimed by its own OK, even when the next one comes before it.
TEST_F(StoreTest, ASecondSuccessBeforeOkWaitsAndBothAreClaimed) {
  SetResources(100, 0, 30);
  // Both events are raised before any time runs, so the second success arrives while the first is
  // still unconfirmed. WaitingCount leaves out the one on show, hence 1 and not 2.
  PurchaseResultController::StoreProductPurchaseSucceeded.Raise(Bananas(400), false);
  PurchaseResultController::StoreProductPurchaseSucceeded.Raise(Bananas(1300), false);
  RunSeconds(1);
  EXPECT_EQ(TheOverlay().WaitingCount(), 1);
  EXPECT_EQ(RowAmounts(), std::vector<std::string>{"400"});
  TapAndWait("PurchaseOkButton");
  EXPECT_EQ(RowAmounts(), std::vector<std::string>{"1300"});
  TapAndWait("PurchaseOkButton");
  EXPECT_FALSE(Shows("PurchaseSuccessContainer"));
  EXPECT_EQ(Held().Currency.Soft, 100 + 400 + 1300);
}

// A picture that never comes must not hold the goods back; one that comes is shown.
TEST_F(StoreTest, AnEquipmentPictureThatNeverComesGivesWayToAPlaceholder) {
  SetResources(100, 0, 30);
  // Stands in for the picture loader: the helmet's callback runs at once, the belt's is dropped
  // without a call. The overlay therefore has one picture of two and can only go on by its own
  // time limit.
  TheOverlay().LoadPicture = [](std::string name, std::function<void(Sprite)> callback) {
    if (name == "KingHelmet") callback(Sprite::Named("ui/icon_crown"));
  };
  PurchaseResultController::InAppProductPurchaseSucceeded.Raise(
      Outfit({*ParseEnum<EquipmentId>("KingHelmet"), *ParseEnum<EquipmentId>("KingBelt")}), false);
  RunSeconds(1);
  EXPECT_FALSE(Shows("PurchaseSuccessContainer")) << "the belt's picture may still come";
  // With the second already run, this carries the wait past PictureWaitSeconds, counted from the
  // event.
  RunSeconds(Overlay::PictureWaitSeconds);
  ASSERT_TRUE(Shows("PurchaseSuccessContainer"));
  // The bananas first, then the pieces, whose amount of one is not shown.
  EXPECT_EQ(RowAmounts(), (std::vector<std::string>{"1500", "", ""}));
  Screenshot("PurchaseResultPlaceholder");
  TapAndWait("PurchaseOkButton");
  EXPECT_EQ(Held().Currency.Soft, 100 + 1500);
}

TEST_F(StoreTest, TheSubscriptionShowsItsRowAndClaimsNothing) {
  SetResources(100, 5, 30);
  InAppProduct weekly;
  weekly.InAppProductType = InAppProductType::Weekly;
  // The product does carry 100 crystals, so that the final check means something: the balance must
  // stay at 5 after OK, not rise to 105.
  weekly.Reward.Resource.Currency.Hard = 100;
  PurchaseResultController::InAppProductPurchaseSucceeded.Raise(weekly, false);
  RunSeconds(1);
  EXPECT_FALSE(Shows("PurchaseResultToolTip/Title"));
  EXPECT_EQ(RowAmounts(), std::vector<std::string>{""});
  TapAndWait("PurchaseResultItem/Button");
  EXPECT_EQ(TextOf("PurchaseResultToolTip/Title"), "Weekly VIP");
  TapAndWait("PurchaseOkButton");
  EXPECT_EQ(Held().Currency.Hard, 5);
}

TEST_F(StoreTest, OnlyAnUnavailableStoreGivesTheFailureAHint) {
  const std::pair<StorePurchaseFailure, bool> cases[]{
      {StorePurchaseFailure::StoreUnavailable, true},
      {StorePurchaseFailure::UserCancelled, false},
      {StorePurchaseFailure::SignatureInvalid, false},
  };
  // The try-again tap closes the failure, so each reason starts from a closed container and a hint
  // cannot linger from the case before.
  for (const auto& [reason, hasHint] : cases) {
    PurchaseResultController::PurchaseFailed.Raise(reason);
    RunSeconds(1);
    ASSERT_TRUE(Shows("PurchaseFailedContainer"));
    EXPECT_EQ(Shows("ErrorInfoText"), hasHint) << NameOf(reason);
    TapAndWait("PurchaseTryAgainButton");
    EXPECT_FALSE(Shows("PurchaseFailedContainer"));
  }
}

// The not-enough popup's close callback runs once no popup is active, and still brings the store
// back on the page that was left.
TEST_F(StoreTest, ABananaPackBeyondTheCrystalsComesBackToTheStoreAfterTheDetour) {
  // The pack costs 20 crystals, so 10 fall short and the tap leads to the detour. Both balances
  // must come out of it unchanged.
  SetResources(100, 10, 30);
  OpenStore(StoreTab::Banana);
  TapAndWait("StalkOfBananas/BuyButton", 2);
  EXPECT_EQ(Nav::Popup()->ActiveType(), ContentType::NotEnoughCrystalsPopup);
  TapAndWait("NotEnoughCrystalsPopup/CloseButton", 2);
  EXPECT_EQ(Nav::Popup()->ActiveType(), ContentType::StorePopup);
  EXPECT_TRUE(Shows("StorePopup/Pages/BananaPage"));
  EXPECT_EQ(Held().Currency.Hard, 10);
  EXPECT_EQ(Held().Currency.Soft, 100);
}

// Over a slow link the second tap comes before the answer, and must buy nothing more.
TEST_F(StoreTest, ADoubleTapOnABananaPackOverASlowLinkBuysItOnce) {
  SetResources(100, 100, 30);
  OpenStore(StoreTab::Banana);
  // Set after the store has opened, so that only the purchase is slowed.
  Network::Conditions().Delay = 500ms;
  // The point is worked out once and tapped twice, so the second tap needs no new search for a
  // button that the first may have changed.
  const Vec2 buy = ui::Robot::AimAt("StalkOfBananas/BuyButton");
  _robot.TapAt(buy);
  _robot.TapAt(buy);
  RunSeconds(3);
  // Put back before the ASSERT, which would leave the test at once on failure, and before the OK
  // tap, whose claim should not be slowed.
  Network::Conditions() = {};
  ASSERT_TRUE(Shows("PurchaseSuccessContainer"));
  TapAndWait("PurchaseOkButton", 2);
  EXPECT_FALSE(Shows("PurchaseSuccessContainer")) << "a second purchase's result";
  EXPECT_EQ(Held().Currency.Hard, 100 - 20);
  EXPECT_EQ(Held().Currency.Soft, 100 + 400);
}

TEST_F(StoreTest, EachTabOpensItsPageAndTheLastPageOpensAgain) {
  // Banana has to stay last: the reopening below names no tab and expects the page that this loop
  // left.
  for (const StoreTab tab : {StoreTab::Offer, StoreTab::Vip, StoreTab::Cards, StoreTab::Banana}) {
    OpenStore(tab);
    EXPECT_TRUE(Shows(fmt::format("StorePopup/Pages/{}Page", NameOf(tab)))) << NameOf(tab);
    TapAndWait("StorePopup/CloseButton");
  }
  Show(PopupParams(ContentType::StorePopup, NavigationType::Stack));
  RunSeconds(1);
  EXPECT_TRUE(Shows("StorePopup/Pages/BananaPage"));
  EXPECT_TRUE(Shows("StorePopup/Tabs/VipTab"));
}

// The picture heights of the pile, as dropped (true) or not.
std::vector<bool> DroppedPacks() {
  std::vector<bool> dropped;
  const auto* page =
      ui::Robot::Locate("StorePopup/Pages/CardsPage").Find<SpellPackStorePanelView>();
  for (const auto& pack : page->_cardPackItems) {
    // A pack counts as dropped when its anchored height is under 400. The answers keep the order
    // of _cardPackItems, so the expected lists are compared pack by pack.
    dropped.push_back(ui::BoxOf(pack->Host()).AnchoredPosition().y < 400);
  }
  return dropped;
}

// Gorilla and five packs when the page opens; the pile follows the quantity, keeping the first
// pack down; another quality keeps the quantity, and the buy button buys that product.
TEST_F(StoreTest, TheCardsPageBuysTheQualityAndQuantityThatTheKeysChoose) {
  SetResources(100, 300, 30);
  OpenStore(StoreTab::Cards);
  EXPECT_TRUE(Find("GorillaQuality").Find<ui::Toggle>()->IsOn());
  EXPECT_TRUE(Find("CardsPage/Quantity5").Find<ui::Toggle>()->IsOn());
  EXPECT_EQ(TextOf("CardsPage/Quantity5/Price/Text"), "140");
  EXPECT_EQ(DroppedPacks(), (std::vector<bool>{true, false, false, false, false, false}));

  // The steps take the pile both up and down: from one pack to six, back to three, to one and to
  // three again. The last step leaves 15 chosen, which the change of quality below must keep.
  const std::pair<std::string_view, std::vector<bool>> steps[]{
      {"Quantity30", {true, true, true, true, true, true}},
      {"Quantity15", {true, true, true, false, false, false}},
      {"Quantity5", {true, false, false, false, false, false}},
      {"Quantity15", {true, true, true, false, false, false}},
  };
  for (const auto& [key, dropped] : steps) {
    TapAndWait(fmt::format("CardsPage/{}", key));
    EXPECT_EQ(DroppedPacks(), dropped) << key;
  }
  TapAndWait("FrogQuality");
  EXPECT_EQ(TextOf("CardsPage/Quantity15/Price/Text"), "130");
  EXPECT_TRUE(Find("CardsPage/Quantity15").Find<ui::Toggle>()->IsOn());
  // Find gives null when the account has no entry for the pack, which counts as zero. The number
  // is taken before the purchase so that the check can be on the 15 added.
  const uint16_t frogs = CachedAccount().CardPacks.Find(CardPackId::Frog)
                             ? *CachedAccount().CardPacks.Find(CardPackId::Frog)
                             : 0;
  TapAndWait("CardsPage/BuyButton", 2);
  ASSERT_TRUE(Shows("PurchaseSuccessContainer"));
  TapAndWait("PurchaseOkButton", 2);
  EXPECT_EQ(Held().Currency.Hard, 300 - 130);
  EXPECT_EQ(*CachedAccount().CardPacks.Find(CardPackId::Frog), frogs + 15);
}

TEST_F(StoreTest, TheTicketPageSkipsALeagueThatThePlayerHasOutgrownByOneStep) {
  // Asked is the league that the popup is opened with, Selected the toggle that should then be on,
  // and Price the text on the key for five tickets, which shows that the prices follow the
  // selected league.
  struct Case {
    uint8_t Level;
    LeagueId Asked;
    std::string_view Selected;
    std::string_view Price;
  };
  const Case cases[]{
      {5, LeagueId::Amateur, "AmateurToggle", "6"},
      {12, LeagueId::Amateur, "NoviceToggle", "14"},
      {12, LeagueId::Novice, "NoviceToggle", "14"},
      // Locked, but asked for: selected all the same.
      {12, LeagueId::Professional, "ProfessionalToggle", "28"},
  };
  for (const Case& c : cases) {
    // The level is set before the popup opens, since the selection depends on it: asked for
    // Amateur, level 5 stays there at a price of 6, while level 12 moves on to Novice at 14.
    SetLevel(c.Level);
    Show(StorePopupParams(StoreTab::Ticket, c.Asked, NavigationType::Stack));
    RunSeconds(1);
    const std::string selected = fmt::format("TicketPage/Leagues/{}", c.Selected);
    EXPECT_TRUE(Find(selected).Find<ui::Toggle>()->IsOn()) << c.Selected;
    EXPECT_EQ(TextOf("TicketPage/Quantity5/Price/Text"), c.Price) << c.Selected;
    EXPECT_FALSE(Find("TicketPage/Leagues/FantasticToggle").Find<ui::Toggle>()->IsInteractable());
    TapAndWait("StorePopup/CloseButton");
  }
}

TEST_F(StoreTest, ATicketPackIsBoughtOnceForTheChosenLeague) {
  // OpenStore asks for Amateur, but at level 12 the page selects Novice, so the tickets are looked
  // for under Novice.
  SetLevel(12);
  SetResources(100, 100, 30);
  OpenStore(StoreTab::Ticket);
  TapAndWait("TicketPage/Quantity15");
  RunFrames();
  const Vec2 buy = ui::Robot::AimAt("TicketPage/BuyButton");
  _robot.TapAt(buy);
  _robot.TapAt(buy);
  RunSeconds(2);
  ASSERT_TRUE(Shows("PurchaseSuccessContainer"));
  TapAndWait("PurchaseOkButton", 2);
  // One purchase leaves 62 crystals and 15 tickets; a second one from the double tap would show in
  // both numbers.
  EXPECT_EQ(Held().Currency.Hard, 100 - 38);
  EXPECT_EQ(*CachedAccount().Tickets.Find(LeagueId::Novice), 15);
}

// A real-money offer wins the banner from a game-currency one of the same level requirement, which
// then shows as a cell with its price in crystals.
TEST_F(StoreTest, TheOfferPageShowsTheHighestOfferAsItsBannerOrSaysThereAreNone) {
  OpenStore(StoreTab::Offer);
  EXPECT_TRUE(Shows("OfferPage/NoOfferAvailableScreen"));
  EXPECT_FALSE(Shows("OfferPage/ScrollerView"));

  // The five seconds over the hour make the timer's text exact: after one second has run it reads
  // 100:00:04, which also shows that hours are not turned into days.
  const DateTime expiry =
      Client::ServerTimeNow() + std::chrono::hours(100) + std::chrono::seconds(5);
  InAppProduct special = Client::GameConfig.InAppProducts.At(InAppProductType::SpecialOffer1);
  // Both offers get level 10, so the level cannot decide which of them becomes the banner.
  special.LevelRequirement = 10;
  special.ExpireDate = expiry;
  CachedAccount().ActiveInAppOffers[special.InAppProductType] = special;
  StoreProduct energy = Client::GameConfig.StoreProducts.At(StoreProductType::EnergyPack);
  energy.LevelRequirement = 10;
  energy.ExpireDate = expiry;
  CachedAccount().ActiveStoreOffers[energy.StoreProductType] = energy;
  // The event names only the special offer, yet the open page must show the energy pack too, which
  // was put among the account's store offers before the event.
  GameClient::InAppOffersActivated.Raise({special});
  RunSeconds(1);

  EXPECT_FALSE(Shows("OfferPage/NoOfferAvailableScreen"));
  EXPECT_EQ(TextOf("BannerOffer/Paper/Name"), "Special Offer");
  EXPECT_EQ(TextOf("BannerOffer/Paper/Picture/Timer/Row/Text"), "100:00:04");
  EXPECT_EQ(TextOf("StoreOfferItem1/Paper/Name"), "Energy Pack");
  EXPECT_EQ(TextOf("StoreOfferItem1/BuyButton"), "45");
  EXPECT_EQ(Find("StoreOfferItem1/BuyButton/Content/Icon").Find<ui::Image>()->GetSprite().Name(),
            "ui/icon_crystal");
  EXPECT_FALSE(Shows("StoreOfferItem1/Paper/OldPrice"));
  // The banner's offer is not repeated as a cell, so the energy pack is the only one.
  EXPECT_FALSE(Shows("StoreOfferItem2"));
}

// Bought once and not renewed, the subscription ends with its week: VIP, its data and the ad
// removal go, the remove-ads offer comes back among the offers, and the open store shows its VIP
// page again.
TEST_F(StoreTest, WhenTheSubscriptionLapsesVipEndsAndTheRemoveAdsOfferComesBack) {
  StoreScript script = StoreScript::Current();
  // Has to be in place before the purchase below, so that the subscription bought there gets no
  // renewal.
  script.SubscriptionWeeks = 0;
  StoreScript::Change(script);
  OpenStore(StoreTab::Vip);
  TapAndWait("VipPage/InAppAvailableContainer/Price/Column/BuyButton");
  TapAndWait("StoreBuyButton", 3);
  ASSERT_TRUE(Shows("PurchaseSuccessContainer"));
  TapAndWait("PurchaseOkButton");
  // The rest of the test needs a running subscription; without this, the checks after the lapse
  // could pass for a player who was never VIP.
  ASSERT_TRUE(Client::PlayerProfile.IsVip);
  EXPECT_FALSE(Shows("StorePopup/Tabs/VipTab"));
  EXPECT_FALSE(CachedAccount().ActiveInAppOffers.Contains(InAppProductType::RemoveAds));

  // Eight days take the clock past the subscription's week in one jump. The ten seconds that
  // follow give the game time to notice the lapse and bring the account and the open store up to
  // date.
  _clock.Advance(std::chrono::hours(24 * 8));
  RunSeconds(10);
  EXPECT_FALSE(Client::PlayerProfile.IsVip);
  EXPECT_EQ(CachedAccount().SubscriptionData.ExpireDate, DateTime::MinValue());
  EXPECT_TRUE(CachedAccount().SubscriptionId.empty());
  EXPECT_FALSE(AccountHelper::IsRemoveAdsActive(Client::ServerTimeNow(), CachedAccount(),
                                                Client::PlayerProfile));
  EXPECT_TRUE(CachedAccount().ActiveInAppOffers.Contains(InAppProductType::RemoveAds));
  const OfferController& offers = *Scene().OfferController;
  // Stops the test on an empty list, where front() would be undefined.
  ASSERT_FALSE(offers.OffersSortedByLevelRequirements.empty());
  EXPECT_EQ(TypeNameOf(offers.OffersSortedByLevelRequirements.front()), "RemoveAds");
  EXPECT_TRUE(Shows("StorePopup/Tabs/VipTab"));
  EXPECT_TRUE(Shows("StorePopup/Pages/VipPage"));
  EXPECT_FALSE(Scene().InAppController->IsValidating());
}

}  // namespace
}  // namespace zubo
