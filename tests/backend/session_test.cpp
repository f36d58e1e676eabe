/*
 * Follows devices from the login at the master, which hands out a token and the address of the
 * game server, to the authentication there. NewPlayer() and LogInAgain() take both steps at once,
 * while NewPeer() leaves them to the test. An account can be found by its device id or by its
 * token, so the tests swap one and keep the other. The rest deals with sessions that end from
 * outside: by a second connection, maintenance or a restart.
 */
#include "backend/test_peer.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"

namespace zubo::backend {
namespace {

using testing::HasSubstr;
using testing::Not;
using SessionTest = PeerTest;

TEST_F(SessionTest, ANewDeviceGetsACompleteAccount) {
  const TestPeer& peer = NewPlayer();
  const PlayerProfile& profile = peer.Session.PlayerProfile;
  const AccountInfo& info = peer.Session.AccountInfo;

  EXPECT_EQ(profile.UserId, 1000);
  EXPECT_TRUE(profile.HasDummyName());
  EXPECT_EQ(profile.Level, 1);
  EXPECT_EQ(profile.CharacterCustomization.ActiveEquipments.size(), 6);
  EXPECT_TRUE(Config().Leaderboards.Contains(profile.CurrentLeaderboard));
  EXPECT_THAT(info.CampaignProgresses.Keys(), testing::ElementsAre(1));
  EXPECT_EQ(info.Resource.Energy, Config().MaximumEnergy);
  EXPECT_GT(info.ExperienceRequirement, 0);
  EXPECT_EQ(info.DailyQuest.Quests.size(), 3);
  EXPECT_FALSE(info.DailyQuest.IsExpired(peer.Session.ServerTime));
  // Progress exists for each configured achievement from the start, not only once it is first
  // advanced.
  EXPECT_EQ(info.AchievementProgressses.Keys(), Config().Achievements.Keys());
  EXPECT_TRUE(info.ActiveStoreOffers.Contains(StoreProductType::EnergyRefill));
  EXPECT_TRUE(info.ActiveInAppOffers.Contains(InAppProductType::PileOfCrystals));
  EXPECT_FALSE(info.ActiveInAppOffers.Contains(InAppProductType::StartersPack));
  const GameConfig sent = peer.Login.GameConfig().value();
  for (const auto& [id, leaderboard] : sent.Leaderboards) {
    // Measured against the server's time from the session, as the device's clock may differ.
    EXPECT_GT(leaderboard.ExpiresAt, peer.Session.ServerTime);
  }
}

TEST_F(SessionTest, TheDeviceFindsItsAccountAndOnlyItsNewestTokenCounts) {
  TestPeer& peer = NewPlayer("first-device");
  EXPECT_EQ(NewPlayer("second-device").Id(), 1001);
  // With a useless token only the device id can lead to the account; this login also replaces the
  // token.
  const std::string oldToken = std::exchange(peer.Login.Token, "stale");
  EXPECT_EQ(LogInAgain(peer).PlayerProfile.UserId, 1000);

  // Puts the first token back, which the login above has made invalid.
  const std::string newToken = std::exchange(peer.Login.Token, oldToken);
  EXPECT_EQ(peer.Authenticate(), OpResult::NoUserFound);
  EXPECT_EQ(NewPeer("").LogInAt(Backend().MasterAddress()), OpResult::Fail);

  const auto folder = Backend().GetOptions().DataDir;
  StopBackend();
  // The backend is stopped before its file is read. Joining file and log lets one search cover
  // both.
  const std::string kept = engine::ReadFile(folder / "accounts.db").value() + WholeLog();
  // Shows that the search finds text at all; without it, an empty or unreadable file would pass
  // the next check.
  EXPECT_THAT(kept, HasSubstr("guest1000"));
  EXPECT_THAT(kept, Not(testing::AnyOf(HasSubstr(newToken), HasSubstr("first-device"))));
}

// A device that lost the file with its id still holds its token, and so its account.
TEST_F(SessionTest, ADeviceWithANewIdAndItsOldTokenKeepsItsAccount) {
  TestPeer& peer = NewPlayer("lost-id");
  peer.Disconnect();
  peer.Wait();
  TestPeer& renamed = NewPeer("new-id");
  // The id is unknown and the token is good, the reverse of a login with a stale token.
  renamed.Login.Token = peer.Login.Token;
  ASSERT_EQ(renamed.LogInAt(Backend().MasterAddress()), OpResult::Success);
  ASSERT_EQ(renamed.Authenticate(), OpResult::Success);
  EXPECT_EQ(renamed.Id(), peer.Id());

  // The counterpart: an unknown token is no error for a new device, but leads to a fresh account.
  TestPeer& guesser = NewPeer("other-id");
  guesser.Login.Token = "not-a-token";
  ASSERT_EQ(guesser.LogInAt(Backend().MasterAddress()), OpResult::Success);
  ASSERT_EQ(guesser.Authenticate(), OpResult::Success);
  EXPECT_NE(guesser.Id(), peer.Id());
}

TEST_F(SessionTest, ADeviceThatComesBackReplacesItsOldConnection) {
  const TestPeer& old = NewPlayer();
  // The default device again, so this is a second connection to the same account.
  const TestPeer& back = NewPlayer();
  EXPECT_EQ(back.Id(), old.Id());
  EXPECT_FALSE(old.IsConnected());
  // Sessions are kept by user id, so closing the old connection must not remove the entry that now
  // belongs to the new one.
  EXPECT_TRUE(Backend().Realm().Sessions.contains(back.Id()));
}

TEST_F(SessionTest, MaintenanceSendsPlayersToTheMasterWhichCallsThemBackAfterwards) {
  TestPeer& peer = NewPlayer();
  Backend().Settings().IsUnderMaintenance = true;
  RunFrames(3);
  EXPECT_FALSE(peer.Take<BoolEvent>(Ops::ForceToReLoginEvent).Value);

  // Going straight to the game server with a valid token does not get around the maintenance: the
  // event comes in place of an answer.
  peer.Connect(peer.Login.ConnectionInfo);
  peer.Send(Ops::Authentication, AuthenticationRequest{peer.Login.Token});
  EXPECT_TRUE(peer.Has(Ops::ForceToReLoginEvent));
  EXPECT_FALSE(peer.Has(Ops::Authentication));

  EXPECT_EQ(peer.LogInAt(Backend().MasterAddress()), OpResult::UnderMaintenance);
  Backend().Settings().IsUnderMaintenance = false;
  RunFrames(3);
  // The peer has asked for nothing since its refused login; the master tells it over the
  // connection that is still open.
  EXPECT_TRUE(peer.Has(ClientMasterOps::GameServerAvailable));
}

TEST_F(SessionTest, ARequiredUpdateIsRewardedOnce) {
  TestPeer& peer = NewPlayer();
  Backend().Settings().LeastClientVersion = peer.ClientVersion = 2;
  LogInAgain(peer);
  // The second login still shows a single reward, so it is the update that is rewarded and not
  // each login.
  EXPECT_THAT(LogInAgain(peer).AccountInfo.UnclaimedRewards.Values(),
              testing::ElementsAre(Config().ForcedUpdateReward));
  // An account made after the requirement was raised has no update behind it.
  EXPECT_TRUE(NewPlayer("newcomer").Session.AccountInfo.UnclaimedRewards.empty());
}

TEST_F(SessionTest, TwoBackendsRunSideBySideEvenIfOneHasTakenTheOthersOldPorts) {
  const engine::TempFolder folder;
  // Gives the other backend, as its port from an earlier run, the one that the fixture's backend
  // is using now. The temporary Database is closed at the end of this statement, before
  // LocalBackend opens the file.
  Database(folder.Path() / "accounts.db").SetProperty("MasterPort", Backend().MasterAddress().Port);
  LocalBackend other({.DataDir = folder.Path(), .HasOwnThread = false});
  engine::Network::Attach(other.Loop());

  TestPeer& elsewhere = NewPeer("elsewhere");
  EXPECT_EQ(elsewhere.LogInAt(other.MasterAddress()), OpResult::Success);
  EXPECT_EQ(elsewhere.Authenticate(), OpResult::Success);
  // Each backend numbers its accounts from the same start, so equal ids here mean two separate
  // databases. The same id must not end the session at the other backend either.
  EXPECT_EQ(NewPlayer().Id(), elsewhere.Id());
  EXPECT_TRUE(elsewhere.IsConnected());
  // The loop belongs to other, which is destroyed at the end of the test, so it must be detached
  // before.
  engine::Network::Detach(other.Loop());
}

TEST_F(SessionTest, ARestartKeepsTheTokensAndThePorts) {
  TestPeer& peer = NewPlayer();
  const ConnectionInfo master = Backend().MasterAddress();
  StopBackend();
  StartBackend();
  EXPECT_TRUE(Backend().MasterAddress().Equals(master));
  // Authenticates without a new login, with the address and the token from before the restart.
  EXPECT_EQ(peer.Authenticate(), OpResult::Success);
}

}  // namespace
}  // namespace zubo::backend
