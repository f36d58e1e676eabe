/*
 * Plays a client against the backend over a transport connection and keeps the raw messages that
 * come back. Sends go out through the client, the wait callback gives the backend time to answer,
 * and the handlers append to the inbox, from which takes remove the first match. A login at the
 * master has to come before authentication, which uses the address and token that the login
 * brought. The fixture's helpers build on that order and reach into the realm for what no message
 * shows.
 */
#include "backend/test_peer.h"

#include <algorithm>

#include "models/messages/friend_messages.h"

namespace zubo::backend {

TestPeer::TestPeer(std::string deviceId, std::function<void()> wait)
    : DeviceId(std::move(deviceId)), _wait(std::move(wait)) {}

void TestPeer::Connect(const ConnectionInfo& server) {
  // The wait inside Disconnect can still deliver messages from the old connection, so the inbox is
  // cleared after it and not before.
  Disconnect();
  Inbox.clear();
  _client = std::make_unique<engine::TransportClient>();
  // Types above KickedEvent get no handler here, so an operation numbered higher would need this
  // bound moved.
  for (std::int16_t type = ClientMasterOps::Login; type <= Ops::KickedEvent; ++type) {
    _client->RegisterHandler(type, [this](engine::NetworkMessage& message) {
      Bytes body(message.Reader.Remaining());
      for (std::uint8_t& byte : body) byte = message.Reader.Read<std::uint8_t>();
      Inbox.push_back({static_cast<std::uint16_t>(message.Type), std::move(body)});
    });
  }
  _client->Connect(server.Host(), server.Port);
  _wait();
}

void TestPeer::Disconnect() {
  if (!_client) return;
  _client->Disconnect();
  _wait();
}

OpResult TestPeer::LogInAt(const ConnectionInfo& master) {
  Connect(master);
  const auto reply =
      Ask<LoginResponse>(ClientMasterOps::Login, LoginRequest{DeviceId, Login.Token});
  // A refused login leaves the earlier one in place, token included, and the next attempt sends
  // that token again.
  if (reply.Response) Login = *reply.Response;
  return reply.Result;
}

OpResult TestPeer::Authenticate() {
  Connect(Login.ConnectionInfo);
  const auto reply = Ask<AuthenticationResponse>(
      Ops::Authentication,
      AuthenticationRequest{Login.Token, ClientVersion, PlatformType::Android});
  if (reply.Response) Session = *reply.Response;
  return reply.Result;
}

void TestPeer::Post(std::uint16_t type, const Bytes& body) {
  _client->Send(static_cast<std::int16_t>(type), body, engine::Channel::AllCostDelivery);
}

void TestPeer::SendBytes(std::uint16_t type, const Bytes& body) {
  Post(type, body);
  _wait();
}

TestPeer::Bytes TestPeer::TakeBytes(const std::function<bool(const Message&)>& isWanted) {
  const auto message = std::ranges::find_if(Inbox, isWanted);
  if (message == Inbox.end()) throw std::runtime_error(DeviceId + " lacks an expected message");
  Bytes body = std::move(message->Body);
  // Erasing invalidates the iterator, so the body is moved out first.
  Inbox.erase(message);
  return body;
}

std::ptrdiff_t TestPeer::Count(std::uint16_t type) const {
  return std::ranges::count(Inbox, type, &Message::Type);
}

TestPeer& PeerTest::NewPeer(const std::string& deviceId) {
  // The handlers of a connected peer hold its address. A deque leaves its elements where they are
  // when it grows at the end, so earlier peers and the references handed out stay valid.
  return _peers.emplace_back(deviceId, [this] { RunFrames(2); });
}

TestPeer& PeerTest::NewPlayer(const std::string& deviceId) {
  TestPeer& peer = NewPeer(deviceId);
  LogInAgain(peer);
  return peer;
}

const AuthenticationResponse& PeerTest::LogInAgain(TestPeer& peer) {
  EXPECT_EQ(peer.LogInAt(Backend().MasterAddress()), OpResult::Success);
  EXPECT_EQ(peer.Authenticate(), OpResult::Success);
  return peer.Session;
}

void PeerTest::Befriend(TestPeer& first, TestPeer& second) {
  first.Ask(Ops::FriendInvite, InviteFriendRequest{second.Id()});
  const RespondFriendInvitationRequest yes{first.Id(), true};
  EXPECT_EQ(second.Ask(Ops::RespondFriendInvite, yes).Result, OpResult::Success);
}

Account PeerTest::Stored(const TestPeer& peer) {
  return Backend().Realm().Database.Load(peer.Id()).value();
}

void PeerTest::Change(const TestPeer& peer, const std::function<void(Account&)>& change) {
  Turn::Run(Backend().Realm(), [&](Turn& turn) { change(turn.Get(peer.Id())); });
}

void PeerTest::Skip(TimeSpan span) {
  _clock.SetUtc(engine::Clock::UtcNow() + span);
  RunFrames(2);
}

}  // namespace zubo::backend
