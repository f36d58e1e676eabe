/*
 * Runs the client against two scripted servers on one loop: the master's login answer carries the
 * configuration and the game server's address, and the game server's authentication answer carries
 * the account. Both answers are built when the request arrives, so changes to the fields they read
 * count until `LogIn`.
 */
#include "support/scripted_client_test.h"

#include "engine/net/network.h"
#include "models/config/server_config.h"
#include "server_client/master_client.h"

namespace zubo {

ScriptedClientTest::ScriptedClientTest() {
  // Loaded once for the whole program; each test changes copies of its parts.
  static const ServerConfig shipped = LoadServerConfig();
  _config = shipped.Game;
  _account.PlayerProfile = ProfileOf(PlayerId);
  _account.AccountInfo.Resource = shipped.NewAccount.Resource;
  _account.AccountInfo.ExperienceRequirement = shipped.NewAccount.ExperienceRequirement;
  _account.AccountInfo.CampaignProgresses.Add(1, {.LevelId = 1});

  // The address is copied here, so a login still names the first game server after `_server` has
  // been reset.
  _master.Answer(ClientMasterOps::Login, [this, gameServer = _server->Address()] {
    const LoginResponse login{fmt::format("token{}", _master.ConnectionCount()), gameServer,
                              Encode(_config)};
    return Encode(OperationResponse<LoginResponse>{_loginResult, login});
  });
  AnswerAuthentication(*_server);
  Network::Attach(_loop);
  Client::Create();
}

ScriptedClientTest::~ScriptedClientTest() { ResetEngine(); }

PlayerProfile ScriptedClientTest::ProfileOf(int64_t userId) {
  return {.UserId = userId, .UserName = fmt::format("Player{}", userId), .Level = 1};
}

void ScriptedClientTest::AnswerAuthentication(ScriptedServer& server) {
  server.Answer(ClientGameOps::Authentication, [this] {
    OperationResponse<AuthenticationResponse> reply{_authenticationResult, _account};
    // Only the reply gets the present time; a `ServerTime` that the test has set is sent as it is.
    if (_account.ServerTime == DateTime::MinValue()) reply.Response->ServerTime = Clock::UtcNow();
    return Encode(reply);
  });
}

void ScriptedClientTest::LogIn() {
  Client::Master()->ConnectToServer(_master.Address());
  if (!RunUntil(Client::HasAccount)) throw std::runtime_error("The client did not log in");
  // Drops the login traffic, so that a test's first take holds only what came after.
  _master.TakeTypes();
  _server->TakeTypes();
}

void ScriptedClientTest::PushBytes(int16_t type, const ScriptedServer::Bytes& body) {
  _server->Send(type, body);
  RunFrames();
}

std::vector<int> ScriptedClientTest::TakeSent() {
  RunFrames();
  std::vector<int> types = _server->TakeTypes();
  std::erase(types, ClientGameOps::KeepAlive);
  return types;
}

}  // namespace zubo
