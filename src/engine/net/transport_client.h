// The client's end of a connection that carries typed messages.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/link_conditions.h"
#include "engine/net/transport.h"

namespace engine {

// Messages are delivered in the frame's network phase and never inside a call on this class. A
// handler may disconnect or destroy the client. One that throws is reported, and later messages
// are still delivered.
class TransportClient {
 public:
  using Handler = std::function<void(NetworkMessage&)>;

  explicit TransportClient(const TransportSettings& settings = {});
  TransportClient(const TransportClient&) = delete;
  TransportClient& operator=(const TransportClient&) = delete;
  ~TransportClient();

  // Replaces the type's handler. Messages without one are dropped.
  void RegisterHandler(int16_t type, Handler handler);
  void UnregisterHandler(int16_t type);
  std::vector<int16_t> RegisteredTypes() const;

  // Ends in `TransportMessage::Connect`, or in `Disconnect` when nobody answers. When the attempt
  // cannot even start (an unknown host), `Error` arrives and then `Disconnect`.
  void Connect(const std::string& host, int port);

  // Sends what is pending and tells the server. Nothing is delivered for it, or after it.
  void Disconnect();

  bool IsConnected() const;

  // False when the client is not connected or the body is above a megabyte.
  bool Send(int16_t type, MessageBody body, Channel channel = Channel::ReliableSequenced);

  // Gives this client a network of its own in place of `Network::Conditions()`.
  void SetConditions(const std::optional<LinkConditions>& conditions);

 private:
  std::shared_ptr<class ClientConnection> _connection;
};

}  // namespace engine
