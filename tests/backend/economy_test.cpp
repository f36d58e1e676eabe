/*
 * Tests what players earn, spend, buy and claim by sending requests to the backend as a test peer
 * and comparing both the reply and the stored account. Change() edits the stored account directly
 * to set a scene, whereas SetLevel() goes through a request, so that the backend reacts to the new
 * level with offers or cards. Skip() moves time on for energy, ads, offers, subscriptions and
 * daily rewards. Replies and pushed messages wait at the peer until a test takes them, which is
 * why tests check both that a message came and that no other did.
 */
#include "backend/game_management/game_management_service.h"
#include "backend/test_peer.h"
#include "engine/storage/files.h"
#include "models/messages/campaign_messages.h"
#include "models/messages/reward_messages.h"
#include "models/messages/store_messages.h"
#include "support/equipment_named.h"
#include "support/signed_receipt.h"

namespace zubo::backend {
namespace {

using namespace std::chrono_literals;
using enum OpResult;
using testing::ElementsAre;

// The braces reject a narrowing conversion, so an id type too wide for the request does not
// compile.
ByteRequest Byte(auto id) { return {engine::ToUnderlying(id)}; }

class EconomyTest : public PeerTest {
 protected:
  // A stage is paid for with energy as it is loaded; this tops the energy up first if need be.
  void PayForAStage() {
    // Energy is raised only when it is 0, so a test that watches a larger amount sees just the one
    // point spent.
    Change(_peer, [](Account& account) {
      account.Info.Resource.Energy = std::max<std::uint8_t>(account.Info.Resource.Energy, 1);
    });
    EXPECT_EQ(_peer.Ask<EnergyResponse>(Ops::DecreaseEnergy, ByteRequest{1}).Result, Success);
  }

  // The usual way to finish a stage: one energy payment, then one finish that uses it up. Tests
  // about the payment itself call FinishUnpaid.
  Outcome<FinishCampaignLevelResponse> Finish(std::uint8_t stage, bool isFlawless = false) {
    PayForAStage();
    return FinishUnpaid(stage, isFlawless);
  }

  Outcome<FinishCampaignLevelResponse> FinishUnpaid(std::uint8_t stage, bool isFlawless = false) {
    // The flawless run earns three stars. The other run ends with 2 in its fourth value, which the
    // backend adds to the Die achievement, and it earns fewer stars, so a flawless replay can
    // still improve the stage.
    const auto run = isFlawless ? FinishCampaignLevelRequest{stage, 1, 255}
                                : FinishCampaignLevelRequest{stage, 999, 0, 2};
    return _peer.Ask<FinishCampaignLevelResponse>(Ops::CampaignLevelFinish, run);
  }

  // The receipt is signed for this player and product. The same transaction text stands for the
  // same purchase sent again, and a new text for a new purchase.
  OpResult Pay(InAppProductType type, std::string_view transaction) {
    return PayWith(type, SignedReceipt(type, _peer.Id(), std::string(transaction)));
  }
  // Takes the receipt text as it is, so a test can send one that is unsigned, altered or made out
  // to someone else.
  OpResult PayWith(InAppProductType type, std::string_view receipt) {
    return _peer.Ask(Ops::BuyInAppProduct, BuyInAppProductRequest(receipt, type, 1, "EUR")).Result;
  }

  void SetLevel(std::uint8_t level) { _peer.Ask(Ops::DebugUpdatePlayerLevel, ByteRequest{level}); }
  // Returns a copy, so a value kept from before a request does not follow later changes to the
  // account.
  AccountInfo Info() { return Stored(_peer).Info; }
  // A player who is shown no tutorials, so gets no free pack from the card-pack lesson.
  void LeaveOutTheTutorials() {
    Change(_peer, [](Account& account) { account.Info.CompletedTutorials = {5}; });
  }

  // GoogleTest builds a new fixture for each test, so each test starts with a new player.
  TestPeer& _peer = NewPlayer();
};

TEST_F(EconomyTest, WhatTheAccountCannotAffordOrHasNotUnlockedIsRefused) {
  // Each value sets up a refusal below. The purse is empty, the one energy point is too little for
  // a payment of two, the free trial of NoBats is used up, and the claim times lie an hour short
  // of a day and a minute short of an hour.
  Change(_peer, [](Account& account) {
    account.Profile.Level = 4;
    account.Info.Resource = {.Energy = 1};
    account.Info.UsedTrialPowerUps = {PowerUpType::NoBats};
    account.Info.DailyRewardLastClaimedOn = engine::Clock::UtcNow() - 23h;
    account.Info.HourlyRewardLastClaimedOn = engine::Clock::UtcNow() - 59min;
  });
  // HasBody tells whether the refusal still carries a response beside its result code. Some
  // operations send one and others send the code alone.
  struct Case {
    std::uint16_t Type;
    TestPeer::Bytes Request;
    OpResult Result;
    bool HasBody = false;
  };
  const auto buy = [](EquipmentId id) { return Encode(BuyEquipmentRequest{id}); };
  // An empty text gives an empty receipt and not a signed one with an empty transaction.
  const auto receipt = [this](InAppProductType type, std::string_view text) {
    const std::string signedText =
        text.empty() ? "" : SignedReceipt(type, _peer.Id(), std::string(text));
    return Encode(BuyInAppProductRequest(signedText, type, 1, "EUR"));
  };
  // The exact code matters, not just the refusal: of three helmets, one is too dear, one needs a
  // higher level and one cannot be bought at all. In the same way 1 crystal is answered with
  // NotEnoughResource but 1 << 30 with Fail. No case changes the account, so their order is free.
  const Case cases[] = {
      {Ops::CampaignLevelFinish, Encode(FinishCampaignLevelRequest{2}), Fail, true},
      {Ops::UsePowerUp, Encode(UsePowerUpRequest{PowerUpType::NoBats}), NotEnoughResource, true},
      {Ops::UsePowerUp, Encode(UsePowerUpRequest{PowerUpType{99}}), Fail, true},
      {Ops::BuyEquipment, buy(EquipmentNamed("KarateHelmet")), NotEnoughResource},
      {Ops::BuyEquipment, buy(EquipmentNamed("OctoberfestHelmet")), HigherLevelRequired},
      {Ops::BuyEquipment, buy(EquipmentNamed("GentlemanHelmet")), Fail},
      {Ops::EquipEquipment,
       Encode(EquipEquipmentRequest{EquipmentSlot::Helmet, EquipmentNamed("KarateHelmet")}), Fail},
      {Ops::EquipEquipment, Encode(EquipEquipmentRequest{EquipmentSlot{7}}), Fail},
      {Ops::BuyCardPack, Encode(Byte(CardPackId::Frog)), HigherLevelRequired, true},
      {Ops::OpenCardPack, Encode(Byte(CardPackId::Frog)), NoCardPackFound},
      {Ops::InsertToSpellDeck, Encode(Byte(SpellId::IceEpic)), Fail, true},
      {Ops::RemoveFromSpellDeck, Encode(Byte(SpellId::IceEpic)), Fail, true},
      {Ops::IncreaseEnergy, Encode(BoolRequest{true}), EarlierThanExpected},
      {Ops::DecreaseEnergy, Encode(ByteRequest{2}), NotEnoughResource},
      {Ops::RefillEnergy, {}, NotEnoughResource},
      {Ops::ExchangeCrystalForBanana, Encode(UIntRequest{1}), NotEnoughResource},
      {Ops::ExchangeCrystalForBanana, Encode(UIntRequest{1U << 30}), Fail},
      {Ops::BuyStoreProduct, Encode(Byte(StoreProductType::FrogPack5)), NotEnoughResource, true},
      {Ops::BuyStoreProduct, Encode(Byte(StoreProductType::EnergyPack)), Fail, true},
      {Ops::BuyInAppProduct, receipt(InAppProductType::PileOfCrystals, ""), Fail, true},
      {Ops::BuyInAppProduct, receipt(InAppProductType::RocknRoll, "r"), HigherLevelRequired, true},
      {Ops::ClaimDailyReward, {}, EarlierThanExpected},
      {Ops::ClaimHourlyReward, {}, EarlierThanExpected},
      {Ops::ClaimUnclaimedReward, Encode(UnclaimedRewardKey{}), Fail},
      {Ops::RefreshDailyQuests, {}, EarlierThanExpected},
      {Ops::ClaimQuestReward, Encode(QuestRewardKey(true, 0)), Fail},
      {Ops::ClaimQuestReward, Encode(QuestRewardKey(true, 3)), Fail},
      {Ops::ClaimAchievementReward, Encode(AchievementRewardKey{Config().Achievements.Keys()[0]}),
       Fail},
      {Ops::DoubleEarnings, {}, Fail},
      {Ops::WatchedAd, {}, Fail},
      {Ops::UserNameChange, Encode(StringRequest{"abc"}), Fail, true},
      {Ops::UserNameChange, Encode(StringRequest{"Guest1001"}), Fail, true},
      {Ops::UserNameChange, Encode(StringRequest{"<b>bold"}), Fail, true},
      {Ops::GetDetailedPlayerProfile, Encode(LongRequest{999}), NoUserFound},
  };
  // Comparing the encoded account covers whatever is encoded, so a refusal that changes a field no
  // case names is noticed as well.
  const auto before = Encode(Stored(_peer));
  for (const Case& it : cases) {
    // The pointer difference is the index of the case, which a failure message then shows.
    SCOPED_TRACE(&it - cases);
    _peer.SendBytes(it.Type, it.Request);
    const auto reply = _peer.Take<Outcome<BasicEvent>>(it.Type);
    EXPECT_EQ(reply.Result, it.Result);
    EXPECT_EQ(reply.Response.has_value(), it.HasBody);
    EXPECT_EQ(Encode(Stored(_peer)), before);
  }
}

TEST_F(EconomyTest, OnlyAFinishThatUnlocksAStageSucceedsButEveryFinishCounts) {
  // These runs earn one star each, so the first twelve stages give 12. Stage 12 answers Fail
  // because the next episode needs 20 stars.
  for (std::uint8_t stage = 1; stage < 12; ++stage) EXPECT_EQ(Finish(stage).Result, Success);
  EXPECT_EQ(Finish(12).Result, Fail);

  const std::uint32_t bananas = Info().Resource.Currency.Soft;
  const auto replay = Finish(1, true);
  // Fail here means only that no new stage was unlocked. The stars still rise to three and the
  // bananas are still paid.
  EXPECT_EQ(replay.Result, Fail);
  EXPECT_EQ(replay.Response->CampaignProgress.Stars, 3);
  EXPECT_EQ(Info().Resource.Currency.Soft, bananas + replay.Response->EarnedBanana);

  // Each flawless replay adds two stars. Stage 1 brought the total to 14, stages 2 and 3 make it
  // 16 and 18, and stage 4 reaches 20.
  EXPECT_EQ(Finish(2, true).Result, Fail);
  EXPECT_EQ(Finish(3, true).Result, Fail);
  EXPECT_EQ(Finish(4, true).Result, Success) << "the twentieth star opens the next episode";
  EXPECT_EQ(Finish(5, true).Result, Fail);
  // Stages 1 to 12 are finished and 13 is open. The replay of stage 5 added stars but opened
  // nothing more.
  EXPECT_EQ(Info().MaxAchievedLevel(), 13);

  _peer.Ask(Ops::DebugUpdateCampaignProgresses, IntRequest{60});
  // With progress set to 60, none of these stages has another left to unlock, so even a flawless
  // finish answers Fail.
  for (std::uint8_t stage = 49; stage <= 60; ++stage) EXPECT_EQ(Finish(stage, true).Result, Fail);
}

TEST_F(EconomyTest, EachStageFinishUsesAnEnergyPaymentAndOnlyTheVeryFirstIsFree) {
  EXPECT_EQ(FinishUnpaid(1).Result, Success) << "a new player's first stage loads for free";
  const AccountInfo before = Info();
  // The run is flawless, so if it were recorded by mistake, the comparison of the whole account
  // info below would show it.
  const auto unpaid = FinishUnpaid(2, true);
  EXPECT_EQ(unpaid.Result, NotEnoughResource);
  EXPECT_EQ(unpaid.Response->EarnedBanana, 0U);
  EXPECT_EQ(Encode(Info()), Encode(before));

  _peer.Ask<EnergyResponse>(Ops::DecreaseEnergy, ByteRequest{0});
  EXPECT_EQ(FinishUnpaid(2).Result, NotEnoughResource) << "spending nothing pays for nothing";
  // Payments add up: two made in advance cover the finishes of stages 2 and 3, and stage 4 then
  // finds none left.
  PayForAStage();
  PayForAStage();
  EXPECT_EQ(FinishUnpaid(2).Result, Success);
  EXPECT_EQ(FinishUnpaid(3).Result, Success);
  EXPECT_EQ(FinishUnpaid(4).Result, NotEnoughResource);
  EXPECT_EQ(Info().MaxAchievedLevel(), 4);
}

TEST_F(EconomyTest, EnergyGrowsFromTheMomentItIsNoLongerFullAndABurstGetsItOnce) {
  // A refusal without a response and a grant of nothing both come back as 0.
  const auto increase = [this] {
    const auto reply = _peer.Ask<EnergyResponse>(Ops::IncreaseEnergy, BoolRequest{});
    return reply.Response ? reply.Response->Amount : 0;
  };
  // Two hours pass while energy is full. They must not count, so the first request after spending
  // 10 gets nothing.
  Skip(2h);
  _peer.Ask(Ops::DecreaseEnergy, ByteRequest{10});
  EXPECT_EQ(increase(), 0);
  Skip(10min);
  // Three points for ten minutes fits one every three minutes with a minute over. The second
  // request in the same moment gets 0, because the time has been used.
  EXPECT_EQ(increase(), 3);
  EXPECT_EQ(increase(), 0);

  Pay(InAppProductType::Weekly, "receipt");
  // The spare minute and 1 min 58 s make 2 min 58 s. That is accepted for the next point although
  // two seconds are lacking, and the subscription doubles it to 2.
  Skip(2min - 2s);
  EXPECT_EQ(increase(), 2) << "the spare minute is kept, and a VIP gets double";
  Skip(24h * 400);
  // Ten points were spent and 3 + 2 came back, so only 5 fit below the maximum, however long the
  // wait.
  EXPECT_EQ(increase(), 5);
}

TEST_F(EconomyTest, AnAdPaysOnceForTheLastStart) {
  const std::uint32_t bananas = Info().Resource.Currency.Soft;
  const std::uint32_t earned = Finish(1).Response->EarnedBanana;
  _peer.Send(Ops::StartWatchingAd, StartWatchAdRequest{AdReason::Banana});
  // The second start replaces the first, so the finish pays for DoubleEarn and nothing is left for
  // Banana. Starts get no reply.
  _peer.Send(Ops::StartWatchingAd, StartWatchAdRequest{AdReason::DoubleEarn});
  EXPECT_FALSE(_peer.Has(Ops::StartWatchingAd));
  Skip(ShortestRewardedAd);
  EXPECT_EQ(_peer.Ask<WatchedAdResponse>(Ops::WatchedAd).Response->AdReason, AdReason::DoubleEarn);
  EXPECT_EQ(_peer.Ask(Ops::WatchedAd).Result, Fail);
  // The purse was read before the stage was finished. The stage pays its bananas once and the ad
  // pays the same amount again.
  EXPECT_EQ(Info().Resource.Currency.Soft, bananas + 2 * earned);
}

TEST_F(EconomyTest, EachReasonsVideoPaysItsRewardOnceAfterItsStart) {
  ASSERT_GT(Config().CampaignAdFrequency, 0);
  ASSERT_GT(Config().MultiplayerAdFrequency, 0);
  // Makes room below the maximum, since a reward of energy would otherwise be cut off by the cap.
  _peer.Ask(Ops::DecreaseEnergy, ByteRequest{10});
  // A whole ad: start it, wait the shortest time in which it could end, then report its finish.
  const auto watch = [this](AdReason reason) {
    _peer.Send(Ops::StartWatchingAd, StartWatchAdRequest{reason});
    Skip(ShortestRewardedAd);
    return _peer.Ask<WatchedAdResponse>(Ops::WatchedAd);
  };
  for (const AdReason reason : {AdReason::Banana, AdReason::WatchAd, AdReason::Energy}) {
    SCOPED_TRACE(fmt::format("{}", reason));
    const Reward* reward = Config().AdRewards.Find(reason);
    ASSERT_NE(reward, nullptr) << "the configuration gives no reward for it";
    Resource expected = Info().Resource;
    // The expected purse is worked out with the same cap on energy, so the comparison holds even
    // if the reward does not fit in full.
    expected.Earn(reward->Resource, Config().MaximumEnergy);
    const auto reply = watch(reason);
    EXPECT_EQ(reply.Result, Success);
    EXPECT_EQ(reply.Response->AdReason, reason);
    EXPECT_EQ(Encode(reply.Response->Reward), Encode(*reward));
    EXPECT_EQ(Encode(Info().Resource), Encode(expected));
    EXPECT_EQ(_peer.Ask(Ops::WatchedAd).Result, Fail) << "a second finish for one start";
    EXPECT_EQ(Encode(Info().Resource), Encode(expected));
  }

  const auto before = Encode(Stored(_peer));
  EXPECT_EQ(watch(AdReason::DoubleEarn).Result, Fail) << "nothing has been earned to double";
  EXPECT_EQ(Encode(Stored(_peer)), before);
  const std::uint32_t bananas = Info().Resource.Currency.Soft;
  const std::uint32_t earned = Finish(1).Response->EarnedBanana;
  EXPECT_EQ(watch(AdReason::DoubleEarn).Result, Success);
  EXPECT_EQ(watch(AdReason::DoubleEarn).Result, Fail) << "the stage's bananas double once";
  // One share comes from the stage and one from the first doubling. The refused second doubling
  // adds none.
  EXPECT_EQ(Info().Resource.Currency.Soft, bananas + 2 * earned);
}

TEST_F(EconomyTest, AFinishBeforeTheAdCouldHaveEndedIsPaidOnceWhenItCould) {
  const Reward* reward = Config().AdRewards.Find(AdReason::Banana);
  ASSERT_NE(reward, nullptr);
  const std::uint32_t bananas = Info().Resource.Currency.Soft;
  const std::uint32_t paid = reward->Resource.Currency.Soft;
  ASSERT_GT(paid, 0);

  _peer.Send(Ops::StartWatchingAd, StartWatchAdRequest{AdReason::Banana});
  // Both finishes arrive at once, long before the ad could have ended. The backend holds them
  // without a reply and later answers them together with one payment.
  _peer.Send(Ops::WatchedAd, BasicRequest{});
  _peer.Send(Ops::WatchedAd, BasicRequest{});
  // Stops two seconds short of the shortest ad, so the checks before and after the next skip
  // enclose the moment of payment.
  Skip(ShortestRewardedAd - 2s);
  EXPECT_FALSE(_peer.Has(Ops::WatchedAd)) << "paid before the ad could have ended";
  EXPECT_EQ(Info().Resource.Currency.Soft, bananas);

  Skip(2s);
  EXPECT_EQ(_peer.Count(Ops::WatchedAd), 1) << "two finishes of one start";
  const auto reply = _peer.Take<Outcome<WatchedAdResponse>>(Ops::WatchedAd);
  EXPECT_EQ(reply.Result, Success);
  EXPECT_EQ(reply.Response->AdReason, AdReason::Banana);
  EXPECT_EQ(Info().Resource.Currency.Soft, bananas + paid);
  EXPECT_EQ(_peer.Ask(Ops::WatchedAd).Result, Fail);

  // A new start while a finish is held holds it for the new ad; leaving does not forfeit it.
  _peer.Send(Ops::StartWatchingAd, StartWatchAdRequest{AdReason::Banana});
  _peer.Send(Ops::WatchedAd, BasicRequest{});
  Skip(10s);
  _peer.Send(Ops::StartWatchingAd, StartWatchAdRequest{AdReason::Banana});
  // Twenty seconds have passed since the first start but only ten since the second, and the wait
  // is counted from the second.
  Skip(10s);
  EXPECT_FALSE(_peer.Has(Ops::WatchedAd));
  _peer.Disconnect();
  Skip(10s);
  // The held finish falls due while the player is away, and the login reply already includes it.
  // The total is two payments, one from each half of the test.
  EXPECT_EQ(LogInAgain(_peer).AccountInfo.Resource.Currency.Soft, bananas + 2 * paid);
  EXPECT_EQ(_peer.Ask(Ops::WatchedAd).Result, Fail);
}

TEST_F(EconomyTest, AnOfferIsMadeOnceAndEndsWithItsPurchaseOrItsTime) {
  SetLevel(6);
  const auto offers = _peer.Take<OffersActivatedEvent>(Ops::OfferActivated);
  ASSERT_EQ(offers.StoreOffers.size(), 1);
  EXPECT_NEAR((offers.StoreOffers[0].ExpireDate - engine::Clock::UtcNow()).TotalHours(), 24, 0.01);

  EXPECT_EQ(Pay(InAppProductType::StartersPack, "first"), Success);
  // The transaction is a new one, so the refusal comes from the offer having been used and not
  // from a repeated receipt.
  EXPECT_EQ(Pay(InAppProductType::StartersPack, "second"), Fail);
  // The store offer lasts 24 hours, so after 25 its purchase must fail.
  Skip(25h);
  EXPECT_EQ(_peer.Ask(Ops::BuyStoreProduct, Byte(StoreProductType::EnergyPack)).Result, Fail);

  const AccountInfo& info = LogInAgain(_peer).AccountInfo;
  EXPECT_FALSE(info.ActiveInAppOffers.Contains(InAppProductType::StartersPack));
  EXPECT_FALSE(info.ActiveStoreOffers.Contains(StoreProductType::EnergyPack));
  // The purchase and the day that passed end only the offers they concern. This one is still
  // active.
  EXPECT_TRUE(info.ActiveInAppOffers.Contains(InAppProductType::RemoveAds));
}

TEST_F(EconomyTest, OffersHeldBackByTheOperatorComeWithTheNextLevelOnceAllowed) {
  Backend().Settings().MakesOffers = false;
  SetLevel(6);
  EXPECT_FALSE(_peer.Has(Ops::OfferActivated));
  EXPECT_FALSE(Info().ActiveStoreOffers.Contains(StoreProductType::EnergyPack));
  EXPECT_FALSE(
      LogInAgain(_peer).AccountInfo.ActiveInAppOffers.Contains(InAppProductType::StartersPack));

  Backend().Settings().MakesOffers = true;
  // Level 7 also brings what was held back at level 6, so offers depend on the level having been
  // reached and not on the step to one exact level.
  SetLevel(7);
  const auto offers = _peer.Take<OffersActivatedEvent>(Ops::OfferActivated);
  EXPECT_EQ(offers.StoreOffers.size(), 1);
  EXPECT_EQ(offers.InAppOffers.size(), 3) << "RemoveAds, StartersPack and SpecialOffer1";
}

TEST_F(EconomyTest, AReceiptPaysOnceAndALongHistoryKeepsWhatMatters) {
  const std::uint32_t crystals = Info().Resource.Currency.Hard;
  EXPECT_EQ(Pay(InAppProductType::PileOfCrystals, "receipt"), Success);
  EXPECT_EQ(Pay(InAppProductType::PileOfCrystals, "receipt"), Fail);
  // The product gives 80 crystals. A second payment for the same receipt would make it 160.
  EXPECT_EQ(Info().Resource.Currency.Hard, crystals + 80);

  Change(_peer, [](Account& account) {
    // Fills the purchase history with 255 entries and puts the one-time StartersPack at the front,
    // where dropping the first entry to make room would lose it. The next purchase must succeed
    // and still leave that entry in place.
    account.Info.BoughtInAppProducts.assign(255, {InAppProductType::PileOfCrystals});
    account.Info.BoughtInAppProducts[0].Type = InAppProductType::StartersPack;
  });
  EXPECT_EQ(Pay(InAppProductType::PileOfCrystals, "another"), Success);
  EXPECT_EQ(Info().BoughtInAppProducts[0].Type, InAppProductType::StartersPack);
}

TEST_F(EconomyTest, OnlyAReceiptThatTheStoreSignedForThisAccountAndProductPays) {
  const std::uint32_t crystals = Info().Resource.Currency.Hard;
  const InAppProductType pile = InAppProductType::PileOfCrystals;
  const std::int64_t other = _peer.Id() + 1;
  std::string tampered = SignedReceipt(pile, _peer.Id(), "t1");
  // The text changes after signing and keeps its length of 14 characters, so only the signature no
  // longer fits. If the text were not found, replace() would throw.
  tampered.replace(tampered.find("transaction=t1"), 14, "transaction=t2");
  // In order: another account's receipt, one signed with another key, one for another product, the
  // altered text, a text with no signature, and an empty one. Each must fail without adding a
  // crystal.
  const std::string forgeries[] = {
      SignedReceipt(pile, other, "t3"),
      SignedReceipt(pile, _peer.Id(), "t4", 0, "another key"),
      SignedReceipt(InAppProductType::ChestOfCrystals, _peer.Id(), "t5"),
      tampered,
      "receipt",
      "",
  };
  for (const std::string& receipt : forgeries) EXPECT_EQ(PayWith(pile, receipt), Fail) << receipt;
  EXPECT_EQ(Info().Resource.Currency.Hard, crystals);
  EXPECT_EQ(PayWith(pile, SignedReceipt(pile, _peer.Id(), "t3")), Success)
      << "the other account's refused receipt did not spend this one's";
}

TEST_F(EconomyTest, TheStoreRenewsASubscriptionByPushUntilThePlayerStopsPaying) {
  const auto renewal = [this] {
    return _peer.Take<RenewSubscriptionResponse>(Ops::SubscriptionRenewed).SubscriptionData;
  };
  const DateTime bought = engine::Clock::UtcNow();
  // The receipt says that three weeks are paid for, while a subscription runs one week at a time.
  // That leaves two renewals after the purchase.
  const DateTime paidUntil = bought + TimeSpan(24h * 7 * 3);
  ASSERT_EQ(PayWith(InAppProductType::Weekly,
                    SignedReceipt(InAppProductType::Weekly, _peer.Id(), "w", paidUntil.Ticks())),
            Success);
  EXPECT_TRUE(renewal().InTrial);
  for (int week = 1; week < 3; ++week) {
    // The extra minute takes the clock past the expiry. The renewal reaches the peer after its
    // next message, here a KeepAlive.
    Skip(24h * 7 + 1min);
    _peer.Send(Ops::KeepAlive, BasicRequest{});
    const SubscriptionData renewed = renewal();
    EXPECT_FALSE(renewed.InTrial);
    // The tolerance of 0.01 hours is 36 seconds, less than the minute by which each renewal is
    // late. Each new week must therefore be counted from the old expiry. Week 1 ends 336 hours
    // after the purchase and week 2 ends at 504.
    EXPECT_NEAR((renewed.ExpireDate - bought).TotalHours(), 24 * 7 * (week + 1), 0.01);
    EXPECT_TRUE(Stored(_peer).Profile.IsVip);
  }
  // Three weeks and two minutes have now passed, which is beyond the paid time. The peer gets a
  // failed validation in place of a renewal, and VIP ends.
  Skip(24h * 7);
  _peer.Send(Ops::KeepAlive, BasicRequest{});
  EXPECT_EQ(_peer.Take<Outcome<BasicResponse>>(Ops::ValidateSubscription).Result, Fail);
  EXPECT_FALSE(_peer.Has(Ops::SubscriptionRenewed));
  EXPECT_FALSE(Stored(_peer).Profile.IsVip);
}

TEST_F(EconomyTest, ASubscriptionLastsAWeekWhichItsReceiptDoesNotExtend) {
  const auto validation = [this] {
    return _peer.Take<Outcome<BasicResponse>>(Ops::ValidateSubscription).Result;
  };
  EXPECT_EQ(Pay(InAppProductType::Weekly, "receipt"), Success);
  EXPECT_TRUE(
      _peer.Take<RenewSubscriptionResponse>(Ops::SubscriptionRenewed).SubscriptionData.InTrial);
  Skip(24h * 6);
  // Sending the same receipt on day six only confirms the running subscription. If it added a
  // week, the check 25 hours later, at seven days and one hour, would still succeed.
  Pay(InAppProductType::Weekly, "receipt");
  EXPECT_EQ(validation(), Success);

  Skip(25h);
  _peer.Send(Ops::KeepAlive, BasicRequest{});
  EXPECT_EQ(validation(), Fail);
  EXPECT_FALSE(_peer.Has(Ops::KeepAlive));
  EXPECT_FALSE(Stored(_peer).Profile.IsVip);
}

// The client mirrors the cards as a claimed reward, which its ledger puts into the deck.
TEST_F(EconomyTest, ReachingOnlinePlayPutsStarterCardsIntoTheDeckOnce) {
  LeaveOutTheTutorials();
  // Level 4 lies below online play and the next step jumps straight to 7, so the cards must come
  // when the level is passed and not only when it is hit exactly.
  SetLevel(4);
  EXPECT_FALSE(_peer.Has(Ops::ClaimUnclaimedReward));
  SetLevel(7);
  const auto sent = _peer.Take<Outcome<Reward>>(Ops::ClaimUnclaimedReward);
  ASSERT_EQ(sent.Result, Success);
  // The message holds the cards alone. A resource in it would be one that the player was never
  // meant to earn here.
  EXPECT_FALSE(sent.Response->Resource.HasValue());
  EXPECT_THAT(sent.Response->SpellCards.Keys(),
              ElementsAre(SpellId::ShieldCommon, SpellId::IceCommon, SpellId::SpeedUpCommon));
  EXPECT_THAT(Info().SpellDeck,
              ElementsAre(SpellId::ShieldCommon, SpellId::IceCommon, SpellId::SpeedUpCommon));
  EXPECT_EQ(Info().SpellCards.At(SpellId::IceCommon), 3);
  EXPECT_FALSE(_peer.Has(Ops::UnclaimedRewardGiven));

  // With cards and deck emptied the account looks as it did before the gift. Neither a new level
  // nor a login may give the cards again.
  Change(_peer, [](Account& account) {
    account.Info.SpellCards = {};
    account.Info.SpellDeck.clear();
  });
  SetLevel(8);
  EXPECT_FALSE(_peer.Has(Ops::ClaimUnclaimedReward));
  EXPECT_TRUE(LogInAgain(_peer).AccountInfo.SpellDeck.empty());
}

TEST_F(EconomyTest, WhoeverHasCardsOrPacksGetsNoStarterCards) {
  for (const bool hasPack : {false, true}) {
    TestPeer& peer = NewPlayer(hasPack ? "pack" : "card");
    // One player has only a card and the other only a pack, so each condition is tested by itself.
    Change(peer, [&](Account& account) {
      if (hasPack) account.Info.CardPacks[CardPackId::Dragon] = 1;
      if (!hasPack) account.Info.SpellCards[SpellId::GhostRare] = 1;
    });
    peer.Ask(Ops::DebugUpdatePlayerLevel, ByteRequest{5});
    EXPECT_FALSE(peer.Has(Ops::ClaimUnclaimedReward)) << hasPack;
    EXPECT_FALSE(Stored(peer).Info.SpellCards.Contains(SpellId::ShieldCommon)) << hasPack;
  }
}

// With online play opened early, an account already past its level gets the cards at its next
// login, inside the login's own reply: a message besides would give the client the cards twice.
TEST_F(EconomyTest, AnAccountAlreadyAtTheOnlineLevelGetsStarterCardsAtItsLogin) {
  // The player is already at level 1, so lowering the online level to 1 involves no level-up that
  // could hand out the cards. Only the login can.
  engine::WriteFileAtomically(Backend().GameManagement().SettingsFile(),
                              R"({"settings": {"pvpTutorialLevel": 1}})");
  LeaveOutTheTutorials();
  const AuthenticationResponse login = LogInAgain(_peer);
  EXPECT_THAT(login.AccountInfo.SpellDeck,
              ElementsAre(SpellId::ShieldCommon, SpellId::IceCommon, SpellId::SpeedUpCommon));
  EXPECT_FALSE(_peer.Has(Ops::ClaimUnclaimedReward));
  // Three copies after a second login show that the gift was not repeated, which would have made
  // six.
  EXPECT_EQ(LogInAgain(_peer).AccountInfo.SpellCards.At(SpellId::IceCommon), 3);
}

// A player still to be taught reaches online play with no cards, for the lesson's free pack.
TEST_F(EconomyTest, TheFirstPackIsFreeAtTheLevelThatTheRemoteSettingNames) {
  engine::WriteFileAtomically(Backend().GameManagement().SettingsFile(),
                              R"({"settings": {"pvpTutorialLevel": 2}})");
  SetLevel(2);
  EXPECT_FALSE(_peer.Has(Ops::ClaimUnclaimedReward));
  ASSERT_TRUE(Info().SpellCards.empty());
  EXPECT_TRUE(LogInAgain(_peer).AccountInfo.SpellCards.empty());
  const Resource before = Info().Resource;
  EXPECT_EQ(_peer.Ask(Ops::BuyCardPack, Byte(CardPackId::Frog)).Result, Success);
  EXPECT_EQ(_peer.Ask(Ops::OpenCardPack, Byte(CardPackId::Frog)).Result, Success);
  // Neither buying nor opening the pack touched the purse, yet its cards are in the deck.
  EXPECT_EQ(Info().Resource, before);
  EXPECT_FALSE(Info().SpellDeck.empty());
}

// The first two lessons of the menu repeat until the player owns the karate jacket, from level 3,
// and a card or a pack, from the online level: a new player must be able to get both with the
// purse that the first levels leave, and comes to the pack with none.
TEST_F(EconomyTest, ANewPlayerGetsTheKarateJacketAtLevelThreeAndAPackAtTheOnlineLevel) {
  const EquipmentId jacket = EquipmentNamed("KarateJacket");
  // The assertion ends the test at once if the jacket's number changes.
  ASSERT_EQ(engine::ToUnderlying(jacket), 115);
  SetLevel(2);
  EXPECT_EQ(_peer.Ask(Ops::BuyEquipment, BuyEquipmentRequest{jacket}).Result, HigherLevelRequired);
  SetLevel(3);
  EXPECT_EQ(_peer.Ask(Ops::BuyEquipment, BuyEquipmentRequest{jacket}).Result, Success);
  EXPECT_THAT(Info().Equipments, testing::Contains(jacket));

  SetLevel(5);
  EXPECT_TRUE(Info().SpellCards.empty());
  // With no currency at all, the purchase can succeed only if the pack is free.
  Change(_peer, [](Account& account) { account.Info.Resource.Currency = {}; });
  EXPECT_EQ(_peer.Ask(Ops::BuyCardPack, Byte(CardPackId::Frog)).Result, Success);
  EXPECT_EQ(Info().CardPacks.ValueOr(CardPackId::Frog, 0), 1);
}

TEST_F(EconomyTest, ATesterGivesOnlyCardsAndItemsThatExistAndAreNotOwned) {
  const EquipmentId belt = EquipmentNamed("KarateBelt");
  const EquipmentId back = EquipmentNamed("AztecBack");
  Change(_peer, [belt](Account& account) { account.Info.Equipments = {belt}; });
  // Just two of these entries can be given, the IceEpic cards and one AztecBack. The rest are an
  // unknown card, a card with count zero, an item already owned, an item that does not exist, a
  // repeated item, currency and experience.
  Reward asked(Currency{.Soft = 500});
  asked.SpellCards.Add(SpellId::IceEpic, 2);
  asked.SpellCards.Add(SpellId{200}, 2);
  asked.SpellCards.Add(SpellId::GhostRare, 0);
  asked.Equipments = {belt, back, EquipmentId{9999}, back};
  asked.Experience = 100'000;
  const Account before = Stored(_peer);
  _peer.Send(Ops::DebugGiveItems, asked);

  // The reply comes as a claimed reward and holds only what was really given, so it can be
  // compared with the account afterwards.
  const auto sent = _peer.Take<Outcome<Reward>>(Ops::ClaimUnclaimedReward);
  EXPECT_THAT(sent.Response->SpellCards.Keys(), ElementsAre(SpellId::IceEpic));
  EXPECT_THAT(sent.Response->Equipments, ElementsAre(back));
  EXPECT_EQ(sent.Response->Experience, 0);
  EXPECT_EQ(Info().Resource, before.Info.Resource);
  EXPECT_THAT(Info().SpellDeck, ElementsAre(SpellId::IceEpic));
  EXPECT_THAT(Info().Equipments, ElementsAre(belt, back));
  EXPECT_EQ(Info().Experience, before.Info.Experience);
}

TEST_F(EconomyTest, APackHoldsItsPromisedRarities) {
  Change(_peer, [](Account& account) { account.Info.CardPacks[CardPackId::Dragon] = 1; });
  const auto pack = _peer.Ask<OpenCardPackResponse>(Ops::OpenCardPack, Byte(CardPackId::Dragon));
  std::map<Rarity, int> counts;
  // Indexing the map starts a missing rarity at zero, so a rarity that the pack lacks fails the
  // checks below as 0.
  for (const SpellId card : pack.Response->SpellCards) ++counts[Config().Spells.At(card).Rarity];
  EXPECT_EQ(pack.Response->SpellCards.size(), 16);
  // These are lower bounds. The six and the two make up 8 of the 16 cards, and the others may
  // raise either count.
  EXPECT_GE(counts[Rarity::Rare], 6);
  EXPECT_GE(counts[Rarity::Epic], 2);
}

TEST_F(EconomyTest, CompletedQuestsAndAchievementTiersAreClaimedOnceEach) {
  const AchievementId id = Config().Achievements.Keys()[0];
  Change(_peer, [&](Account& account) {
    for (const auto& quest : account.Info.DailyQuest.Quests) quest->Progress = 1'000'000;
    // Progress stands exactly at the second target, so tiers 0 and 1 are reached and tier 2 is
    // not.
    account.Info.AchievementProgressses[id]->Progress = Config().Achievements.At(id).SubTargets[1];
  });
  std::vector<OpResult> results;
  // Indexes 0 and 3 each pay once and fail when repeated, and 4 is refused.
  for (const int index : {0, 0, 3, 3, 4}) {
    const QuestRewardKey key(true, static_cast<std::uint8_t>(index));
    results.push_back(_peer.Ask(Ops::ClaimQuestReward, key).Result);
  }
  // The exchange also empties the list for the achievement claims that follow.
  EXPECT_THAT(std::exchange(results, {}), ElementsAre(Success, Fail, Success, Fail, Fail));
  // Tiers have to be claimed in order: 1 fails while 0 is unclaimed and succeeds after it. The
  // repeat of 0 fails, and so does 2, whose target is not reached.
  for (const int tier : {1, 0, 0, 1, 2}) {
    const AchievementRewardKey key{id, static_cast<std::uint8_t>(tier)};
    results.push_back(_peer.Ask(Ops::ClaimAchievementReward, key).Result);
  }
  EXPECT_THAT(results, ElementsAre(Fail, Success, Fail, Success, Fail));

  Skip(24h);
  const auto fresh = _peer.Ask<RefreshDailyQuestResponse>(Ops::RefreshDailyQuests);
  EXPECT_FALSE(fresh.Response.value().Quest.IsExpired(engine::Clock::UtcNow()));
  EXPECT_FALSE(Info().DailyQuest.IsClaimed);
}

TEST_F(EconomyTest, TheBackendCountsTheStagesThatItRecordsAndNotThoseThatItRefuses) {
  const auto progressOf = [this](AchievementId id) {
    return Info().AchievementProgressses.At(id)->Progress;
  };
  Finish(1, true);
  // Only stage 1 is finished, so stage 9 is still locked. The flawless run would raise the count
  // to 2 if the refused stage were counted.
  Finish(9, true);
  EXPECT_EQ(progressOf(AchievementId::CompleteCampWODying), 1) << "the locked stage is refused";
  Finish(1, false);
  EXPECT_EQ(progressOf(AchievementId::CompleteCampWODying), 1) << "a run with deaths";
  EXPECT_EQ(progressOf(AchievementId::Die), 2);
  // Compared with the stars stored for stage 1, so the second run of that stage must not add its
  // stars on top.
  EXPECT_EQ(progressOf(AchievementId::CollectStarsRiver), Info().CampaignProgresses.At(1).Stars);
}

}  // namespace
}  // namespace zubo::backend

namespace zubo::backend {
namespace {

// This unnamed namespace is the same one as above, since both are in one translation unit, so
// EconomyTest can be used here.
TEST_F(EconomyTest, TheDailyCalendarOpensTheNextDayPaysOnceADayAndStartsAgainAfterItsLastDay) {
  const std::vector<Reward>& calendar = Config().DailyRewards;
  ASSERT_EQ(calendar.size(), 15U);
  EXPECT_EQ(_peer.Ask(Ops::ClaimDailyReward).Result, EarlierThanExpected) << "a newcomer's first";
  std::vector<Reward> paid;
  // The bound is inclusive: 16 claims on a calendar of 15 days, so that the last one shows the
  // return to the first day.
  for (size_t day = 0; day <= calendar.size(); ++day) {
    Skip(24h);
    const auto claim = _peer.Ask<Reward>(Ops::ClaimDailyReward);
    ASSERT_EQ(claim.Result, Success) << day;
    paid.push_back(*claim.Response);
    EXPECT_EQ(_peer.Ask(Ops::ClaimDailyReward).Result, EarlierThanExpected) << day;
  }
  EXPECT_EQ(paid.front(), calendar.front());
  EXPECT_EQ(paid[14], calendar[14]);
  EXPECT_EQ(paid.back(), calendar.front()) << "the sixteenth day is the first again";
  // The first day's reward has just been paid for the second time, so the position, counted from
  // 0, is at the second day.
  EXPECT_EQ(Info().DailyRewardDay, 1);
}

}  // namespace
}  // namespace zubo::backend
