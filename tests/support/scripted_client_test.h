// The base of tests that run the real client against scripted servers.
#pragma once

#include <optional>

#include "engine/net/server_loop.h"
#include "models/messages/message_types.h"
#include "models/messages/operation_response.h"
#include "models/messages/session_messages.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "support/engine_test.h"
#include "support/scripted_server.h"

namespace zubo {

// The servers answer the login and the authentication, and nothing else by themselves.
class ScriptedClientTest : public engine::EngineTest {
 protected:
  static constexpr int64_t PlayerId = 1000;

  ScriptedClientTest();
  ~ScriptedClientTest() override;

  static GameClient& Game() { return *Client::Game(); }
  static PlayerProfile ProfileOf(int64_t userId);

  // Ends with `_config` and `_account` cached, and with nothing left to take from the servers.
  void LogIn();
  void AnswerAuthentication(ScriptedServer& server);

  // These send from the game server, and return once the client has handled the message.
  void PushBytes(int16_t type, const ScriptedServer::Bytes& body);
  template <WireRecord T>
  void Push(int16_t type, const T& record) {
    PushBytes(type, Encode(record));
  }
  template <WireRecord T>
  void Reply(int16_t type, OpResult result, const T& body) {
    Push(type, OperationResponse<T>{result, body});
  }
  // The types that the client has sent to the game server since the last call, but the keep-alive.
  std::vector<int> TakeSent();

  // The game's own configuration, and an account at its start. Change them before `LogIn`.
  GameConfig _config;
  AuthenticationResponse _account;
  OpResult _loginResult = OpResult::Success;
  OpResult _authenticationResult = OpResult::Success;

  engine::ServerLoop _loop;
  ScriptedServer _master{_loop};
  // Reset it to take the game server away.
  std::optional<ScriptedServer> _server{_loop};
};

}  // namespace zubo
