/*
 * Runs OfferController in the main scene and checks the order of pushed offers, the pause between
 * offer popups, the fetching of offer pictures and the daily subscription offer. Offers come in
 * through a push event raised by the test, after Active has put them on the account. A shown offer
 * leaves the waiting list and starts a pause, during which the next one is held back. The
 * subscription test launches the client itself, once for each case.
 */
#include "progression/offers/offer_controller.h"

#include <gmock/gmock.h>

#include "app_services/bundles/asset_bundle_controller.h"
#include "engine/storage/preferences.h"
#include "foundation/download/qen_download_manager.h"
#include "models/common/date_time_extensions.h"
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
    // Has to be set before Launch, or the backend could already have made its offers.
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
    // Replaces an active offer of the same type, and the caller gets an equal copy to put into the
    // push.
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
  // The last offer pushed comes first, and the others follow in the order of the push.
  EXPECT_THAT(Names(Offers().WaitingOffers()),
              testing::ElementsAre("SpecialOffer3", "SpecialOffer1", "SpecialOffer2"));
  const std::vector<std::string> icons = Names(Offers().OffersSortedByLevelRequirements);
  ASSERT_GE(icons.size(), 3U);
  // The icons are the waiting list backwards, as if each offer in turn were put at the front: 3,
  // then 1 before it, then 2 before both. Their levels here are 20, 30 and 10, so the order does
  // not come from the levels.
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
  // Within the pause this shows nothing, and the second offer stays in the waiting list for later.
  Offers().ShowLastOfferIfPossible();
  RunSeconds(2);
  EXPECT_FALSE(Shows("ExclusiveOfferPopup")) << "within the pause";
  EXPECT_EQ(Offers().WaitingOffers().size(), 1U);

  RunSeconds(Client::GameConfig.MinimumExclusiveOfferPopupIntervalInSeconds);
  EXPECT_TRUE(Offers().IsExclusiveOfferPopupAvailableToShow());
  // This offer was in no push and is shown directly, but it starts the same pause.
  Offers().ShowOffer(Active(StartersPack, 4));
  EXPECT_FALSE(Offers().IsExclusiveOfferPopupAvailableToShow()) << "a tap pauses as well";
}

// A picture that is not in the cache is fetched once, however many screens ask for it meanwhile,
// and announced when it is in.
TEST_F(OfferControllerTest, AMissingPictureIsDownloadedOnceAndAnnouncedWhenItIsIn) {
  const std::string name = "StartersPackIcon";
  // Without the file in the cache the first request has to download.
  std::filesystem::remove(Offers().CacheFolder() / (name + ".png"));
  int downloads = 0;
  std::vector<std::string> announced;
  // Declared after the values the handlers capture, so it goes out of scope before them.
  Trackable listening;
  AssetBundleController::Instance->DownloadManager->DownloadCompleted.Subscribe(
      &listening, [&](const QenDownloadRequestPtr& request, const auto&) {
        // Other downloads may finish meanwhile, so only this picture is counted.
        if (request->Uri.ends_with(name + ".png")) ++downloads;
      });
  OfferController::OfferImageReceived.Subscribe(
      &listening, [&](const std::string& picture) { announced.push_back(picture); });

  EXPECT_FALSE(Offers().LoadOfferImage(name));
  // Asks again while the first download is still running; this must not start a second one.
  EXPECT_FALSE(Offers().LoadOfferImage(name));
  ASSERT_TRUE(RunUntil([&] { return !announced.empty(); }, 10));
  // Gives a second download, if there were one, time to finish and be counted.
  RunSeconds(2);
  EXPECT_EQ(downloads, 1);
  EXPECT_EQ(announced, std::vector<std::string>{name});
  EXPECT_TRUE(Offers().LoadOfferImage(name)) << "now from the cache";
  RunSeconds(2);
  EXPECT_EQ(downloads, 1);
}

// The subscription offer comes at most once a day: the controller times it only when the stored
// date of its last showing is a day old, or was never written.
class SubscriptionOfferTimingTest : public MainSceneTest {};

TEST_F(SubscriptionOfferTimingTest, TheOfferIsDueOnlyADayAfterItWasLastShown) {
  struct Case {
    std::optional<int> HoursAgo;
    bool IsDue;
  };
  // The limit of 24 hours is tried from both sides, with 25 and 23, and once without a date.
  const Case cases[]{{std::nullopt, true}, {25, true}, {23, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.HoursAgo ? std::to_string(*c.HoursAgo) + " hours ago" : "never shown");
    if (c.HoursAgo) {
      const DateTime shown = Clock::UtcNow() - std::chrono::hours(*c.HoursAgo);
      // The date is stored as the decimal text of its binary form, and "-1" stands for never
      // shown.
      engine::Preferences::SetString(OfferController::LastOfferShownDateKey,
                                     std::to_string(DateTimeExtensions::ToBinary(shown)));
    } else {
      engine::Preferences::SetString(OfferController::LastOfferShownDateKey, "-1");
    }
    // The date is written before the launch, so the controller finds it when it starts.
    Launch();
    // Jumps over the offset before a first session's offer; the two seconds after it let the scene
    // run on.
    _clock.Advance(
        std::chrono::seconds(Client::GameConfig.SubscriptionPopupOffsetInSecondsForFirstSession));
    RunSeconds(2);
    EXPECT_EQ(Scene().OfferController->IsSubscriptionOfferPopupAvailableToShow, c.IsDue);
    // Ends this client, so that the next case launches anew with its own stored date.
    RestartClient();
  }
}

}  // namespace
}  // namespace zubo
