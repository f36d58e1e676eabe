/*
 * Runs one client's link to a server through a packet host of its own. Open replaces the host and
 * starts to connect, Service drives it, and Deliver passes arrivals to the handlers by type and
 * keeps the connected flag in step. A start that fails leaves no host but queues two notices, so
 * handlers learn of it through Deliver as well.
 */
#include "engine/net/internal/client_connection.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/net/server_loop.h"

namespace engine {

void ClientConnection::Open(const std::string& host, int port) {
  Close();
  _port = static_cast<uint16_t>(port);
  _host = PacketHost::ForClient(_settings);
  // The test uses the full number, because the cast above wraps: 65537 would become port 1.
  const bool canStart = _host && std::in_range<uint16_t>(port);
  if (const auto server = canStart ? _host->Connect(host, _port) : std::nullopt) {
    _server = *server;
  } else {
    _host.reset();
    _failureNotices = {TransportMessage::Error, TransportMessage::Disconnect};
  }
}

void ClientConnection::Close() {
  _host.reset();
  _failureNotices.clear();
  _isConnected = false;
  // Tells a running Deliver that the link it was reading is gone.
  ++_attempt;
}

// Being connected implies a host: the flag is set by a message from the host and cleared wherever
// the host is dropped.
bool ClientConnection::Send(int16_t type, MessageBody body, Channel channel) {
  return _isConnected && _host->Send(_server, type, body, channel);
}

void ClientConnection::Flush() {
  if (_isConnected) _host->Flush();
}

void ClientConnection::Service(TimeSpan now, const LinkConditions& sharedConditions) {
  if (_host) _host->Service(now, OwnConditions.value_or(sharedConditions));
}

bool ClientConnection::SettleWith(ServerLoop& loop) {
  return !_host || loop.SettleWith(*_host, _port);
}

std::optional<PacketHost::Arrival> ClientConnection::Take(TimeSpan now) {
  // Notices are queued only when there is no host, so the two sources never mix.
  if (_failureNotices.empty()) return _host ? _host->Take(now) : std::nullopt;
  PacketHost::Arrival notice;
  notice.Type = _failureNotices.front();
  _failureNotices.pop_front();
  return notice;
}

void ClientConnection::Deliver(TimeSpan now) {
  // What a handler's own new attempt brings waits for the next frame, or a failing one would spin.
  for (const int attempt = _attempt; attempt == _attempt;) {
    const auto arrival = Take(now);
    if (!arrival) return;
    if (arrival->Type == TransportMessage::Connect) {
      _isConnected = true;
    } else if (arrival->Type == TransportMessage::Disconnect) {
      // Closing comes before the handler, so that a handler which opens a new link does not have
      // it closed again. It also makes this the last message of the loop.
      Close();
    }
    if (const auto found = Handlers.find(arrival->Type); found != Handlers.end()) {
      NetworkMessage message{arrival->Type, MessageReader(arrival->Body), arrival->Connection};
      // The handler is copied, since it may replace or erase its own entry while it runs.
      Guarded([&message, handler = found->second] { handler(message); });
    }
  }
}

}  // namespace engine
