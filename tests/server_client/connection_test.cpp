/*
 * Takes the client through the life of a connection against a scripted master and game server:
 * login, hand-over, authentication, loss, retry and forced end. A test disturbs one thing, such as
 * the socket, the reachability or a reply, lets the frames run, and compares the traced events or
 * the message types that the server received. Taking the events or the types also empties them, so
 * a take whose result is unused marks where the next check starts. The master's ConnectionCount()
 * tells whether a retry went through it or straight to the game server.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "engine/storage/protected_storage.h"
#include "models/messages/basic_messages.h"
#include "server_client/disconnect_handler.h"
#include "server_client/master_client.h"
#include "support/event_trace.h"
#include "support/scripted_client_test.h"

namespace zubo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
namespace Ops = ClientGameOps;

class ConnectionTest : public ScriptedClientTest {
 protected:
  // Does not log in, because several tests check the events of the login; a test that has no use
  // for them calls LogInQuietly().
  ConnectionTest() {
    _trace.Watch("LoggedIn", MasterClient::LoggedIn);
    _trace.Watch("Authenticated", GameClient::Authenticated);
    _trace.Watch("Network", DisconnectHandler::NetworkStatusChanged);
    Device::Overrides().Reachability = NetworkReachability::ViaLocalNetwork;
  }
  // The flag is static and would otherwise stay on for the tests that run later in the same
  // process.
  ~ConnectionTest() override { QenLog::IsDebugModeOn = false; }

  void LogInQuietly() {
    LogIn();
    _trace.Take();
  }

  EventTrace _trace;
};

TEST_F(ConnectionTest, TheMasterHandsOverToTheGameServerAndNoSecretIsLogged) {
  QenLog::IsDebugModeOn = true;
  // The token starts in the plain preferences. It is still used for the first login, and must then
  // be gone from there, with its successor in ProtectedStorage.
  Preferences::SetString("token", "old-token");
  Preferences::SetFloat("ClientVersion", 1.5f);
  Client::Master()->ConnectToServer(_master.Address());
  RunSeconds(1);

  EXPECT_EQ(_trace.Take(), "LoggedIn(Success) Authenticated(true)");
  const auto login = _master.Take<LoginRequest>(ClientMasterOps::Login).at(0);
  EXPECT_EQ(login.DeviceId, Device::UniqueId());
  EXPECT_EQ(login.Token, "old-token");
  const auto request = _server->Take<AuthenticationRequest>(Ops::Authentication).at(0);
  EXPECT_EQ(request.Token, "token1");
  EXPECT_EQ(request.ClientVersion, 1.5);
  EXPECT_EQ(ProtectedStorage::Get("token"), "token1");
  EXPECT_FALSE(Preferences::HasKey("token"));
  EXPECT_FALSE(_master.HasClient());
  EXPECT_EQ(_server->ConnectionCount(), 1) << "the first poll of the network counted as a change";
  EXPECT_EQ(Encode(Client::GameConfig), Encode(_config));

  Game().SetPushInformation("someone", "push-secret");
  Game().BuyInAppProduct("receipt-secret", InAppProductType::PileOfCrystals, 1, "EUR");
  // Shows first that the log was recorded at all, as an empty one would pass the checks below.
  // There "-token" matches old-token, and "-secret" matches both the push and the receipt secret.
  EXPECT_THAT(WholeLog(), HasSubstr("Logging in to master server"));
  for (const std::string& secret : {Device::UniqueId(), {"token1"}, {"-token"}, {"-secret"}}) {
    EXPECT_THAT(WholeLog(), Not(HasSubstr(secret)));
  }
}

TEST_F(ConnectionTest, ARefusedLoginWaitsUntilAGameServerIsAvailable) {
  _loginResult = OpResult::UnderMaintenance;
  Client::Master()->ConnectToServer(_master.Address());
  // Three seconds bring no second LoggedIn, so a refusal is not retried on a timer.
  RunSeconds(3);
  // Marked as a success but reported as Fail, so neither its token nor a configuration may be
  // kept.
  _master.Send(ClientMasterOps::Login, Encode(OperationResponse<LoginResponse>{
                                           OpResult::Success, LoginResponse{"token", {}, {1, 2}}}));
  RunFrames();
  EXPECT_EQ(_trace.Take(), "LoggedIn(UnderMaintenance) LoggedIn(Fail)");
  EXPECT_EQ(Client::Token(), "");
  EXPECT_FALSE(Client::HasGameConfig());

  _loginResult = OpResult::Success;
  _master.Send(ClientMasterOps::GameServerAvailable, {});
  RunSeconds(1.5);
  EXPECT_EQ(_trace.Take(), "LoggedIn(Success) Authenticated(true)");
}

TEST_F(ConnectionTest, TheServersClockIsKeptAsAnOffset) {
  LogIn();
  Client::SetServerTime(Clock::UtcNow() - 30s);
  _clock.Advance(5s);
  // Both clocks moved on by 5 s, so the server stays 30 s behind.
  EXPECT_EQ(Client::ServerTimeNow(), Clock::UtcNow() - 30s);
  // Ticks divided by 10'000 are milliseconds, in which 30 s are 30'000.
  EXPECT_EQ(Client::GetSyncedTimestamp(), Clock::UtcNow().Ticks() / 10'000 + 30'000);
}

TEST_F(ConnectionTest, RequestsMadeOfflineAreSentInOrderAfterTheNextAuthentication) {
  LogIn();
  _server->DropClient();
  // The client must have noticed the loss, or the requests below would go to the old connection
  // instead of the queue.
  ASSERT_TRUE(RunUntil([] { return Game().IsReconnecting(); }));
  Game().ChangeUserName("Swinger");
  Game().LogoutFromGameService();
  // Not Safe, so it is lost while offline and missing from the list below.
  Game().Send(Ops::GetFriends, BasicRequest{}, {.Safe = false});
  Game().BuyInAppProduct("receipt", InAppProductType::PileOfCrystals, 1, "EUR");
  Game().FinishCampaignLevel(1, 20, 3, 0);
  bool wasStillQueued = false;
  // Runs inside the event and finds the queue still filled: the resend is not finished when the
  // handlers of Authenticated are called.
  GameClient::Authenticated.Subscribe(Forever,
                                      [&] { wasStillQueued = Game().HasUndeliveredMessages(); });

  RunSeconds(1.5);
  EXPECT_TRUE(wasStillQueued);
  EXPECT_THAT(TakeSent(),
              ElementsAre(Ops::Authentication, Ops::UserNameChange, Ops::LogoutFromGameService,
                          Ops::BuyInAppProduct, Ops::CampaignLevelFinish));
  EXPECT_FALSE(Game().HasUndeliveredMessages());
}

TEST_F(ConnectionTest, AFailedResendKeepsEachMessageOnce) {
  LogIn();
  Game().DisconnectFromServer(false);
  Game().ClearLobbyId();
  Game().ConnectToServer();
  Game().SetMainHand(true);
  // No frame has run since ConnectToServer(), so nothing can be sent yet. The two messages must
  // stay in the queue, once each and in order.
  Game().ResendUndeliveredMessages();
  RunSeconds(0.5);
  EXPECT_THAT(TakeSent(),
              ElementsAre(Ops::Authentication, Ops::UserChangeLobbyId, Ops::SetMainHand));
}

TEST_F(ConnectionTest, TheMainHandWaitsForATransport) {
  Game().SetMainHand(true);
  LogIn();
  // Set before the login, the hand is sent neither at once nor with the authentication, but
  // between 4 and 5 s later.
  RunSeconds(4);
  EXPECT_THAT(TakeSent(), IsEmpty());
  RunSeconds(1);
  EXPECT_THAT(TakeSent(), ElementsAre(Ops::SetMainHand));
}

TEST_F(ConnectionTest, ReconnectsAlternateBetweenTheGameServerAndTheMaster) {
  LogIn();
  QenLog::IsDebugModeOn = true;
  const int16_t gamePort = _server->Address().Port;
  // With the game server gone and its port remembered, only the master still answers.
  _server.reset();
  // The login is the first connection; retries 1 and 3 make the other two.
  ASSERT_TRUE(RunUntil([&] { return _master.ConnectionCount() == 3; }));

  std::string attempts;
  for (const std::string& line : TakeLog(LogChannel::Plain)) {
    // The last digit is enough for counts below 10. Counts 0 and 2 try the game server; 1 and 3
    // ask the master, which logs the client in and sends it on to the game server, hence "1 master
    // game".
    if (line.find("Retry Count") != std::string::npos) attempts += line.back();
    if (line.ends_with(fmt::format(":{}", gamePort))) attempts += " game ";
    if (line.ends_with(fmt::format(":{}", _master.Address().Port))) attempts += " master";
  }
  EXPECT_THAT(attempts, testing::StartsWith("0 game 1 master game 2 game 3 master"));

  // The server returns on the same port, so the address that the client knows is valid again.
  AnswerAuthentication(_server.emplace(_loop, gamePort));
  _trace.Take();
  ASSERT_TRUE(RunUntil([] { return !Game().HasConnectionError(); }));
  const int logins = _master.ConnectionCount();
  RunFrames(3);
  EXPECT_THAT(_trace.Take(), testing::EndsWith("Authenticated(true)"));
  _server->DropClient();
  RunSeconds(2);
  EXPECT_EQ(_trace.Take(), "Authenticated(true)");
  EXPECT_EQ(_master.ConnectionCount(), logins) << "a connection starts the count anew";
}

TEST_F(ConnectionTest, WithoutInternetOnlyTheGameServerIsRetried) {
  LogInQuietly();
  Device::Overrides().Reachability = NetworkReachability::NotReachable;
  RunSeconds(5);
  EXPECT_FALSE(_server->HasClient());
  Device::Overrides().Reachability = NetworkReachability::ViaCarrier;
  RunSeconds(2);
  EXPECT_EQ(_trace.Take(), "Network(NotReachable) Network(ViaCarrier) Authenticated(true)");
  // The one connection is that of the login: neither the 5 s offline nor the return went through
  // the master.
  EXPECT_EQ(_master.ConnectionCount(), 1);
}

TEST_F(ConnectionTest, OnlyARefusedAuthenticationClearsTheSettingsAndTheQueue) {
  LogInQuietly();
  Preferences::SetInt("Volume", 3);
  // Neither this result nor the reply cut short below refuses the token, so the settings stay and
  // the client recovers without the master.
  Push(Ops::Authentication, OperationResponse<BasicResponse>{OpResult::AccountAlreadyInMemory});
  RunSeconds(1.5);
  PushBytes(Ops::Authentication, {0, 0, 1});
  RunSeconds(1.5);
  EXPECT_EQ(_trace.Take(), "Authenticated(true) Authenticated(false) Authenticated(true)");
  EXPECT_TRUE(Preferences::HasKey("Volume"));
  EXPECT_EQ(_master.ConnectionCount(), 1);

  // A failure of the server's own says nothing of the token: the account stays, and the retry
  // waits for the reconnection's pause.
  for (const OpResult failure : {OpResult::DatabaseError, OpResult::Fail}) {
    _server->TakeTypes();
    Push(Ops::Authentication, OperationResponse<BasicResponse>{failure});
    EXPECT_TRUE(Preferences::HasKey("Volume"));
    EXPECT_TRUE(ProtectedStorage::Get("token"));
    RunFrames(3);
    EXPECT_THAT(TakeSent(), testing::IsEmpty()) << fmt::format("{}", failure);
    RunSeconds(1.5);
    EXPECT_EQ(_trace.Take(), "Authenticated(false) Authenticated(true)")
        << fmt::format("{}", failure);
  }
  EXPECT_EQ(_master.ConnectionCount(), 1);

  _server->TakeTypes();
  // Must vanish with the account: the last check finds an Authentication and no GetFriends.
  Game().CacheUndeliveredMessage({Ops::GetFriends, {0}});
  // This result does refuse the account. The settings and the stored token go, and the way back
  // leads through the master, with a LoggedIn before the authentication.
  Push(Ops::Authentication, OperationResponse<BasicResponse>{OpResult::NoUserFound});
  EXPECT_FALSE(Preferences::HasKey("Volume"));
  EXPECT_FALSE(ProtectedStorage::Get("token"));
  RunSeconds(0.5);
  EXPECT_EQ(_trace.Take(), "Authenticated(false) LoggedIn(Success) Authenticated(true)");
  EXPECT_EQ(_master.Take<LoginRequest>(ClientMasterOps::Login).at(0).Token, "token1");
  EXPECT_THAT(TakeSent(), ElementsAre(Ops::Authentication));
}

TEST_F(ConnectionTest, TheServerCanEndTheSessionInFourWays) {
  LogInQuietly();
  _trace.Watch("Restart", GameClient::ForcedToReLoginAndRestart);
  _trace.Watch("Status", Game().ConnectionStatusChanged);
  // With true the client only raises Restart and stays connected. With false it disconnects and
  // logs in anew by itself.
  Push(Ops::ForceToReLoginEvent, BoolEvent{true});
  EXPECT_EQ(_trace.Take(), "Restart()");

  Push(Ops::ForceToReLoginEvent, BoolEvent{false});
  RunSeconds(0.5);
  EXPECT_EQ(_trace.Take(),
            "Status(Disconnecting) Status(Disconnected) LoggedIn(Success) Status(Connected) "
            "Authenticated(true)");

  PushBytes(Ops::KickedEvent, {});
  EXPECT_TRUE(Device::IsQuitRequested());

  PushBytes(Ops::ForceDisconnect, {});
  // Unlike a dropped socket, this end is final: no retry follows within the 3 s.
  RunSeconds(3);
  EXPECT_EQ(_trace.Take(), "Status(Disconnecting) Status(Disconnected)");
}

TEST_F(ConnectionTest, ANewAttemptReplacesOneThatIsUnderWay) {
  LogIn();
  ScriptedServer other(_loop);
  AnswerAuthentication(other);
  // Refused because the connection is already up.
  EXPECT_FALSE(Game().ConnectToServer());
  Game().DisconnectFromServer(false);
  Game().ConnectToServer();
  // Given an address while the attempt above is pending, the call replaces that attempt; otherwise
  // the client could end up on the old server.
  Game().ConnectToServer(ConnectionInfo{.Addressv6 = "127.0.0.1", .Port = other.Address().Port});
  RunSeconds(6);
  EXPECT_FALSE(_server->HasClient());
  EXPECT_TRUE(other.HasClient());
}

TEST_F(ConnectionTest, OneKeepAliveRunsFromEachAuthenticationUntilTheDisconnect) {
  LogIn();
  RunSeconds(1);
  // A second authentication on the same connection must not add a second keep-alive, as two of
  // them would send more than the two messages expected below.
  Reply(Ops::Authentication, OpResult::Success, _account);
  // The keep-alive has to go on while game time stands still.
  Time::SetScale(0);
  RunSeconds(4.5);
  EXPECT_THAT(_server->TakeTypes(), ElementsAre(Ops::KeepAlive, Ops::KeepAlive));

  Game().DisconnectFromServer(false);
  QenLog::IsDebugModeOn = true;
  // A keep-alive that outlived the disconnect would show up here as a warning.
  RunSeconds(4.5);
  EXPECT_THAT(TakeLog(LogChannel::Warning), IsEmpty());
}

TEST_F(ConnectionTest, ABrokenSocketReconnectsOnlyOneClient) {
  LogInQuietly();
  // The test drops nothing: the logged error alone makes the client reconnect. The single
  // Authenticated shows that it did so once.
  Log::Error("Host 0: wrong io operation and will be deleted");
  RunSeconds(1.5);
  EXPECT_EQ(_trace.Take(), "Authenticated(true)");
}

}  // namespace
}  // namespace zubo
