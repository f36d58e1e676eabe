#include "progression/offers/offer_controller.h"

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "server_client/game_client.h"
#include "support/cached_account.h"
#include "support/main_scene_test.h"

namespace zubo {
namespace {

using enum InAppProductType;

// The real main scene of a player whom the backend has made no offers, so that the test's own
// pushes are the only ones.
class OfferControllerTest : public MainSceneTest {
 protected:
  void SetUp() override {
    Backend().Settings().MakesOffers = false;
    Launch();
    RunSeconds(1);
  }

  static OfferController& Offers() { return *Scene().OfferController; }

  // Active on the account, as the push makes them, and valid for two days.
  static InAppProduct Active(InAppProductType type, uint8_t levelRequirement) {
    InAppProduct offer = Client::GameConfig.InAppProducts.At(type);
    offer.LevelRequirement = levelRequirement;
    offer.ExpireDate = Client::ServerTimeNow() + std::chrono::hours(48);
    CachedAccount().ActiveInAppOffers[type] = offer;
    return offer;
  }

  static std::vector<std::string> Names(const std::vector<Offer>& offers) {
    std::vector<std::string> names;
    for (const Offer& offer : offers) names.push_back(TypeNameOf(offer));
    return names;
  }
};

TEST_F(OfferControllerTest, APushShowsItsLastOfferFirstAndPutsTheNewOnesAtTheFrontOfTheIcons) {
  const std::vector<InAppProduct> pushed{Active(SpecialOffer1, 30), Active(SpecialOffer2, 20),
                                         Active(SpecialOffer3, 10)};
  GameClient::InAppOffersActivated.Raise(pushed);

  ASSERT_TRUE(Offers().LastActivatedOffer);
  EXPECT_EQ(TypeNameOf(*Offers().LastActivatedOffer), "SpecialOffer3");
  EXPECT_THAT(Names(Offers().WaitingOffers()),
              testing::ElementsAre("SpecialOffer3", "SpecialOffer1", "SpecialOffer2"));
  const std::vector<std::string> icons = Names(Offers().OffersSortedByLevelRequirements);
  ASSERT_GE(icons.size(), 3U);
  EXPECT_THAT(std::vector(icons.begin(), icons.begin() + 3),
              testing::ElementsAre("SpecialOffer2", "SpecialOffer1", "SpecialOffer3"));
  for (const char* name : {"SpecialOffer1", "SpecialOffer2", "SpecialOffer3"})
    EXPECT_EQ(engine::Preferences::GetInt(name), OfferController::NotShownYet) << name;
}

TEST_F(OfferControllerTest, TheMainMenuShowsOneOfferAPauseAndAnIconTapStartsThePauseToo) {
  GameClient::InAppOffersActivated.Raise({Active(SpecialOffer1, 7), Active(SpecialOffer2, 11)});
  Offers().ShowLastOfferIfPossible();
  ASSERT_TRUE(RunUntilShown("ExclusiveOfferPopup"));
  EXPECT_EQ(Offers().WaitingOffers().size(), 1U);
  EXPECT_FALSE(Offers().IsExclusiveOfferPopupAvailableToShow());

  Nav::Popup()->Close();
  RunSeconds(2);
  Offers().ShowLastOfferIfPossible();
  RunSeconds(2);
  EXPECT_FALSE(Shows("ExclusiveOfferPopup")) << "within the pause";
  EXPECT_EQ(Offers().WaitingOffers().size(), 1U);

  RunSeconds(Client::GameConfig.MinimumExclusiveOfferPopupIntervalInSeconds);
  EXPECT_TRUE(Offers().IsExclusiveOfferPopupAvailableToShow());
  Offers().ShowOffer(Active(StartersPack, 4));
  EXPECT_FALSE(Offers().IsExclusiveOfferPopupAvailableToShow()) << "a tap pauses as well";
}

}  // namespace
}  // namespace zubo
