/*
 * Tests how the client handles single operations, with the test itself playing the server. Reply
 * answers an operation, Push delivers an unrequested message, and TakeSent returns which
 * operations the client has sent since it was last called. The tests prepare the cached account,
 * feed in such messages and compare the cache with the events in the trace. The order of events
 * counts as part of the expected behaviour, since listeners read the cache while they are being
 * told.
 */
#include <gmock/gmock.h>

#include "models/messages/basic_messages.h"
#include "models/messages/campaign_messages.h"
#include "models/messages/friend_messages.h"
#include "models/messages/league_messages.h"
#include "models/messages/reward_messages.h"
#include "models/messages/store_messages.h"
#include "support/cached_account.h"
#include "support/equipment_named.h"
#include "support/event_trace.h"
#include "support/scripted_client_test.h"

namespace zubo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace Ops = ClientGameOps;
using G = GameClient;

class OperationsTest : public ScriptedClientTest {
 protected:
  OperationsTest() { LogIn(); }

  // Watches the events under an empty name, so that the trace shows just their arguments, as in
  // "(Fail)". The name of an event is therefore not part of what is compared.
  void WatchAll(auto&... events) { (_trace.Watch("", events), ...); }

  AccountInfo& _cached = CachedAccount();
  SocialInfo& _social = CachedSocial();
  EventTrace _trace;
};

TEST_F(OperationsTest, WhatTheCachedAccountRulesOutIsRefusedAtOnce) {
  WatchAll(G::EnergyDecreased, G::EnergyRefillUsed, G::EquipmentBought, G::CardPackBought,
           G::CardPackOpened, G::SpellInsertedToDeck, G::SpellRemovedFromDeck, G::FriendInviteSent,
           G::ExchangedBananaForCrystal, G::StoreProductPurchaseStarted, G::StoreProductBought);
  GameConfig& config = Client::GameConfig;
  config.MaximumSpellDeckSize = 1;
  // The belt is free but needs level 2, which the player has not reached. AztecBack needs that
  // level too and also a crystal, and is refused for the price: missing resources are reported
  // ahead of a missing level.
  config.Equipments[EquipmentNamed("AztecBelt")] = {.LevelRequirement = 2, .IsAvailable = true};
  config.Equipments[EquipmentNamed("AztecBack")] = {
      .Price = {.Hard = 1, .IsVip = true}, .LevelRequirement = 2, .IsAvailable = true};
  config.StoreProducts[StoreProductType::EnergyPack] = {
      {.OneTimeOnly = true}, {}, StoreProductType::EnergyPack};
  _cached.Resource = {};
  _cached.Equipments = {EquipmentNamed("AztecHelmet")};
  // The deck is full with this one spell, given the maximum of 1 set above.
  _cached.SpellDeck = {SpellId::IceRare};
  _cached.CompletedTutorials = {3};
  // Together with OneTimeOnly, this earlier purchase makes the energy pack fail even though it
  // costs nothing.
  _cached.BoughtStoreProducts = {{StoreProductType::EnergyPack}};
  _social.AddFriend(ProfileOf(1));
  _social.AddSentInvitation(ProfileOf(2));
  _social.AddReceivedInvitation(ProfileOf(3));

  // Pairs a request with the exact events it may raise. An empty text means that the request is
  // dropped silently. The store cases begin with "()" because the purchase is announced as started
  // before it is refused. "PLAYER1" finds the friend Player1, so names match regardless of case.
  const std::pair<Action, std::string> cases[] = {
      {[] { Game().DecreaseEnergy(1); }, "(Fail)"},
      {[] { Game().RefillEnergy(); }, "(Fail)"},
      {[] { Game().BuyEquipment(EquipmentNamed("AztecHelmet")); }, "(Fail, None)"},
      {[] { Game().BuyEquipment(EquipmentNamed("AztecBelt")); }, "(HigherLevelRequired, None)"},
      {[] { Game().BuyEquipment(EquipmentNamed("AztecBack")); }, "(NotEnoughResource, None)"},
      {[] { Game().BuyCardPack(CardPackId::None); }, "(Fail, None)"},
      {[] { Game().BuyCardPack(CardPackId::Frog); }, "(NotEnoughResource, Frog)"},
      {[] { Game().OpenCardPack(CardPackId::Frog); }, "(NoCardPackFound, None, *)"},
      {[] { Game().InsertToSpellDeck(SpellId::IceEpic); }, "(Fail, IceEpic)"},
      {[] { Game().RemoveFromSpellDeck(SpellId::IceEpic); }, "(Fail, IceEpic)"},
      {[] { Game().ExchangeCrystalForBanana(1); }, "(Fail, 0, 0)"},
      {[] { Game().BuyStoreProduct(StoreProductType{99}); }, "() (Fail, null)"},
      {[] { Game().BuyStoreProduct(StoreProductType::FrogPack5); }, "() (NotEnoughResource, *)"},
      {[] { Game().BuyStoreProduct(StoreProductType::EnergyPack); }, "() (Fail, *)"},
      {[] { Game().InviteAsFriend("PLAYER1"); }, "(FriendAlreadyExists, PLAYER1)"},
      {[] { Game().InviteAsFriend(2); }, "(FriendAlreadyInInvitationList, Player2)"},
      {[] { Game().InviteAsFriend(3); }, "(FriendAlreadyInvited, Player3)"},
      {[] { Game().RemoveFriend(2); }, ""},
      {[] { Game().CompleteTutorial(3); }, ""},
      {[] { Game().BuyInAppProduct("receipt", InAppProductType{99}, 1, "EUR"); }, ""},
  };
  for (const auto& [request, events] : cases) {
    request();
    EXPECT_EQ(_trace.Take(), events);
    // A refusal must come from the cache alone, with no operation sent to the server.
    EXPECT_THAT(TakeSent(), IsEmpty()) << events;
  }
}

TEST_F(OperationsTest, TimedRewardsFallDueByTheServersClock) {
  WatchAll(G::HourlyRewardClaimed, G::DailyRewardClaimed);
  // The server's clock runs five hours behind the device, so reading the wrong one would make both
  // rewards due at once.
  Client::SetServerTime(Clock::UtcNow() - 5h);
  _cached.HourlyRewardLastClaimedOn = Client::ServerTimeNow() - 59min;
  _cached.DailyRewardLastClaimedOn = Client::ServerTimeNow() - 24h + 1min;
  _cached.DailyRewardDay = Client::GameConfig.DailyRewards.size() - 1;
  // The first pass finds 59 minutes and 23 h 59 min elapsed and refuses both. The second moves the
  // server's clock on by a minute, which makes exactly 1 and 24 hours, and both claims are sent.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Client::SetServerTime(Client::ServerTimeNow() + attempt * 1min);
    Game().ClaimHourlyReward();
    Game().ClaimDailyReward();
  }
  EXPECT_EQ(_trace.Take(), "(Fail, null) (Fail, null)");
  EXPECT_THAT(TakeSent(), ElementsAre(Ops::ClaimHourlyReward, Ops::ClaimDailyReward));

  Reply(Ops::ClaimDailyReward, OpResult::Success, Reward(Currency{.Soft = 5}));
  // The day stood at the last entry of the daily rewards, so a successful claim wraps it round to
  // the first.
  EXPECT_EQ(_cached.DailyRewardDay, 0);
  EXPECT_EQ(_cached.DailyRewardLastClaimedOn, Client::ServerTimeNow());
}

TEST_F(OperationsTest, OnlyASuccessfulFinishUnlocksAStage) {
  _trace.Watch("Levels", G::ExperienceGained);
  _trace.Watch("Bananas", G::BananaCollected);
  _trace.Watch("Stage", G::CampaignLevelUpdated);
  int levelWhenTold = 0;
  CampaignProgress previous;
  // Records the level seen by a listener at that moment. It is still 1 although the reply says 3,
  // so the event comes before the profile changes.
  G::ExperienceGained.Subscribe(Forever, [&] { levelWhenTold = Client::PlayerProfile.Level; });
  G::CampaignLevelUpdated.Subscribe(Forever,
                                    [&](auto, auto, const auto& before) { previous = before; });
  const Resource resource = _cached.Resource;
  const FinishCampaignLevelResponse finish{.CampaignProgress = {1, 0, 900, 2},
                                           .Level = 3,
                                           .EarnedBanana = 12,
                                           .CollectedBananaCount = 7};

  // A failed finish still brings its level and bananas, and its progress is stored, but stage 2
  // stays locked.
  Reply(Ops::CampaignLevelFinish, OpResult::Fail, finish);
  EXPECT_EQ(_trace.Take(), "Levels(2) Bananas(Fail, 12, 7) Stage(Fail, *, *)");
  EXPECT_EQ(levelWhenTold, 1);
  EXPECT_EQ(previous.Stars, 0);
  EXPECT_EQ(_cached.MaxAchievedLevel(), 1);

  Reply(Ops::CampaignLevelFinish, OpResult::Success, finish);
  // The progress before the second reply equals what the failed one carried, which shows that it
  // had been kept.
  EXPECT_EQ(previous, finish.CampaignProgress);
  EXPECT_EQ(_cached.GetCampaignProgress(2), CampaignProgress{.LevelId = 2});
  EXPECT_EQ(Client::PlayerProfile.MaxAchievedCampaignLevel, 2);
  // The earned bananas are only announced. Adding them to the resources is left to whoever listens
  // to BananaCollected.
  EXPECT_EQ(_cached.Resource, resource);
}

TEST_F(OperationsTest, EveryPurchaseGrantsTheSameAndLeavesTheCatalogueAlone) {
  StoreProduct& product = Client::GameConfig.StoreProducts.At(StoreProductType::StalkOfBananas);
  product.Price = {.Hard = 1};
  product.BonusAmount = 20;
  product.Reward.Resource = {{.Soft = 100}, 5};
  const auto catalogue = Encode(Client::GameConfig);
  _cached.Resource = {{.Hard = 2}, Client::GameConfig.MaximumEnergy};
  _cached.DoubleSoftCurrencyExpire = Client::ServerTimeNow() + 1h;
  // The listener claims the reward handed over with the event, as the game's store would, so the
  // test sees what a purchase really adds.
  G::StoreProductBought.Subscribe(
      [](OpResult, const StoreProduct* bought) { Game().ClaimReward(bought->Reward); });

  // The 100 bananas and the bonus of 20 make 120, doubled by the boost to 240 for each purchase.
  // If the bonus or the doubling were written back into the catalogue, the second purchase would
  // bring more than the first.
  for (const uint32_t bananas : {240, 480}) {
    Reply(Ops::BuyStoreProduct, OpResult::Success, ByteResponse{1});
    EXPECT_EQ(_cached.Resource.Currency.Soft, bananas);
  }
  Game().ClaimFacebookReward();
  EXPECT_TRUE(Encode(Client::GameConfig) == catalogue);
}

TEST_F(OperationsTest, ASubscriptionBeginsAndEndsByPushes) {
  _trace.Watch("Vip", G::VipStateChanged);
  _trace.Watch("Bought", G::InAppProductBought);
  _trace.Watch("Offers", G::InAppOffersActivated);
  _trace.Watch("Validated", G::SubscriptionValidated);
  const RenewSubscriptionResponse renewal{
      {.ExpireDate = Clock::UtcNow() + 24h, .ProductType = InAppProductType::Weekly}};
  const OperationResponse<BasicResponse> refusal{OpResult::Fail};

  // The player is no VIP yet, so this refusal changes nothing and reports only the failed
  // validation.
  Push(Ops::ValidateSubscription, refusal);
  Push(Ops::SubscriptionRenewed, renewal);
  // A repeated renewal finds the player already VIP and raises no further event.
  Push(Ops::SubscriptionRenewed, renewal);
  Push(Ops::ValidateSubscription, OperationResponse<BasicResponse>{});
  EXPECT_EQ(_trace.Take(), "Validated(false) Vip(true) Bought(Success, *) Validated(true)");
  EXPECT_TRUE(Client::PlayerProfile.IsVip);

  // The same refusal now ends a running subscription: the offer to remove ads is activated, the
  // VIP state is withdrawn, and the validation is reported last.
  Push(Ops::ValidateSubscription, refusal);
  EXPECT_EQ(_trace.Take(), "Offers(*) Vip(false) Validated(false)");
  EXPECT_FALSE(Client::PlayerProfile.IsVip);
  EXPECT_THAT(_cached.ActiveInAppOffers.Keys(), ElementsAre(InAppProductType::RemoveAds));
}

TEST_F(OperationsTest, AnOfferIsActivatedOnceUntilItExpires) {
  _trace.Watch("InApp", G::InAppOffersActivated);
  _trace.Watch("Store", G::StoreOffersActivated);
  const BaseProduct terms{.ValidForHours = 1, .ExpireDate = Clock::UtcNow() + 1h, .IsOffer = true};
  const OffersActivatedEvent offers{{{terms, InAppProductType::StartersPack}},
                                    {{terms, {}, StoreProductType::EnergyPack}}};
  Push(Ops::OfferActivated, offers);
  // The offer is still running, so the second push is ignored.
  Push(Ops::OfferActivated, offers);
  EXPECT_EQ(_trace.Take(), "InApp(*) Store(*)");

  // Two hours on, the earlier offers have run out and the same push activates them anew. Their
  // expiry date has still passed, so NotifyExpiredOffer drops both and tells the server once.
  Client::SetServerTime(Clock::UtcNow() + 2h);
  Push(Ops::OfferActivated, offers);
  EXPECT_EQ(_trace.Take(), "InApp(*) Store(*)");
  Game().NotifyExpiredOffer();
  EXPECT_TRUE(_cached.ActiveInAppOffers.empty() && _cached.ActiveStoreOffers.empty());
  EXPECT_THAT(TakeSent(), ElementsAre(Ops::OfferExpired));
}

TEST_F(OperationsTest, RewardsThatArePutAsideMergeUnderTheirKey) {
  _trace.Watch("Given", G::UnclaimedRewardGiven);
  _trace.Watch("Prize", G::LeaderboardRewardGiven);
  const UnclaimedRewardKey prize{RewardSource::Leaderboard, 20, 3};
  // The prize key comes twice and its rewards add up to 10 under one entry. A leaderboard prize
  // raises a second event with the two numbers of its key, which the forced update does not.
  for (const auto& key : {prize, prize, UnclaimedRewardKey{RewardSource::ForcedUpdate}}) {
    Push(Ops::UnclaimedRewardGiven, UnclaimedRewardGivenEvent{{key, Reward(Currency{.Soft = 5})}});
  }
  EXPECT_EQ(_trace.Take(), "Given(*) Prize(*, 20, 3) Given(*) Prize(*, 20, 3) Given(*)");
  EXPECT_EQ(_cached.UnclaimedRewards.At(prize).Resource.Currency.Soft, 10u);

  const Resource before = _cached.Resource;
  Reply(Ops::ClaimAllUnclaimedRewards, OpResult::Success, Reward(Currency{.Soft = 15}));
  EXPECT_TRUE(_cached.UnclaimedRewards.empty());
  // The reply clears the list but leaves the resources alone, so a listener has to claim the
  // rewards.
  EXPECT_EQ(_cached.Resource, before);
}

TEST_F(OperationsTest, QuestAndAchievementRewardsAreAppliedBeforeTheirEvents) {
  _trace.Watch("Reward", G::RewardClaimed);
  _trace.Watch("Quest", G::QuestRewardClaimed);
  _trace.Watch("Achievement", G::AchievementRewardClaimed);
  _cached.Resource = {};
  // Unlike the claim of all rewards put aside, these replies add the reward themselves.
  // RewardClaimed comes first, so listeners to the quest or achievement event find it already in
  // the account.
  Reply(Ops::ClaimQuestReward, OpResult::Success,
        QuestRewardClaimResponse{QuestRewardKey(true, 0), Reward(Currency{.Soft = 5})});
  Reply(Ops::ClaimAchievementReward, OpResult::Success,
        AchievementRewardClaimResponse{{}, {.Hard = 2}});
  EXPECT_EQ(_trace.Take(), "Reward(*) Quest(Success, *) Reward(*) Achievement(Success, *)");
  EXPECT_EQ(_cached.Resource.Currency, (Currency{5, 2}));
}

TEST_F(OperationsTest, FriendshipsFollowTheRepliesAndPushes) {
  _trace.Watch("Updated", G::FriendProfileUpdated);
  _trace.Watch("Removed", G::FriendRemoved);
  _trace.Watch("Dropped", G::RemovedFromFriends);
  // Players 1 to 3 invite the player, and 4 to 7 are invited. Of the first group 1 is accepted, 2
  // declined and 3 joined as a platform friend. Of the second, 4 accepts, 5 declines, 6 joins
  // through the platform and 7 stays open. Becoming friends by any of these ways also removes the
  // invitation.
  for (const int64_t id : {1, 2, 3})
    Push(Ops::InvitedAsFriend, InvitedAsFriendEvent{ProfileOf(id)});
  for (const int64_t id : {4, 5, 6, 7}) Reply(Ops::FriendInvite, OpResult::Success, ProfileOf(id));
  using Answer = FriendInvitationRespondEvent;
  Reply(Ops::RespondFriendInvite, OpResult::Success, Answer{ProfileOf(1), true});
  Reply(Ops::RespondFriendInvite, OpResult::Success, Answer{ProfileOf(2), false});
  Push(Ops::AddedAsPlatformFriend, AddedAsPlatformFriendEvent{ProfileOf(3)});
  Push(Ops::FriendInviteRespondedByInvitedUser, Answer{ProfileOf(4), true});
  Push(Ops::FriendInviteRespondedByInvitedUser, Answer{ProfileOf(5), false});
  Push(Ops::AddPlatformFriends, AddPlatformFriendsResponse{{ProfileOf(6)}});
  EXPECT_THAT(_social.Friends.Keys(), ElementsAre(1, 3, 4, 6));
  EXPECT_THAT(_social.SentInvitations.Keys(), ElementsAre(7));
  EXPECT_TRUE(_social.ReceivedInvitations.empty());

  // Player 2 was declined and is no friend, so the update for that id is ignored and a single
  // event appears.
  for (const int64_t id : {1, 2}) {
    Push(Ops::FriendProfileUpdate, FriendProfileUpdatedEvent{{.UserId = id, .Level = 9}});
  }
  // The second removal finds nobody and reports null, instead of being dropped silently.
  for (const int64_t id : {3, 3}) Reply(Ops::RemoveFriend, OpResult::Success, LongResponse{id});
  Push(Ops::RemovedFromFriends, RemovedFromFriendsEvent{4});
  EXPECT_EQ(_trace.Take(), "Updated(*) Removed(*) Removed(null) Dropped(*)");
  EXPECT_THAT(_social.Friends.Keys(), ElementsAre(1, 6));
  EXPECT_EQ(_social.Friends.At(1).Level, 9);
}

TEST_F(OperationsTest, ALeaderboardUpdatesTheOwnStandingOnlyWhenAskedTo) {
  const auto standingAfter = [this](const GetLeaderboardResponse& board) {
    Push(Ops::GetLeaderboard, board);
    const PlayerProfile& own = Client::PlayerProfile;
    return fmt::format("{} {} {}", own.CurrentLeaderboard, own.PvPRank, own.PvPScore);
  };
  const G::Profiles listed{ProfileOf(1), {.UserId = PlayerId, .PvPRank = 2, .PvPScore = 70}};
  EXPECT_EQ(standingAfter({LeaderboardId::Novice, false, listed}), "None 0 0");
  EXPECT_EQ(standingAfter({LeaderboardId::Novice, true, listed}), "Novice 2 70");
  // Being absent from a board that was asked to update the standing sets rank and score back to
  // zero.
  EXPECT_EQ(standingAfter({LeaderboardId::Amateur, true, {}}), "Amateur 0 0");
}

TEST_F(OperationsTest, PushesUpdateTheConfiguration) {
  _config.MaximumEnergy = 77;
  Push(Ops::GameConfigUpdated, GameConfigUpdatedEvent{_config});
  const DateTime reset = DateTime::FromDate(2030, 1, 1);
  // Sent after the whole configuration has been replaced, this changes the expiry of one
  // leaderboard within the new one.
  Push(Ops::LeaderboardTimerUpdated, LeaderboardTimerUpdatedEvent{LeaderboardId::Novice, reset});
  EXPECT_EQ(Client::GameConfig.MaximumEnergy, 77);
  EXPECT_EQ(Client::GameConfig.Leaderboards.At(LeaderboardId::Novice).ExpiresAt, reset);
}

TEST_F(OperationsTest, TesterCommandsSetStagesTutorialsAndHoldings) {
  _trace.Watch("Skipped", G::DebugTutorialCompleted);
  for (uint8_t level = 1; level <= 12; ++level) {
    _cached.CampaignProgresses[level] = {.LevelId = level, .Stars = 3};
  }
  const auto starsByStage = [&] {
    std::string stars;
    for (const CampaignProgress& stage : _cached.CampaignProgresses.Values()) {
      stars += std::to_string(stage.Stars);
    }
    return stars;
  };
  // Setting 5 stages cuts the twelve down to five and keeps their stars. Repeating it changes
  // nothing, and 7 adds two more stages with one star each.
  for (const int count : {5, 5, 7}) {
    Reply(Ops::DebugUpdateCampaignProgresses, OpResult::Success, IntResponse{count});
  }
  EXPECT_EQ(starsByStage(), "3333311");
  // Skipping the tutorials also extends the stages to 15, again with one star for the added ones,
  // and raises the level to 10. The second push must not add anything.
  for (int i = 0; i < 2; ++i) Push(Ops::DebugCompleteTutorial, ByteResponse{});
  EXPECT_EQ(starsByStage(), "333331111111111");
  EXPECT_EQ(_cached.CompletedTutorials.size(), 35u) << "a tutorial is never listed twice";
  EXPECT_EQ(Client::PlayerProfile.Level, 10);
  EXPECT_EQ(_trace.Take(), "Skipped() Skipped()");

  _cached.Resource = {{.Soft = 3, .Hard = 4, .Pvp = 5, .WatchAd = 6}, 7, 8};
  Reply(Ops::DebugUpdateResource, OpResult::Success, Resource{{.Soft = 500, .Hard = 20}, 250, 2});
  // The reply first takes away what was held, apart from the watched ads. The requested amounts
  // follow about a second later.
  EXPECT_EQ(_cached.Resource, (Resource{{.WatchAd = 6}, 0, 0}));
  RunSeconds(1.1);
  // The 250 energy asked for is cut to the configured maximum, and the earlier Pvp amount does not
  // come back.
  const Resource wanted{
      {.Soft = 500, .Hard = 20, .WatchAd = 6}, Client::GameConfig.MaximumEnergy, 2};
  EXPECT_EQ(_cached.Resource, wanted);
}

}  // namespace
}  // namespace zubo
