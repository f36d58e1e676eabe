#include "engine/ui/automation/inspection.h"
#include "menus_fixture.h"
#include "progression/purchases/purchase_result_controller.h"
#include "ui/overlays/purchase_result_overlay_manager.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using Overlay = PurchaseResultOverlayManager;

class StoreTest : public MenusTest {
 protected:
  static Overlay& TheOverlay() {
    return *Object::FindByName("PurchaseResultCanvas")->Find<Overlay>();
  }

  static StoreProduct Bananas(uint32_t soft) {
    StoreProduct product;
    product.StoreProductType = StoreProductType::StalkOfBananas;
    product.Reward.Resource.Currency.Soft = soft;
    return product;
  }

  static InAppProduct Outfit(std::vector<EquipmentId> equipments) {
    InAppProduct product;
    product.InAppProductType = InAppProductType::KingsTreasure;
    product.Reward.Resource.Currency.Soft = 1500;
    product.Reward.Equipments = std::move(equipments);
    return product;
  }

  std::vector<std::string> RowAmounts() {
    std::vector<std::string> amounts;
    for (const Object* row : ui::FindVisible("PurchaseContentScroller/PurchaseResultItem")) {
      const Object* amount = row->FindChild("Amount");
      amounts.push_back(amount && amount->IsActive() ? ui::VisibleText(*amount) : "");
    }
    return amounts;
  }

  void OpenStore(StoreTab tab) {
    Show(StorePopupParams(tab, LeagueId::Amateur, NavigationType::Stack));
    RunSeconds(1);
  }
};

// Each success is claimed by its own OK, even when the next one comes before it.
TEST_F(StoreTest, ASecondSuccessBeforeOkWaitsAndBothAreClaimed) {
  SetResources(100, 0, 30);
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
  TheOverlay().LoadPicture = [](std::string name, std::function<void(Sprite)> callback) {
    if (name == "KingHelmet") callback(Sprite::Named("ui/icon_crown"));
  };
  PurchaseResultController::InAppProductPurchaseSucceeded.Raise(
      Outfit({*ParseEnum<EquipmentId>("KingHelmet"), *ParseEnum<EquipmentId>("KingBelt")}), false);
  RunSeconds(1);
  EXPECT_FALSE(Shows("PurchaseSuccessContainer")) << "the belt's picture may still come";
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

TEST_F(StoreTest, APageThatIsNotBuiltOpensTheCrystalsAndTheLastPageOpensAgain) {
  const std::pair<StoreTab, std::string_view> cases[]{
      {StoreTab::Offer, "CrystalPage"},
      {StoreTab::Vip, "CrystalPage"},
      {StoreTab::Banana, "BananaPage"},
  };
  for (const auto& [tab, page] : cases) {
    OpenStore(tab);
    EXPECT_TRUE(Shows(fmt::format("StorePopup/Pages/{}", page))) << NameOf(tab);
    TapAndWait("StorePopup/CloseButton");
  }
  Show(PopupParams(ContentType::StorePopup, NavigationType::Stack));
  RunSeconds(1);
  EXPECT_TRUE(Shows("StorePopup/Pages/BananaPage"));
  EXPECT_FALSE(Shows("StorePopup/Tabs/OfferTab"));
  EXPECT_FALSE(Shows("StorePopup/Tabs/VipTab"));
}

}  // namespace
}  // namespace zubo
