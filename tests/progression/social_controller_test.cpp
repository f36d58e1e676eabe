/*
 * Checks how the controller keeps its own ordered lists of friends and friend requests in step
 * with the game client's events. The tests fill the cached social data or raise an event, then
 * compare the lists by user id and in order. Notices are read with TakeNotice, and the fixture
 * counts RequestsUpdated, which should fire only when the requests may have changed. The list
 * helpers are static and are tested without a scene.
 */
#include "progression/social_controller.h"

#include "engine/text/localization.h"
#include "models/messages/friend_messages.h"
#include "server_client/game_client.h"
#include "server_client/utilities/time_utility.h"
#include "support/cached_account.h"
#include "support/main_scene_test.h"

namespace zubo {
namespace {

// The name comes from the id, so a notice about player 6001 can be recognised by "p6001".
PlayerProfile Player(int64_t userId, bool isOnline, DateTime lastSeenAt) {
  return {.UserId = userId,
          .UserName = fmt::format("p{}", userId),
          .IsOnline = isOnline,
          .LastSeenAt = lastSeenAt};
}

// Keeps the order of the list, so a comparison checks the sorting as well as who is in it.
std::vector<int64_t> IdsOf(const std::vector<PlayerProfile>& list) {
  std::vector<int64_t> ids;
  for (const PlayerProfile& profile : list) ids.push_back(profile.UserId);
  return ids;
}

TEST(SocialControllerOrderTest, OnlineFriendsComeFirstThenTheLatestSeenAndEqualsKeepTheirTurn) {
  const DateTime now = DateTime::FromDate(2026, 3, 1) + TimeSpan::FromHours(12);
  std::vector<PlayerProfile> list;
  for (const PlayerProfile& profile : {
           Player(1, false, now - TimeSpan::FromHours(2)),
           Player(2, true, now - TimeSpan::FromHours(1)),
           // Seen a second ago, yet after every online friend.
           Player(3, false, now - TimeSpan::FromSeconds(1)),
           Player(4, true, now),
           // The same second as 4, and so after it.
           Player(5, true, now + TimeSpan::FromMilliseconds(300)),
       }) {
    SocialController::InsertToTheListOrdered(list, profile);
  }
  // Step by step: 1; then 2 goes ahead as online; 3 is offline but seen later than 1, giving 2, 3,
  // 1; 4 is the latest online and leads; 5 is only 300 ms later, which counts as equal, so it goes
  // behind 4.
  EXPECT_EQ(IdsOf(list), (std::vector<int64_t>{4, 5, 2, 3, 1}));

  EXPECT_TRUE(SocialController::RemoveFromListByUserId(list, 2));
  // The id is gone by now: a second removal reports false and leaves the list alone.
  EXPECT_FALSE(SocialController::RemoveFromListByUserId(list, 2));
  EXPECT_EQ(IdsOf(list), (std::vector<int64_t>{4, 5, 3, 1}));
}

// Uses the launched scene's own controller and counts its updates, so a test can tell an event
// that changed the requests from one that did not.
class SocialControllerTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Launch();
    RunSeconds(5);
    // Subscribed only after the launch has run for five seconds, so _updateCount starts at 0 for
    // the test's own events.
    Social().RequestsUpdated.Subscribe(&_updates, [this] { ++_updateCount; });
  }

  static SocialController& Social() { return *Scene().SocialController; }

  static PlayerProfile Online(int64_t userId) {
    return Player(userId, true, TimeUtility::UtcNow());
  }

  Trackable _updates;
  int _updateCount = 0;
};

TEST_F(SocialControllerTest, TheRequestsWaitingAtTheStartAreCountedInOneNotification) {
  for (const int64_t id : {5001, 5002, 5003}) {
    CachedSocial().AddReceivedInvitation(Online(id));
  }
  CachedSocial().AddFriend(Online(5004));
  Object& host = Scene().Host().AddChild("Again");
  // The scene's controller has already read its lists, so a second one is added now that the
  // cached data is filled. Adding it is enough to build its lists and give one notice for all
  // three requests.
  const SocialController& again = host.Add<SocialController>();
  EXPECT_EQ(TakeNotice(), "Friend requests / Friend requests waiting for your answer: 3");
  EXPECT_EQ(IdsOf(again.UserFriendRequestsList), (std::vector<int64_t>{5001, 5002, 5003}));
  EXPECT_EQ(IdsOf(again.UserFriendList), (std::vector<int64_t>{5004}));
  // The copies are the controller's own.
  EXPECT_EQ(Client::SocialInfo.Friends.size(), 1);
}

TEST_F(SocialControllerTest, EachAnswerToAFriendRequestIsToldAsItsResultHasIt) {
  struct Case {
    OpResult Result;
    std::string Notice;
  };
  for (const auto& [result, notice] : {
           Case{OpResult::Success, "Friend request / Your friend request to kiki is on its way."},
           Case{OpResult::FriendAlreadyExists, "Friend request / kiki is your friend already."},
           Case{OpResult::FriendAlreadyInvited,
                "Friend request / kiki has asked you already: answer under REQUESTS."},
           Case{OpResult::FriendAlreadyInInvitationList,
                "Friend request / You have asked kiki already. Now the answer is theirs."},
           // A name that nobody has comes back without a profile, and so without a name.
           Case{OpResult::NoUserFound,
                "Friend request failed / No player goes by that name. Check how it is spelt."},
           Case{OpResult::Fail, "Friend request failed / The friend request could not be sent."},
       }) {
    GameClient::FriendInviteSent.Raise(result, "kiki");
    EXPECT_EQ(TakeNotice(), notice) << NameOf(result);
  }
  // Requests that the player sends are not among those received, so none of these answers may
  // announce an update.
  EXPECT_EQ(_updateCount, 0);
}

TEST_F(SocialControllerTest, FriendEventsKeepBothListsAndTellTheScreensOfNewRequests) {
  GameClient::InvitedAsFriend.Raise(InvitedAsFriendEvent{Online(6001)});
  EXPECT_EQ(TakeNotice(), "New friend request / p6001 wants to be your friend.");
  EXPECT_EQ(IdsOf(Social().UserFriendRequestsList), (std::vector<int64_t>{6001}));
  EXPECT_EQ(_updateCount, 1);

  // The player's own answer, accepted, moves the inviter over.
  GameClient::FriendInvitationRespond.Raise(Online(6001), {Online(6001), true});
  EXPECT_TRUE(Social().UserFriendRequestsList.empty());
  EXPECT_EQ(IdsOf(Social().UserFriendList), (std::vector<int64_t>{6001}));
  // One update for the request that came and one for the request that was answered.
  EXPECT_EQ(_updateCount, 2);

  // Platform friends who asked nothing change no request.
  GameClient::PlatformFriendsAdded.Raise({});
  GameClient::PlatformFriendsAdded.Raise({Online(6002)});
  EXPECT_EQ(_updateCount, 2);
  EXPECT_EQ(Social().UserFriendList.size(), 2);

  GameClient::FriendInvitationRespondedByInvitedUser.Raise({Online(6003), false});
  EXPECT_EQ(TakeNotice(), "Friend request declined / p6003 declined your friend request.");
  // A refusal by the other player gives a notice but adds no friend, so the two friends from
  // before remain.
  EXPECT_EQ(Social().UserFriendList.size(), 2);

  // A changed profile replaces the old one, and its party invitation is over.
  Social().PartyInvitationSentList = {6001, 6002};
  PlayerProfile offline = Online(6001);
  offline.IsOnline = false;
  GameClient::FriendProfileUpdated.Raise(offline);
  // 6001 is offline now, so it is put in again behind 6002, who is online. Changing the entry
  // where it stood would have left the order wrong.
  EXPECT_EQ(IdsOf(Social().UserFriendList), (std::vector<int64_t>{6002, 6001}));
  EXPECT_EQ(Social().PartyInvitationSentList, (std::vector<int64_t>{6002}));

  GameClient::RemovedFromFriends.Raise({6002});
  // An event without an answer must be ignored: 6001 stays in the list.
  GameClient::FriendRemoved.Raise(nullptr);
  EXPECT_EQ(IdsOf(Social().UserFriendList), (std::vector<int64_t>{6001}));
}

TEST_F(SocialControllerTest, PartyInvitationsAreForgottenWhenAnsweredOrCancelled) {
  // Asked twice before the first answer: one answer frees the friend for good.
  Social().InviteToParty(7001);
  Social().InviteToParty(7002);
  Social().InviteToParty(7001);
  Social().InviteToParty(7003);
  EXPECT_EQ(Social().PartyInvitationSentList, (std::vector<int64_t>{7001, 7002, 7001, 7003}));
  GameClient::PartyInvitationRespondedByInvitedUser.Raise(Online(7001), false);
  GameClient::PartyInviteCancelSent.Raise(OpResult::Fail, 7002);
  GameClient::PartyInviteCancelSent.Raise(OpResult::Success, 7003);
  // One answer removes both entries for 7001, even though it was a refusal. The cancellation that
  // failed leaves 7002 in place, and the one that succeeded removes 7003.
  EXPECT_EQ(Social().PartyInvitationSentList, (std::vector<int64_t>{7002}));
}

TEST_F(SocialControllerTest, AfterALostLinkTheNextGoodLoginRebuildsTheListsOnce) {
  Social().PartyInvitationSentList = {8001};
  Client::Game()->ConnectionStatusChanged.Raise(ConnectionStatus::Disconnected);
  // A failed login must neither rebuild the lists nor use up the rebuild that the lost link has
  // made due.
  GameClient::Authenticated.Raise(false);
  EXPECT_EQ(_updateCount, 0);
  // These go straight into the cached data without an event, so only a rebuild can bring them into
  // the controller's lists.
  CachedSocial().AddFriend(Online(8002));
  CachedSocial().AddReceivedInvitation(Online(8003));
  GameClient::Authenticated.Raise(true);
  GameClient::Authenticated.Raise(true);
  // The first good login rebuilds the lists; the second follows no new loss and must do nothing.
  EXPECT_EQ(_updateCount, 1);
  EXPECT_EQ(IdsOf(Social().UserFriendList), (std::vector<int64_t>{8002}));
  EXPECT_EQ(IdsOf(Social().UserFriendRequestsList), (std::vector<int64_t>{8003}));
  // The invitations sent are kept by the controller alone, so the rebuild must leave them
  // untouched.
  EXPECT_EQ(Social().PartyInvitationSentList, (std::vector<int64_t>{8001}));
}

TEST_F(SocialControllerTest, TheLatestPlayersAreSortedInTheAccountItself) {
  const DateTime now = TimeUtility::UtcNow();
  CachedAccount().PlayersFromLatestMatches = {Player(1, true, now - TimeSpan::FromHours(1)),
                                              Player(2, false, now)};
  const std::vector<PlayerProfile>& sorted = SocialController::GetLatestPlayedByLastSeen();
  // The same address shows that the account's own list is sorted in place and returned by
  // reference, not copied.
  EXPECT_EQ(&sorted, &Client::AccountInfo.PlayersFromLatestMatches);
  // Only the time last seen counts here: player 2 is offline but was seen an hour later than
  // player 1, who is online. Among friends, the online one would come first.
  EXPECT_EQ(IdsOf(sorted), (std::vector<int64_t>{2, 1}));
  EXPECT_EQ(&SocialController::GetLatestPlayedByLastSeen(), &sorted);
}

}  // namespace
}  // namespace zubo
