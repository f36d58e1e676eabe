/*
 * Forwards each call to a `ClientConnection`, which holds the handlers, the link conditions and
 * the state of the connection. The constructor registers that connection with the `NetworkSystem`,
 * and the destructor closes it.
 */
#include "engine/net/transport_client.h"

#include <utility>

#include "engine/net/internal/client_connection.h"
#include "engine/net/internal/network_system.h"

namespace engine {

TransportClient::TransportClient(const TransportSettings& settings)
    : _connection(std::make_shared<ClientConnection>(settings)) {
  GetSystem<NetworkSystem>().Add(_connection);
}

TransportClient::~TransportClient() { Disconnect(); }

void TransportClient::RegisterHandler(int16_t type, Handler handler) {
  // Assigns over an existing entry, where a plain insert would keep the old handler.
  _connection->Handlers.insert_or_assign(type, std::move(handler));
}

void TransportClient::UnregisterHandler(int16_t type) { _connection->Handlers.erase(type); }

// The list is a copy, so a caller may unregister handlers while walking it.
std::vector<int16_t> TransportClient::RegisteredTypes() const {
  std::vector<int16_t> types;
  for (const auto& [type, handler] : _connection->Handlers) {
    types.push_back(type);
  }
  return types;
}

void TransportClient::Connect(const std::string& host, int port) { _connection->Open(host, port); }

void TransportClient::Disconnect() { _connection->Close(); }

bool TransportClient::IsConnected() const { return _connection->IsConnected(); }

bool TransportClient::Send(int16_t type, MessageBody body, Channel channel) {
  return _connection->Send(type, body, channel);
}

// An empty optional takes the client's own conditions away again.
void TransportClient::SetConditions(const std::optional<LinkConditions>& conditions) {
  _connection->OwnConditions = conditions;
}

}  // namespace engine
