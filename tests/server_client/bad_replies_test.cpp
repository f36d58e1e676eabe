/*
 * Pushes useless replies at a logged-in client and checks that they leave its cache as it was and
 * report a failure where an event is due. The fixture logs in, takes the encoded cache as a
 * reference and then watches the events, so the login itself leaves no trace. TakeEvents() joins
 * both checks: it returns the recorded events, or a text that matches no expectation once the
 * cache differs. The cases are failed and truncated bodies, empty messages, account links and ids
 * outside the catalogue.
 */
#include "models/messages/account_messages.h"
#include "models/messages/basic_messages.h"
#include "models/messages/campaign_messages.h"
#include "models/messages/league_messages.h"
#include "models/messages/store_messages.h"
#include "support/event_trace.h"
#include "support/scripted_client_test.h"

namespace zubo {
namespace {

namespace Ops = ClientGameOps;
using Bytes = ScriptedServer::Bytes;

// What a type's event reports when its reply is of no use. "{}" stands for the result.
struct Outcome {
  int16_t Type;
  std::string_view Event;
};

// The text is compared exactly, so a * is what the trace itself writes and no wildcard. A row with
// {} passes on the server's result: DatabaseError makes BuyEquipment "(DatabaseError, None)". A
// row with a fixed Fail reports Fail whatever the server said, and an empty text expects no event
// at all.
constexpr Outcome Outcomes[] = {
    {Ops::CampaignLevelFinish, "({}, null, *)"},
    {Ops::UserNameChange, "({}, )"},
    {Ops::EquipEquipment, "({}, None, Helmet, None)"},
    {Ops::ClaimDailyReward, "({}, null)"},
    {Ops::ClaimHourlyReward, "({}, null)"},
    {Ops::ClaimUnclaimedReward, "({}, null)"},
    {Ops::ClaimAllUnclaimedRewards, "({}, null)"},
    {Ops::ClaimQuestReward, "({}, null)"},
    {Ops::ClaimAchievementReward, "({}, null)"},
    {Ops::GetDetailedPlayerProfile, "({}, null)"},
    {Ops::CancelPartyInvite, "({}, -1)"},
    {Ops::UsePowerUp, "({}, 0)"},
    {Ops::BuyEquipment, "({}, None)"},
    {Ops::BuyCardPack, "({}, None)"},
    {Ops::OpenCardPack, "({}, None, *)"},
    {Ops::InsertToSpellDeck, "(Fail, None)"},
    {Ops::RemoveFromSpellDeck, "(Fail, None)"},
    {Ops::DecreaseEnergy, "(Fail)"},
    {Ops::JoinPartyLobby, "(null)"},
    {Ops::ExchangeCrystalForBanana, "({}, 0, 0)"},
    {Ops::WatchedAd, "({}, None, null)"},
    {Ops::BuyInAppProduct, "({}, null)"},
    {Ops::BuyStoreProduct, "({}, null)"},
    {Ops::ConvertAccountWithPlatform, "(Fail, )"},
    {Ops::ConvertAccountWithGameService, "(Fail, )"},
    {Ops::UseExistingAccount, "(Fail, Guest)"},
    {Ops::UseCurrentAccount, "(Fail, Guest, )"},
    {Ops::SetMainHand, "({}, true)"},
    {Ops::CompleteTutorial, ""},
    {Ops::RefreshDailyQuests, ""},
    {Ops::IncreaseEnergy, ""},
    {Ops::PartyInvite, ""},
    {Ops::RespondFriendInvite, ""},
    {Ops::GetFriends, ""},
    {Ops::RemoveFriend, ""},
    {Ops::RegisterToMatchMaking, ""},
    {Ops::DebugUpdateCampaignProgresses, ""},
    {Ops::DebugUpdateResource, ""},
    {Ops::DebugUpdatePlayerLevel, ""},
};

class BadRepliesTest : public ScriptedClientTest {
 protected:
  BadRepliesTest() {
    // Set before LogIn() so that the login can carry it. A reply that cleared one of these values
    // would then show in the cache, and the true is also what a failed SetMainHand must report.
    _account.AccountInfo.IsLeftHanded = true;
    _account.AccountInfo.SubscriptionData.ExpireDate = Clock::UtcNow() + 24h;
    _account.AccountInfo.UnclaimedRewards.Add({}, Reward(Currency{.Soft = 5}));
    LogIn();
    _before = Cache();
    using G = GameClient;
    WatchAll(G::CampaignLevelUpdated, G::BananaCollected, G::ExperienceGained, G::UserNameChanged,
             G::EquipmentEquipped, G::DailyRewardClaimed, G::HourlyRewardClaimed,
             G::UnclaimedRewardClaimed, G::AllUnclaimedRewardsClaimed, G::QuestRewardClaimed,
             G::AchievementRewardClaimed, G::DetailedPlayerProfileReceived,
             G::PartyInviteCancelSent, G::PowerUpUsed, G::EquipmentBought, G::CardPackBought,
             G::CardPackOpened, G::SpellInsertedToDeck, G::SpellRemovedFromDeck, G::EnergyDecreased,
             G::JoinedToParty, G::ExchangedBananaForCrystal, G::WatchedAd, G::InAppProductBought,
             G::StoreProductBought, G::AccountConvertedWithFacebook,
             G::AccountConvertedWithGameService, G::ExistingAccountUsed, G::CurrentAccountUsed,
             G::MainHandSet, G::TutorialCompleted, G::NewDailyQuestAcquired, G::PartyInviteSent,
             G::FriendInvitationRespond, G::FriendsReceived, G::FriendRemoved,
             G::RegisteredToMatchMaking, G::PlayerLevelChanged);
  }

  // A fold over the comma watches the events in turn. The empty name makes an event appear as its
  // bare arguments, which is how the rows of Outcomes are written.
  void WatchAll(auto&... events) { (_trace.Watch("", events), ...); }

  // Encoding lets whole models be compared as bytes, so a change in any encoded field counts.
  static std::vector<Bytes> Cache() {
    return {Encode(Client::PlayerProfile), Encode(Client::AccountInfo), Encode(Client::SocialInfo),
            Encode(Client::GameConfig)};
  }

  // The events since the last call, if nothing in the cache has changed.
  std::string TakeEvents() { return Cache() == _before ? _trace.Take() : "a changed cache"; }

  // Taken once after the login and never renewed, so a change made by one reply shows in the
  // checks after it too.
  std::vector<Bytes> _before;
  EventTrace _trace;
};

TEST_F(BadRepliesTest, AReplyThatFailsLacksItsBodyOrIsCutShortChangesNothingAndReportsAFailure) {
  // The first reply states its own result. The other three bring no usable body and must come out
  // as Fail.
  const std::pair<Bytes, OpResult> replies[] = {{{255, 1}, OpResult::DatabaseError},
                                                {{0, 1}, OpResult::Fail},
                                                {{0, 0}, OpResult::Fail},
                                                {{}, OpResult::Fail}};
  for (const auto& [type, event] : Outcomes) {
    for (const auto& [bytes, result] : replies) {
      PushBytes(type, bytes);
      // Taking the events after each reply keeps an extra one from being counted for the next.
      EXPECT_EQ(TakeEvents(), fmt::format(fmt::runtime(event), result))
          << fmt::format("type {}, bytes {}", type, bytes);
    }
  }
}

TEST_F(BadRepliesTest, AnEmptyMessageOfAnyTypeChangesNothing) {
  // The types come from the client itself, so a newly registered one is tested without being
  // listed here.
  for (const int16_t type : Game().NetworkClient()->RegisteredTypes()) {
    // The range also takes in the types numbered between these two, so it depends on their order
    // in ClientGameOps.
    const bool endsConnection =
        type >= Ops::ForceDisconnect && type <= Ops::ForceDisconnectForParty;
    // ForceDisconnect, for one, closes the connection even without a body, and the types after it
    // would then meet no connection.
    if (type <= Ops::Authentication || endsConnection) continue;
    PushBytes(type, {});
    EXPECT_TRUE(Cache() == _before) << type;
  }
  EXPECT_FALSE(Game().HasConnectionError());
}

TEST_F(BadRepliesTest, OnlySuccessLinksOrSwitchesAnAccount) {
  const BaseConvertAccountResponse link{AccountType::Facebook, "42"};
  Reply(Ops::ConvertAccountWithPlatform, OpResult::DatabaseError, link);
  Reply(Ops::ConvertAccountWithGameService, OpResult::DatabaseError, link);
  Reply(Ops::ConvertAccountWithPlatform, OpResult::UserExists, link);
  Reply(Ops::UseCurrentAccount, OpResult::DatabaseError, link);
  Reply(Ops::UseExistingAccount, OpResult::DatabaseError, ByteResponse{10});
  // In the order of the replies. UserExists alone passes on its code and the id 42; DatabaseError
  // comes out as Fail with no id.
  EXPECT_EQ(TakeEvents(), "(Fail, ) (Fail, ) (UserExists, 42) (Fail, Facebook, ) (Fail, Facebook)");
}

TEST_F(BadRepliesTest, AnIdThatTheCatalogueLacksIsAFailure) {
  // The replies below carry Success, so their failure comes from looking up the id.
  constexpr uint8_t unknown = 99;
  constexpr EquipmentId unknownItem{999};
  Reply(Ops::UsePowerUp, OpResult::Success, ByteResponse{unknown});
  Reply(Ops::BuyInAppProduct, OpResult::Success, ByteResponse{unknown});
  Reply(Ops::BuyStoreProduct, OpResult::Success, ByteResponse{unknown});
  Reply(Ops::EquipEquipment, OpResult::Success,
        EquipEquipmentResponse{EquipmentSlot::Belt, unknownItem});
  // The level 9 is readable, but must not reach the cache when the level id is unknown.
  Reply(Ops::CampaignLevelFinish, OpResult::Success,
        FinishCampaignLevelResponse{.CampaignProgress = {.LevelId = unknown}, .Level = 9});
  Push(Ops::SubscriptionRenewed,
       RenewSubscriptionResponse{{.ProductType = InAppProductType{unknown}}});
  Push(Ops::LeaderboardTimerUpdated, LeaderboardTimerUpdatedEvent{LeaderboardId{unknown}});
  // This one fails in the client itself, as no answer is pushed for it.
  Game().BuyEquipment(unknownItem);
  // Eight steps give seven events, since one of the two pushes raises none of the watched ones.
  EXPECT_EQ(TakeEvents(),
            "(Fail, 99) (Fail, null) (Fail, null) (Fail, None, Helmet, None) (Fail, null, *) "
            "(Fail, null) (Fail, None)");
}

}  // namespace
}  // namespace zubo
