// Authenticates players, and runs each of their requests as a turn.
#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "backend/servers/turn.h"
#include "models/messages/operation_response.h"
#include "models/messages/session_messages.h"

namespace zubo::backend {

// A request in the hands of its operation.
struct Call {
  backend::Turn& Turn;
  UserId Sender = 0;

  Account& Player() const { return Turn.Get(Sender); }
  AccountLedger Ledger() const { return Turn.LedgerOf(Player()); }
  const GameConfig& Config() const { return Turn.Config(); }
};

template <class Body>
using Outcome = OperationResponse<Body>;

template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;

// Nothing is done for a peer that has not authenticated, or for a request that cannot be read.
class GameServer {
 public:
  using PlayerHook = std::function<void(Turn&, UserId)>;

  GameServer(engine::ServerLoop& loop, Realm& realm);

  // The operation takes `(Call, const Request&)`, and what it returns is the reply. One that
  // returns an optional reply may leave the request to be answered later, by `Turn::Send`.
  template <class Request, class Reply>
  void Serve(std::uint16_t type, std::function<Reply(Call, const Request&)> operation);

  template <class Request, class Reply>
  void Serve(std::uint16_t type, Reply (*operation)(Call, const Request&)) {
    Serve(type, std::function(operation));
  }

  template <class Owner, class Request, class Reply>
  void Serve(std::uint16_t type, Owner* owner, Reply (Owner::*operation)(Call, const Request&)) {
    Serve<Request, Reply>(type, std::bind_front(operation, owner));
  }

  // For a type whose record depends on what the body says.
  void ServeRaw(std::uint16_t type, std::function<void(Call, engine::MessageReader&)> operation);

  // Prepares an account for its login. The player is not online yet, and so is sent nothing: the
  // reply shows what has changed.
  void OnLogin(PlayerHook hook) { _loginHooks.push_back(std::move(hook)); }
  // The player is offline already.
  void OnLogout(PlayerHook hook) { _logoutHooks.push_back(std::move(hook)); }

  // Ends the player's session within a turn. The connection stays, unauthenticated.
  void Release(Turn& turn, UserId player);

 private:
  using Handler = std::function<void(UserId, engine::NetworkMessage&)>;

  void Handle(std::uint16_t type, Handler handler);
  std::optional<UserId> PlayerOn(engine::ConnectionId client) const;
  void OnAuthentication(engine::NetworkMessage& message);
  OpResult Authenticate(engine::ConnectionId client, const AuthenticationRequest& request);
  AuthenticationResponse LogIn(Turn& turn, UserId player, const AuthenticationRequest& request);
  void LogOut(UserId player);
  void SendToMaster(engine::ConnectionId client);
  void EnforceMaintenance();
  void ReplyBare(engine::ConnectionId client, std::uint16_t type, OpResult result);

  Realm& _realm;
  std::vector<PlayerHook> _loginHooks;
  std::vector<PlayerHook> _logoutHooks;
};

template <class Request, class Reply>
void GameServer::Serve(std::uint16_t type, std::function<Reply(Call, const Request&)> operation) {
  Handle(type, [this, type, operation](UserId sender, engine::NetworkMessage& message) {
    const std::optional<Request> request = Decode<Request>(message.Reader);
    if (!request) return;
    const bool isDone = Turn::Run(_realm, [&](Turn& turn) {
      if constexpr (std::is_void_v<Reply>) {
        operation({turn, sender}, *request);
      } else if constexpr (IsOptional<Reply>) {
        if (const Reply reply = operation({turn, sender}, *request)) {
          turn.Reply(message.Sender, type, *reply);
        }
      } else {
        turn.Reply(message.Sender, type, operation({turn, sender}, *request));
      }
    });
    constexpr bool IsWrapped =
        requires(Reply reply) { reply.Response; } || requires(Reply reply) { reply->Response; };
    if (!isDone && IsWrapped) ReplyBare(message.Sender, type, OpResult::DatabaseError);
  });
}

}  // namespace zubo::backend
