// The state of a `TransportClient`. The network system shares it while it delivers, so that a
// handler may destroy the client.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/internal/packet_host.h"
#include "engine/net/transport_client.h"

namespace engine {

class ServerLoop;

class ClientConnection {
 public:
  explicit ClientConnection(const TransportSettings& settings) : _settings(settings) {}

  void Open(const std::string& host, int port);
  void Close();
  bool IsConnected() const { return _isConnected; }
  bool Send(int16_t type, MessageBody body, Channel channel);
  void Flush();
  // None, -1, while it is closed.
  int Socket() const { return _host ? _host->Socket() : -1; }

  void Service(TimeSpan now, const LinkConditions& sharedConditions);
  // Whether nothing is on its way between this client and the servers of `loop`.
  bool SettleWith(ServerLoop& loop);
  void Deliver(TimeSpan now);
  // Whether `Deliver` has something to hand over.
  bool HasWaiting(TimeSpan now) const {
    return !_failureNotices.empty() || (_host && _host->HasWaiting(now));
  }

  std::map<int16_t, TransportClient::Handler> Handlers;
  std::optional<LinkConditions> OwnConditions;

 private:
  std::optional<PacketHost::Arrival> Take(TimeSpan now);

  TransportSettings _settings;
  std::unique_ptr<PacketHost> _host;
  ConnectionId _server = 0;
  uint16_t _port = 0;
  bool _isConnected = false;
  std::deque<int16_t> _failureNotices;
  int _attempt = 0;
};

}  // namespace engine
