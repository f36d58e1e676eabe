#include "engine/net/transport_server.h"

#include <fmt/format.h>

#include <limits>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/net/internal/packet_host.h"
#include "engine/net/server_loop.h"

namespace engine {
namespace {

constexpr uint16_t LowestFreePort = 10'000;
constexpr uint16_t HighestFreePort = std::numeric_limits<int16_t>::max();
constexpr int FreePortAttempts = 100;

// Each client's share of an update: enough for all that a player sends in a frame, and few
// enough that a client who sends thousands holds up another by a few milliseconds at most.
constexpr int MostPerClientInUpdate = 16;

}  // namespace

TransportServer::TransportServer(ServerLoop& loop, const std::string& address, uint16_t port,
                                 const TransportSettings& settings)
    : _loop(loop), _port(port) {
  if (port != 0) _host = PacketHost::ForServer(settings, address, port);
  // Not seeded: runs with one seed share a machine, and would all try the same ports.
  std::random_device random;
  for (int attempt = 0; port == 0 && !_host && attempt < FreePortAttempts; ++attempt) {
    _port = std::uniform_int_distribution(LowestFreePort, HighestFreePort)(random);
    _host = PacketHost::ForServer(settings, address, _port);
  }
  if (!_host) {
    throw std::runtime_error(fmt::format("Cannot listen on {}:{} (UDP)", address, _port));
  }
  _loop.Add(*this);
}

TransportServer::~TransportServer() { _loop.Remove(*this); }

void TransportServer::RegisterHandler(int16_t type, Handler handler) {
  const auto lock = _loop.Lock();
  _handlers.insert_or_assign(type, std::move(handler));
}

bool TransportServer::Send(ConnectionId client, int16_t type, MessageBody body, Channel channel) {
  return _host->Send(client, type, body, channel);
}

void TransportServer::Disconnect(ConnectionId client) { _host->Close(client); }

void TransportServer::Serve(TimeSpan now, const LinkConditions& conditions,
                            std::optional<std::chrono::steady_clock::time_point> deadline) {
  _host->Service(now, conditions);
  while (!deadline || std::chrono::steady_clock::now() < *deadline) {
    const auto arrival =
        _host->Take(now, deadline ? MostPerClientInUpdate : std::numeric_limits<int>::max());
    if (!arrival) break;
    if (const auto found = _handlers.find(arrival->Type); found != _handlers.end()) {
      NetworkMessage message{arrival->Type, MessageReader(arrival->Body), arrival->Connection};
      Guarded([&message, handler = found->second] { handler(message); });
      _host->Flush();
    }
  }
}

bool TransportServer::HasWaiting(TimeSpan now) const { return _host->HasWaiting(now); }

}  // namespace engine
