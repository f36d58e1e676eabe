// Logs devices in: finds or makes their account, and hands out a token, the configuration and the
// game server's address.
#pragma once

#include <set>

#include "backend/servers/realm.h"
#include "models/messages/operation_response.h"
#include "models/messages/session_messages.h"

namespace zubo::backend {

class MasterServer {
 public:
  MasterServer(engine::ServerLoop& loop, Realm& realm);

 private:
  void OnLogin(engine::NetworkMessage& message);
  OperationResponse<LoginResponse> LogIn(const LoginRequest& request);
  UserId CreateAccount();
  std::vector<std::uint8_t> CurrentConfig() const;
  void AnnounceEndOfMaintenance();

  Realm& _realm;
  // Those who were turned away for maintenance, and are still connected.
  std::set<engine::ConnectionId> _waiting;
};

}  // namespace zubo::backend
