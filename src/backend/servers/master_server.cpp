/*
 * Answers a device's login with a fresh token, the game server's address and the present
 * configuration, making an account if the device has none. OnLogin decides whether a request is
 * served and LogIn does the work in one database transaction. During maintenance, connections that
 * ask to log in are refused and remembered in a waiting set, which the tick handler empties with
 * an announcement once maintenance is over.
 */
#include "backend/servers/master_server.h"

#include "backend/accounts/new_account.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/server_loop.h"
#include "engine/storage/crypto.h"
#include "models/messages/message_types.h"
#include "models/wire/codec.h"

namespace zubo::backend {
namespace {

constexpr std::size_t TokenBytes = 32;

}  // namespace

MasterServer::MasterServer(engine::ServerLoop& loop, Realm& realm) : _realm(realm) {
  realm.Master->RegisterHandler(ClientMasterOps::Login, [this](auto& it) { OnLogin(it); });
  // Whoever leaves is forgotten, so that the announcement goes to open connections.
  realm.Master->RegisterHandler(engine::TransportMessage::Disconnect,
                                [this](auto& it) { _waiting.erase(it.Sender); });
  loop.OnTick([this] { AnnounceEndOfMaintenance(); });
}

void MasterServer::OnLogin(engine::NetworkMessage& message) {
  const auto request = Decode<LoginRequest>(message.Reader);
  OperationResponse<LoginResponse> reply{OpResult::Fail};
  // Asked before the request is looked at, so even one that cannot be read is told of the
  // maintenance and waits. The set keeps a client once, however often it retries.
  if (_realm.Settings.IsUnderMaintenance) {
    reply.Result = OpResult::UnderMaintenance;
    _waiting.insert(message.Sender);
  } else if (request && !request->DeviceId.empty()) {
    // Stands if LogIn throws; otherwise LogIn's reply replaces it.
    reply.Result = OpResult::DatabaseError;
    engine::Guarded([&] { reply = LogIn(*request); });
  }
  _realm.Master->Send(message.Sender, ClientMasterOps::Login, Encode(reply));
}

// The device's id finds the account: a client forgets its token whenever one is refused. A device
// whose id is new but whose token is still good has lost the file that kept its id, not its
// account, so the token's owner takes the new id.
OperationResponse<LoginResponse> MasterServer::LogIn(const LoginRequest& request) {
  const std::string token = engine::RandomHex(TokenBytes);
  Database& database = _realm.Database;
  // Finding the owner, making an account and binding the device succeed or fail together, so a
  // failed binding leaves no account behind that no device leads to.
  database.InTransaction([&] {
    std::optional<UserId> owner = database.OwnerOfDevice(request.DeviceId);
    if (!owner && !request.Token.empty()) {
      if (const auto device = database.DeviceWithToken(request.Token)) owner = device->Owner;
    }
    database.BindDevice(request.DeviceId, owner ? *owner : CreateAccount(), token);
  });
  return {OpResult::Success, LoginResponse{token, _realm.GameAddress(), CurrentConfig()}};
}

UserId MasterServer::CreateAccount() {
  const UserId id = _realm.Database.NewUserId();
  _realm.Database.Save(NewAccount(id, _realm.Config, engine::Clock::UtcNow(), _realm.Random));
  return id;
}

std::vector<std::uint8_t> MasterServer::CurrentConfig() const {
  const DateTime now = engine::Clock::UtcNow();
  // A copy, because the reset times depend on the moment of the login while the realm's
  // configuration stays constant.
  GameConfig config = _realm.Config.Game;
  for (auto& [id, leaderboard] : config.Leaderboards) {
    leaderboard.ExpiresAt = leaderboard.NextReset(now);
  }
  return Encode(config);
}

void MasterServer::AnnounceEndOfMaintenance() {
  if (_realm.Settings.IsUnderMaintenance) return;
  // The set is emptied before the sending starts, so the next tick does not announce the same end
  // again.
  for (const engine::ConnectionId client : std::exchange(_waiting, {})) {
    _realm.Master->Send(client, ClientMasterOps::GameServerAvailable, {});
  }
}

}  // namespace zubo::backend
