/*
 * Records the messages that arrive on a loopback transport, and answers those types for which
 * `Answer` has stored a maker of bodies. `Send` and `DropClient` act on the client that connected
 * last, while an answer goes back to whoever asked.
 */
#include "support/scripted_server.h"

#include "models/messages/message_types.h"

namespace zubo {

using engine::NetworkMessage;

ScriptedServer::ScriptedServer(engine::ServerLoop& loop, uint16_t port)
    : _transport(loop, "127.0.0.1", port) {
  _transport.RegisterHandler(engine::TransportMessage::Connect, [this](NetworkMessage& message) {
    _client = message.Sender;
    ++_connectionCount;
  });
  _transport.RegisterHandler(engine::TransportMessage::Disconnect, [this](NetworkMessage& message) {
    // The end of an older connection must not forget a newer client that has taken its place.
    if (message.Sender == _client) _client = 0;
  });
  // Covers each number from the first type to the last, both included; a type outside them is
  // neither recorded nor answered.
  for (int16_t type = ClientMasterOps::Login; type <= ClientGameOps::KickedEvent; ++type) {
    _transport.RegisterHandler(type, [this](NetworkMessage& message) { OnMessage(message); });
  }
}

ConnectionInfo ScriptedServer::Address() const {
  // A port above 32767 becomes negative with the same bits: 50000 goes out as -15536.
  return {.Address = "127.0.0.1", .Port = static_cast<int16_t>(_transport.Port())};
}

void ScriptedServer::Answer(int16_t type, std::function<Bytes()> makeBody) {
  _answers[type] = std::move(makeBody);
}

void ScriptedServer::Send(int16_t type, const Bytes& body) { _transport.Send(_client, type, body); }

void ScriptedServer::DropClient() { _transport.Disconnect(_client); }

std::vector<int> ScriptedServer::TakeTypes() {
  std::vector<int> types;
  for (const auto& [type, body] : std::exchange(_received, {})) types.push_back(type);
  return types;
}

std::vector<ScriptedServer::Bytes> ScriptedServer::TakeBodies(int16_t type) {
  std::vector<Bytes> bodies;
  for (const auto& [receivedType, body] : _received) {
    if (receivedType == type) bodies.push_back(body);
  }
  // Messages of other types stay, in their order, for a later take.
  std::erase_if(_received, [type](const auto& message) { return message.first == type; });
  return bodies;
}

void ScriptedServer::OnMessage(NetworkMessage& message) {
  Bytes body(message.Reader.Remaining());
  for (uint8_t& byte : body) byte = message.Reader.Read<uint8_t>();
  _received.emplace_back(message.Type, std::move(body));
  if (const auto answer = _answers.find(message.Type); answer != _answers.end()) {
    _transport.Send(message.Sender, message.Type, answer->second());
  }
}

}  // namespace zubo
