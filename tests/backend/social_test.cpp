/*
 * Lets two players, ann and bob, deal with each other through names, friendships, social links and
 * leaderboards. The tests look at the answer to the one who asks, at the events that reach the
 * other, and at the stored accounts. A link to a social account takes two steps: a sign-in
 * recorded for the device, then a request that names the same user. Change() sets up scores and
 * Skip() moves the time where playing and waiting would take too long.
 */
#include "backend/test_peer.h"
#include "engine/storage/crypto.h"
#include "models/account/detailed_player_profile.h"
#include "models/economy/prizes.h"
#include "models/messages/account_messages.h"
#include "models/messages/campaign_messages.h"
#include "models/messages/friend_messages.h"
#include "models/messages/league_messages.h"
#include "models/messages/reward_messages.h"

namespace zubo::backend {
namespace {

using namespace std::chrono_literals;
using enum OpResult;
using testing::ElementsAre;

class SocialTest : public PeerTest {
 protected:
  // As the social network's sign-in does, through the web server.
  void SignIn(const TestPeer& peer, const std::string& id,
              AccountType service = AccountType::Facebook) {
    // Recorded under the hash of the device id, so a sign-in counts for this one device and not
    // for others that name the same user.
    Backend().Realm().SocialSignIns.Record(service, engine::HashOf(peer.DeviceId), id);
  }

  // The type decides what becomes of an id that is already linked: the default refuses it,
  // UseCurrentAccount moves the link to this peer.
  OpResult Link(TestPeer& peer, const std::string& id,
                std::uint16_t type = Ops::ConvertAccountWithPlatform) {
    SignIn(peer, id);
    return peer.Ask(type, BaseConvertAccountRequest{AccountType::Facebook, id}).Result;
  }

  static GetLeaderboardResponse Board(TestPeer& peer, LeaderboardId id, bool switches = true) {
    return peer.AskUnwrapped<GetLeaderboardResponse>(Ops::GetLeaderboard,
                                                     GetLeaderboardRequest{id, switches});
  }

  // Members are initialised in the order of declaration, so ann is always user 1000 and bob 1001;
  // the tests rely on these ids.
  TestPeer& _ann = NewPlayer("ann");
  TestPeer& _bob = NewPlayer("bob");
};

TEST_F(SocialTest, NamesAreUniqueWhateverTheirCaseAndTheBotsKeepTheirs) {
  const auto rename = [](TestPeer& peer, const std::string& name) {
    return peer.Ask(Ops::UserNameChange, StringRequest{name}).Result;
  };
  EXPECT_EQ(rename(_ann, "swinger "), Success);
  // A player's own name does not stand in the way of a new spelling of it.
  EXPECT_EQ(rename(_ann, "Swinger"), Success);
  EXPECT_EQ(rename(_bob, "SWINGER"), UserExists);
  EXPECT_EQ(rename(_bob, Backend().Realm().Bots.Find(1)->Name()), UserExists);
}

TEST_F(SocialTest, AFriendshipFromInvitationToItsEnd) {
  const auto invite = [](TestPeer& peer, const InviteFriendRequest& request) {
    return peer.Ask(Ops::FriendInvite, request).Result;
  };
  const RespondFriendInvitationRequest yes{_ann.Id(), true};
  // There is nothing to accept yet, even though the inviter's id is a real one.
  EXPECT_EQ(_bob.Ask(Ops::RespondFriendInvite, yes).Result, FriendInvitationNotFound);
  EXPECT_EQ(invite(_ann, {_ann.Id()}), Fail);
  // Looked up as plain text, this is nobody's name; inside an SQL statement, the OR would match
  // any row.
  EXPECT_EQ(invite(_ann, {.UserName = "' OR 1 --"}), NoUserFound);
  // A new account is called guest and its id, so this is bob, found whatever the case.
  EXPECT_EQ(invite(_ann, {.UserName = "GUEST1001"}), Success);
  // The result tells who invited first: ann has already invited bob, while bob, trying the same,
  // has an invitation from her waiting.
  EXPECT_EQ(invite(_ann, {_bob.Id()}), FriendAlreadyInInvitationList);
  EXPECT_EQ(invite(_bob, {_ann.Id()}), FriendAlreadyInvited);
  EXPECT_TRUE(_bob.Has(Ops::InvitedAsFriend));
  // The invitation is stored as well as sent, so a later login still brings it.
  EXPECT_THAT(LogInAgain(_bob).SocialInfo.ReceivedInvitations.Keys(), ElementsAre(_ann.Id()));

  _bob.Ask(Ops::RespondFriendInvite, yes);
  EXPECT_TRUE(
      _ann.Take<FriendInvitationRespondEvent>(Ops::FriendInviteRespondedByInvitedUser).IsAccepted);
  _bob.Ask(Ops::CampaignLevelFinish, FinishCampaignLevelRequest{1, 30});
  // Finishing stage 1 opens stage 2, and the friend hears of it without asking.
  EXPECT_EQ(_ann.Take<FriendProfileUpdatedEvent>(Ops::FriendProfileUpdate)
                .Friend.MaxAchievedCampaignLevel,
            2);
  _bob.Disconnect();
  EXPECT_FALSE(_ann.Take<FriendProfileUpdatedEvent>(Ops::FriendProfileUpdate).Friend.IsOnline);
  const auto finish = _ann.Ask<FinishCampaignLevelResponse>(Ops::CampaignLevelFinish,
                                                            FinishCampaignLevelRequest{1, 30});
  EXPECT_THAT(finish.Response->FriendCampaignProgresses.Keys(), ElementsAre(_bob.Id()));

  // Bob must be online again to receive the event about his removal.
  LogInAgain(_bob);
  EXPECT_EQ(_ann.Ask(Ops::RemoveFriend, LongRequest{_bob.Id()}).Result, Success);
  EXPECT_EQ(_bob.Take<RemovedFromFriendsEvent>(Ops::RemovedFromFriends).UserId, _ann.Id());
  // One side's removal ends the friendship for both, so bob has nothing left to remove.
  EXPECT_EQ(_bob.Ask(Ops::RemoveFriend, LongRequest{_ann.Id()}).Result, NoFriendFound);
}

TEST_F(SocialTest, ADeletedAccountLeavesNoFriendBehindAndItsIdIsNotUsedAgain) {
  Link(_ann, "ann");
  Link(_bob, "bob");
  // The list holds ann herself, bob twice, an empty id and an unknown one; bob comes back once and
  // the rest is passed over without an error.
  const auto added = _ann.AskUnwrapped<AddPlatformFriendsResponse>(
      Ops::AddPlatformFriends, AddPlatformFriendsRequest{{"ann", "bob", "bob", "", "nobody"}});
  EXPECT_THAT(added.PlayerProfiles, ElementsAre(_bob.Session.PlayerProfile));
  EXPECT_TRUE(_bob.Has(Ops::AddedAsPlatformFriend));

  EXPECT_EQ(_bob.Ask(Ops::DebugDeleteAccount).Result, Success);
  _bob.Send(Ops::KeepAlive, BasicRequest{});
  EXPECT_TRUE(_ann.Has(Ops::RemovedFromFriends));
  EXPECT_TRUE(Stored(_ann).Friends.empty());
  // The device is known, but its account is gone. The next id is 1002: reusing 1001 could tie the
  // new player to whatever still refers to the old one.
  EXPECT_EQ(LogInAgain(_bob).PlayerProfile.UserId, 1002);
}

// The picture of the social network shows while the link holds.
TEST_F(SocialTest, KeepingTheCurrentAccountMovesTheLinkAndRewardsOnce) {
  const auto crystals = [this] { return Stored(_bob).Info.Resource.Currency.Hard; };
  const std::uint32_t before = crystals();
  EXPECT_EQ(Link(_ann, "shared"), Success);
  EXPECT_TRUE(Stored(_ann).Profile.UseProfilePic);
  // Converting never takes a link away from another account; that needs the explicit choice of the
  // next request.
  EXPECT_EQ(Link(_bob, "shared"), UserExists);
  EXPECT_EQ(Link(_bob, "shared", Ops::UseCurrentAccount), Success);
  EXPECT_TRUE(_ann.Take<BoolEvent>(Ops::ForceToReLoginEvent).Value);
  // An account without its link is a guest again, and ann must log in anew to see it.
  EXPECT_EQ(Stored(_ann).Info.AccountType, AccountType::Guest);
  EXPECT_FALSE(Stored(_ann).Profile.UseProfilePic);
  EXPECT_TRUE(Stored(_bob).Profile.UseProfilePic);

  _bob.Send(Ops::LogoutFromPlatform, ByteRequest{});
  EXPECT_FALSE(Stored(_bob).Profile.UseProfilePic);
  EXPECT_EQ(Link(_bob, "other"), Success);
  // Bob has linked twice, to "shared" and to "other", but the crystals rose by one reward:
  // unlinking does not make it due again.
  EXPECT_EQ(crystals(), before + Config().FacebookLoginReward.Hard);
}

TEST_F(SocialTest, UsingTheExistingAccountMovesOnlyTheSendersDevice) {
  Link(_ann, "shared");
  // The sign-in is in place, so the refusals below can only come from the device or the token.
  SignIn(_bob, "shared");
  const auto use = [this](const std::string& device, const std::string& token) {
    const UseExistingAccountRequest request{AccountType::Facebook, "shared", "", device, token};
    return _bob.Ask(Ops::UseExistingAccount, request).Result;
  };
  // The device and the token must both be the sender's own. One of them is wrong in each of the
  // first two calls, so neither check can stand in for the other.
  EXPECT_EQ(use("somebody", _bob.Login.Token), Fail);
  EXPECT_EQ(use("bob", _ann.Login.Token), Fail);
  EXPECT_EQ(use("bob", _bob.Login.Token), Success);

  _bob.LogInAt(Backend().MasterAddress());
  // Bob's device now leads to ann's account, which her own connection still holds. A different
  // device has to wait until she leaves, whereas the same device would replace its old connection.
  EXPECT_EQ(_bob.Authenticate(), AccountAlreadyInMemory);
  _ann.Disconnect();
  EXPECT_EQ(_bob.Authenticate(), Success);
  EXPECT_EQ(_bob.Id(), _ann.Id());
}

// Anybody can read a player's social id from the profile. Without having signed in as that user,
// it neither takes the account over, nor moves or clears its link, nor links another account.
TEST_F(SocialTest, ALinkNeedsTheSocialSignInOfTheSendersDevice) {
  ASSERT_EQ(Link(_ann, "ann-social"), Success);
  const auto profile =
      _bob.Ask<DetailedPlayerProfile>(Ops::GetDetailedPlayerProfile, LongRequest{_ann.Id()});
  ASSERT_TRUE(profile.Response);
  const std::string stolen = profile.Response->PlayerProfile.PlatformUserId;
  ASSERT_EQ(stolen, "ann-social");

  // The device and the token are bob's own and correct, which leaves the missing sign-in as the
  // reason for the refusal.
  const UseExistingAccountRequest takeOver{AccountType::Facebook, stolen, "", _bob.DeviceId,
                                           _bob.Login.Token};
  EXPECT_EQ(_bob.Ask(Ops::UseExistingAccount, takeOver).Result, Fail);
  EXPECT_EQ(
      _bob.Ask(Ops::UseCurrentAccount, UseCurrentAccountRequest{AccountType::Facebook, stolen})
          .Result,
      Fail);
  EXPECT_EQ(_bob.Ask(Ops::ConvertAccountWithPlatform,
                     BaseConvertAccountRequest{AccountType::Facebook, stolen})
                .Result,
            Fail);
  // The id is no more use under another service, for which there is no sign-in either.
  EXPECT_EQ(_bob.Ask(Ops::ConvertAccountWithGameService,
                     BaseConvertAccountRequest{AccountType::GameService, stolen})
                .Result,
            Fail);
  EXPECT_EQ(Stored(_ann).Profile.PlatformUserId, "ann-social");
  EXPECT_TRUE(Stored(_bob).Profile.PlatformUserId.empty());

  // The device logs in to the next run as its own account still.
  const UserId bob = _bob.Id();
  // The login looks the account up by device anew, so it would show a move that the open session
  // hides.
  LogInAgain(_bob);
  EXPECT_EQ(_bob.Id(), bob);

  // Signed in as the user on the device, the same requests go through.
  SignIn(_bob, stolen);
  // UserExists in place of Fail: the request now passes the sign-in check and is stopped only
  // because ann holds the link.
  EXPECT_EQ(_bob.Ask(Ops::ConvertAccountWithPlatform,
                     BaseConvertAccountRequest{AccountType::Facebook, stolen})
                .Result,
            UserExists);
}

TEST_F(SocialTest, EachLeaderboardIsRankedHoldsThePlayerAndKeepsItsOwnScore) {
  EXPECT_FALSE(Board(_ann, LeaderboardId::Novice).ShouldUpdateUserInfo);
  Change(_ann, [](Account& account) {
    account.Profile.Level = 30;
    account.Profile.PvPScore = 100;
  });

  std::set<std::string> names;
  for (const LeaderboardId id : Config().Leaderboards.Keys()) {
    const std::vector<PlayerProfile> rows = Board(_ann, id).PlayerProfiles;
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &PlayerProfile::PvPScore));
    EXPECT_EQ(rows.back().PvPRank, 31);
    // Read after the board was asked for, because that request updates the rank and the score in
    // the stored profile.
    const PlayerProfile own = Stored(_ann).Profile;
    // Ranks start at 1 and rows at 0. A rank of 0 would make at() throw instead of comparing a
    // wrong row.
    EXPECT_EQ(rows.at(own.PvPRank - 1), own);
    EXPECT_EQ(own.PvPScore, id == LeaderboardId::Amateur ? 100 : 0);
    for (const PlayerProfile& row : rows) names.insert(row.UserName);
  }
  // The set counts ann once, however many boards show her, which leaves 150 other names; a rival
  // seen on two boards would lower the number.
  EXPECT_EQ(names.size(), 151);
  Board(_ann, LeaderboardId::Amateur);
  // The score that the other boards showed as 0 is back, so it was set aside and not lost.
  EXPECT_EQ(Stored(_ann).Profile.PvPScore, 100);
}

TEST_F(SocialTest, AResetPaysTheBestAndClearsTheScoresEvenIfItFellBetweenTwoRuns) {
  const auto leadWith = [this](TestPeer& peer, int score) {
    Change(peer, [=](Account& account) { account.Profile.PvPScore = score; });
  };
  const Leaderboard board = Config().Leaderboards.At(LeaderboardId::Amateur);
  leadWith(_ann, 5000);
  // Bob has a score too, but not the best: he gets the new timer and no reward.
  leadWith(_bob, 1);
  Skip(24h);
  const auto [key, prize] =
      _ann.Take<UnclaimedRewardGivenEvent>(Ops::UnclaimedRewardGiven).UnclaimedRewardContainer;
  EXPECT_EQ(key, (UnclaimedRewardKey{RewardSource::Leaderboard, 10, 1}));
  EXPECT_EQ(prize.Resource.Currency, CalculatePrize(board, 1));
  EXPECT_FALSE(_bob.Has(Ops::UnclaimedRewardGiven));
  EXPECT_GT(_bob.Take<LeaderboardTimerUpdatedEvent>(Ops::LeaderboardTimerUpdated).Date,
            engine::Clock::UtcNow());
  EXPECT_EQ(Stored(_ann).Profile.PvPScore, 0);

  leadWith(_bob, 5000);
  // The time passes while nothing runs, so the reset can only be made up for at the next start.
  // Skipping first would test the same path as above.
  StopBackend();
  Skip(24h * 3);
  StartBackend();
  // Three days went by, yet there is one prize, equal to ann's for the same place.
  EXPECT_THAT(LogInAgain(_bob).AccountInfo.UnclaimedRewards.Values(), ElementsAre(prize));
  // Ann's unclaimed prize has outlasted the restart, and her cleared score has earned no second
  // one.
  EXPECT_THAT(LogInAgain(_ann).AccountInfo.UnclaimedRewards.Values(), ElementsAre(prize));
}

}  // namespace
}  // namespace zubo::backend
