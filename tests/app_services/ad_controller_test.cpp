/*
 * Checks when the hub allows an interstitial. It counts campaign and multiplayer requests apart,
 * says yes once a count reaches that mode's frequency, and starts counts again on ads, certain
 * popups, rewards and initialization. Each test begins with both counts at zero and frequencies of
 * 3 and 2, makes requests through `Ask`, raises events, and compares `Counters`. The order of the
 * steps matters, since a refused request counts too, unless ads have been removed.
 */
#include "app_services/ad_controller.h"

#include "engine/core/time.h"
#include "server_client/client.h"
#include "service_kit/ads/tol_ad_controller.h"
#include "support/cached_account.h"
#include "ui/campaign_screens_fixture.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

using TollikAds::AdFormat;
using TollikAds::AdUserResult;
using TollikAds::TolAdController;

// The hub on the root of the real main scene. The tests ask it directly, as the screens do, and
// raise the ad layer's events in place of the layer.
class AdControllerTest : public CampaignScreensTest {
 protected:
  void SetUp() override {
    CampaignScreensTest::SetUp();
    _ads = AdController::Instance();
    ASSERT_NE(_ads, nullptr);
    Client::GameConfig.CampaignAdFrequency = 3;
    Client::GameConfig.MultiplayerAdFrequency = 2;
    // Serves here to bring both counts to zero, on which the exact numbers in the tests rest.
    _ads->RemoveInterstitialAds();
    TolAdController::Instance()->SetIsForcedAdsActive(true);
  }

  // The answers to that many requests in a row, as "yes" and "no".
  std::string Ask(int count, bool multiplayer = false) {
    std::string answers;
    for (int i = 0; i < count; ++i) {
      // One letter for each request, so "nnY" means that the third was the first to be allowed.
      answers += _ads->CanShowInterstitialAd(multiplayer) ? "Y" : "n";
    }
    return answers;
  }

  // The campaign's count comes first, then multiplayer's.
  std::pair<int, int> Counters() const {
    return {_ads->CampaignRequestCount(), _ads->MultiplayerRequestCount()};
  }

  AdController* _ads = nullptr;
};

TEST_F(AdControllerTest, EachModeCountsItsOwnRequestsAgainstItsFrequency) {
  struct Case {
    uint8_t Frequency;
    bool Multiplayer;
    std::string_view Answers;
  };
  // With a frequency of 3, the counts 1 and 2 are refused and 3, 4 and 5 allowed, since a yes does
  // not start the count again. Frequencies 0 and 1 both allow the very first request.
  for (const Case& c : {Case{0, false, "YYY"}, Case{1, false, "YYY"}, Case{3, false, "nnYYY"},
                        Case{3, true, "nnYYY"}, Case{2, true, "nYYY"}}) {
    SCOPED_TRACE(fmt::format("frequency {}, multiplayer {}", c.Frequency, c.Multiplayer));
    _ads->RemoveInterstitialAds();
    // The other mode gets 255, which these few requests can't reach, so an answer taken from the
    // wrong frequency would show up as a refusal.
    Client::GameConfig.CampaignAdFrequency = c.Multiplayer ? 255 : c.Frequency;
    Client::GameConfig.MultiplayerAdFrequency = c.Multiplayer ? c.Frequency : 255;
    EXPECT_EQ(Ask(static_cast<int>(c.Answers.size()), c.Multiplayer), c.Answers);
    const int asked = static_cast<int>(c.Answers.size());
    EXPECT_EQ(Counters(), c.Multiplayer ? std::pair(0, asked) : std::pair(asked, 0));
  }
}

TEST_F(AdControllerTest, AnInterstitialStandsTheGameStillAndBothCountersStartAgainAtItsEnds) {
  // Leaves the counts at 2 and 1, so that a reset of either one can be seen.
  Ask(2);
  Ask(1, true);
  TolAdController::AdStarted.Raise(AdFormat::Interstitial);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Counters(), std::pair(0, 0));
  // Requests made during the ad give its end something to reset as well.
  Ask(2);
  Ask(1, true);
  TolAdController::AdFinished.Raise(AdFormat::Interstitial, AdUserResult::Watched);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Counters(), std::pair(0, 0));
  // The full frequency of 3 has to be reached anew.
  EXPECT_EQ(Ask(3), "nnY");
}

TEST_F(AdControllerTest, InitializeStartsOnlyTheCampaignsCountAgain) {
  Ask(2);
  Ask(1, true);
  _ads->Initialize();
  EXPECT_EQ(Counters(), std::pair(0, 1));
}

// The stages that teach the swing never show one, but count their requests all the same.
TEST_F(AdControllerTest, TheTutorialStagesCountTheirRequestsAndRefuseThem) {
  EnterStage(3);
  UnlockUpTo(5);
  EXPECT_TRUE(_ads->Tutorial());
  // The fourth request is past the frequency of 3, so it is the tutorial that refuses here and not
  // the count.
  EXPECT_EQ(Ask(4), "nnnn");
  EXPECT_EQ(Counters(), std::pair(4, 0));
  EXPECT_EQ(Ask(1, true), "n");

  PressBackKey();
  TapAndWait("MapButton");
  Tap("Stage5Button");
  ASSERT_TRUE(RunUntilShown("CampaignGamePanel"));
  RunSeconds(1);
  EXPECT_FALSE(_ads->Tutorial());
  // The four requests from the tutorial still count, which makes this the fifth; a fresh count
  // would have refused it.
  EXPECT_EQ(Ask(1), "Y");
}

TEST_F(AdControllerTest, TheSubscriptionOfferResetsTheCounterOfTheVictoryPanelBelowIt) {
  struct Case {
    ContentType Panel;
    std::pair<int, int> Left;
  };
  // Each case starts from 2 and 1: the offer clears only the count of the mode whose victory panel
  // is active, and neither over the main menu.
  for (const Case& c : {Case{ContentType::MultiplayerVictoryPanel, {2, 0}},
                        Case{ContentType::CampaignVictoryPanel, {0, 1}},
                        Case{ContentType::MainMenuPanel, {2, 1}}}) {
    SCOPED_TRACE(NameOf(c.Panel));
    // The menu's panel stands in for the one below the offer, which would need a finished race.
    const Handle<PanelView> active = Nav::Panel()->ActivePanelView();
    ASSERT_TRUE(active);
    active->ContentType = c.Panel;
    _ads->RemoveInterstitialAds();
    Ask(2);
    Ask(1, true);
    // Another popup comes first, to show that the reset belongs to the offer alone.
    Nav::Popup()->Opening.Raise(ContentType::NotEnoughEnergyPopup);
    EXPECT_EQ(Counters(), std::pair(2, 1));
    Nav::Popup()->Opening.Raise(ContentType::SubscriptionOfferPopup);
    EXPECT_EQ(Counters(), c.Left);
  }
}

TEST_F(AdControllerTest, RemoveAdsOrVipRefusesEveryRequestAndSwitchesForcedAdsOff) {
  struct Case {
    std::string_view Name;
    void (*Grant)();
  };
  const Case cases[] = {
      {"remove-ads",
       [] { CachedAccount().RemoveAdsExpire = Client::ServerTimeNow() + TimeSpan::FromHours(1); }},
      {"VIP", [] { CachedProfile().IsVip = true; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Both grants are taken back, so that each case rests on its own one.
    CachedAccount().RemoveAdsExpire = {};
    CachedProfile().IsVip = false;
    TolAdController::Instance()->SetIsForcedAdsActive(true);
    // Two requests are already counted, so the next would be allowed if the grant had no effect.
    Ask(2);
    c.Grant();
    EXPECT_EQ(Ask(3), "nnn");
    EXPECT_EQ(Ask(3, true), "nnn");
    // The counts are cleared and stay at zero, although six more requests were made.
    EXPECT_EQ(Counters(), std::pair(0, 0));
    EXPECT_FALSE(TolAdController::Instance()->IsForcedAdsActive());
  }
}

TEST_F(AdControllerTest, ARewardThatBringsRemoveAdsEndsTheInterstitials) {
  Ask(2);
  Ask(1, true);
  // A reward claimed while the account has no remove-ads time must leave the counts and the forced
  // ads as they are.
  GameClient::RewardClaimed.Raise(Reward{});
  EXPECT_EQ(Counters(), std::pair(2, 1));
  EXPECT_TRUE(TolAdController::Instance()->IsForcedAdsActive());

  // The account is changed before the event is raised, since the hub has to find the new expiry
  // while it handles the reward.
  CachedAccount().RemoveAdsExpire = Client::ServerTimeNow() + TimeSpan::FromDays(7);
  GameClient::RewardClaimed.Raise(Reward{});
  EXPECT_EQ(Counters(), std::pair(0, 0));
  EXPECT_FALSE(TolAdController::Instance()->IsForcedAdsActive());
}

TEST_F(AdControllerTest, ListensOnlyWhileEnabledAndAgainOnceEnabledAgain) {
  _ads->SetEnabled(false);
  TolAdController::AdStarted.Raise(AdFormat::Interstitial);
  // The disabled hub did not hear the start, so time runs on.
  EXPECT_EQ(Time::Scale(), 1);

  _ads->SetEnabled(true);
  Ask(2);
  TolAdController::AdStarted.Raise(AdFormat::Interstitial);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Counters(), std::pair(0, 0));
  TolAdController::AdFinished.Raise(AdFormat::Interstitial, AdUserResult::Watched);
  EXPECT_EQ(Time::Scale(), 1);

  _ads->SetEnabled(false);
  _ads->SetEnabled(true);
  Ask(2);
  Nav::Popup()->Opening.Raise(ContentType::SubscriptionOfferPopup);
  TolAdController::AdStarted.Raise(AdFormat::Interstitial);
  // A second start without a finish between them: the single finish below must still set time
  // going again, so starts may not add up.
  TolAdController::AdStarted.Raise(AdFormat::Interstitial);
  EXPECT_EQ(Counters(), std::pair(0, 0));
  TolAdController::AdFinished.Raise(AdFormat::Interstitial, AdUserResult::Watched);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace zubo
