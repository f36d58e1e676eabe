// The server's end of the message transport. It uses nothing of the engine's scene or frame.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/link_conditions.h"
#include "engine/net/transport.h"

namespace engine {

class PacketHost;
class ServerLoop;

// Handlers run inside `ServerLoop::Update`. From anywhere else, hold `ServerLoop::Lock()` while
// calling the server. A handler that throws is logged and the next message is served.
class TransportServer {
 public:
  using Handler = std::function<void(NetworkMessage&)>;

  // Listens at once, or throws. Port 0 picks a free one that fits the protocol's signed 16 bits.
  // The loop must outlive the server, and no handler may make or destroy one.
  explicit TransportServer(ServerLoop& loop, const std::string& address = "127.0.0.1",
                           uint16_t port = 0, const TransportSettings& settings = {});
  TransportServer(const TransportServer&) = delete;
  TransportServer& operator=(const TransportServer&) = delete;
  // Tells every client.
  ~TransportServer();

  uint16_t Port() const { return _port; }

  // Replaces the type's handler. `TransportMessage::Connect` and `Disconnect` arrive once for
  // every client, however its connection ends.
  void RegisterHandler(int16_t type, Handler handler);

  // False when the client is gone. State updates leave as each handler returns, so relaying one
  // client's never displaces another's.
  bool Send(ConnectionId client, int16_t type, MessageBody body,
            Channel channel = Channel::ReliableSequenced);

  // Hears no more from the client, and ends the connection once what was sent has arrived.
  void Disconnect(ConnectionId client);

 private:
  friend class ServerLoop;

  // Serves each client in turn. With a deadline, a few messages of each at a time, until none is
  // due or the real time reaches it; what is left waits for the next update, which sees the
  // network first. With none, all that is due.
  void Serve(TimeSpan now, const LinkConditions& conditions,
             std::optional<std::chrono::steady_clock::time_point> deadline);
  bool HasWaiting(TimeSpan now) const;

  ServerLoop& _loop;
  std::unique_ptr<PacketHost> _host;
  uint16_t _port;
  std::map<int16_t, Handler> _handlers;
};

}  // namespace engine
