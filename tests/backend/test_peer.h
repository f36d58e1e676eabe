// A bare client of the backend, which sends what it is told to and keeps what it receives.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>

#include "backend/servers/game_server.h"
#include "engine/net/transport_client.h"
#include "models/messages/basic_messages.h"
#include "models/messages/message_types.h"
#include "models/messages/operation_response.h"
#include "models/messages/session_messages.h"
#include "support/backend_test.h"

namespace zubo::backend {

namespace Ops = ClientGameOps;

// Whatever expects a message throws when there is none, or when it cannot be read.
class TestPeer {
 public:
  using Bytes = std::vector<std::uint8_t>;

  struct Message {
    std::uint16_t Type = 0;
    Bytes Body;
  };

  // `wait` lets the backend answer.
  TestPeer(std::string deviceId, std::function<void()> wait);

  void Connect(const ConnectionInfo& server);
  void Disconnect();
  bool IsConnected() const { return _client && _client->IsConnected(); }

  // These keep what a success brings in the members below.
  OpResult LogInAt(const ConnectionInfo& master);
  OpResult Authenticate();

  // Unlike the other sends, this one does not wait.
  void Post(std::uint16_t type, const Bytes& body);
  void Wait() const { _wait(); }
  void SendBytes(std::uint16_t type, const Bytes& body);

  template <WireRecord T>
  void Send(std::uint16_t type, const T& record) {
    SendBytes(type, Encode(record));
  }

  template <WireRecord Reply, WireRecord Request>
  Reply AskUnwrapped(std::uint16_t type, const Request& request) {
    Send(type, request);
    return Take<Reply>(type);
  }

  template <WireRecord Body = BasicEvent, WireRecord Request = BasicRequest>
  OperationResponse<Body> Ask(std::uint16_t type, const Request& request = {}) {
    return AskUnwrapped<OperationResponse<Body>>(type, request);
  }

  // The oldest message of the type.
  template <WireRecord T>
  T Take(std::uint16_t type) {
    return Decode<T>(TakeBytes([=](const Message& it) { return it.Type == type; })).value();
  }

  Bytes TakeBytes(const std::function<bool(const Message&)>& isWanted);
  std::ptrdiff_t Count(std::uint16_t type) const;
  bool Has(std::uint16_t type) const { return Count(type) != 0; }

  UserId Id() const { return Session.PlayerProfile.UserId; }

  std::string DeviceId;
  double ClientVersion = 1;
  LoginResponse Login;
  AuthenticationResponse Session;
  std::deque<Message> Inbox;

 private:
  std::function<void()> _wait;
  std::unique_ptr<engine::TransportClient> _client;
};

class PeerTest : public BackendTest {
 protected:
  // Not connected yet.
  TestPeer& NewPeer(const std::string& deviceId);
  // Logged in and authenticated.
  TestPeer& NewPlayer(const std::string& deviceId = "device");
  // Starts a fresh session, and so shows what the backend has kept.
  const AuthenticationResponse& LogInAgain(TestPeer& peer);

  void Befriend(TestPeer& first, TestPeer& second);

  Account Stored(const TestPeer& peer);
  void Change(const TestPeer& peer, const std::function<void(Account&)>& change);
  const GameConfig& Config() { return Backend().Realm().Config.Game; }

  // Moves the date, which the transport's time-outs do not notice.
  void Skip(TimeSpan span);

 private:
  std::deque<TestPeer> _peers;
};

}  // namespace zubo::backend
