// A server on loopback that says what the test tells it to, and remembers what it hears.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/net/transport_server.h"
#include "models/messages/connection_info.h"
#include "models/wire/codec.h"

namespace zubo {

// It speaks to the client that connected last.
class ScriptedServer {
 public:
  using Bytes = std::vector<uint8_t>;

  explicit ScriptedServer(engine::ServerLoop& loop, uint16_t port = 0);

  ConnectionInfo Address() const;
  int ConnectionCount() const { return _connectionCount; }
  bool HasClient() const { return _client != 0; }

  // Answers every request of this type, with the same type.
  void Answer(int16_t type, std::function<Bytes()> makeBody);
  void Send(int16_t type, const Bytes& body);
  void DropClient();

  // What has arrived since it was last taken: the types of all messages, or the records of one.
  std::vector<int> TakeTypes();
  std::vector<Bytes> TakeBodies(int16_t type);
  template <WireRecord T>
  std::vector<T> Take(int16_t type) {
    std::vector<T> records;
    for (const Bytes& body : TakeBodies(type)) records.push_back(Decode<T>(body).value());
    return records;
  }

 private:
  void OnMessage(engine::NetworkMessage& message);

  engine::TransportServer _transport;
  engine::ConnectionId _client = 0;
  int _connectionCount = 0;
  std::map<int16_t, std::function<Bytes()>> _answers;
  std::vector<std::pair<int16_t, Bytes>> _received;
};

}  // namespace zubo
