/*
 * Keeps one transport at a time and follows its events to hold the connection's status. A lost
 * connection, a transport error, a failed lookup or a broken socket can each lead to ReConnect,
 * which closes what is there and tries again after a delay. Messages marked safe that cannot go
 * out join a queue, which outlives reconnecting and waits for ResendUndeliveredMessages. The flag
 * for broken sockets is shared by all clients, while the rest of the state belongs to each.
 */
#include "server_client/base_client.h"

#include "engine/device/device.h"
#include "foundation/coroutine_controller.h"
#include "models/messages/message_types.h"

namespace zubo {
namespace {

constexpr float ReconnectDelay = 1;

// How a socket's error ends when the system has closed it while the game was in the background.
constexpr std::string_view BrokenSocketText = "wrong io operation and will be deleted";

// Both clients hear of a broken socket, and only the first reconnects.
bool isWorkaroundProcessing = false;
const StaticReset reset(isWorkaroundProcessing);

}  // namespace

// Setting the same status again raises nothing. The new status is stored before the event, so
// subscribers read it already.
void BaseClient::SetConnectionStatus(zubo::ConnectionStatus status) {
  if (std::exchange(_connectionStatus, status) != status) ConnectionStatusChanged.Raise(status);
}

bool BaseClient::HasInternetError() const { return !Device::IsReachable(); }

// The status stays Connected until the transport reports a loss, so reachability is asked as well.
bool BaseClient::HasConnectionError() const {
  return _connectionStatus != ConnectionStatus::Connected || HasInternetError();
}

bool BaseClient::IsUndelivered(int16_t msgType) const {
  return std::ranges::count(_undeliveredMessages, msgType, &MessageCache::MessageType) > 0;
}

// Starting an attempt does not change the status, which stays Disconnected until the transport
// reports the connection. A second call in the meantime therefore passes this test and replaces
// the transport.
bool BaseClient::ConnectToServer() {
  if (_connectionStatus != ConnectionStatus::Disconnected) {
    _log.Error("Already connected");
    return false;
  }
  if (HasInternetError()) {
    _log.Error("No Internet Connection!");
    // Asks for another attempt whatever AutoConnectOnTrouble says, unlike the failed lookup below.
    ReConnect(true);
    return false;
  }
  _log.Info(fmt::format("Connecting to {}:{}", ServerIpAddress, ServerPort));
  if (!IsServerNameKnown()) return false;
  OpenTransport();
  Host().KeepAcrossScenes();
  return true;
}

void BaseClient::ConnectToServer(const ConnectionInfo& connectionInfo) {
  // Stored in the members because the delayed attempt of ReConnect takes no address and reads
  // them.
  ServerIpAddress = connectionInfo.Host();
  ServerPort = connectionInfo.Port;
  ConnectToServer();
}

bool BaseClient::IsServerNameKnown() {
  if (ResolveHost(ServerIpAddress)) return true;
  _log.Error(fmt::format("DNS PROBLEM: no address for \"{}\"", ServerIpAddress));
  if (AutoConnectOnTrouble) ReConnect(true);
  return false;
}

void BaseClient::OpenTransport() {
  // An earlier attempt may still be under way.
  if (_networkClient) _networkClient->Disconnect();
  // Each attempt gets a fresh client, whose handlers are registered before Connect so that no
  // early event goes unheard.
  _networkClient = std::make_unique<SafeNetworkClient>();
  const auto handle = [this](int16_t type, void (BaseClient::*handler)()) {
    _networkClient->RegisterHandler(type, [this, handler](NetworkMessage&) { (this->*handler)(); });
  };
  handle(TransportMessage::Connect, &BaseClient::OnConnectToServer);
  handle(TransportMessage::Disconnect, &BaseClient::OnDisconnectFromServer);
  handle(TransportMessage::Error, &BaseClient::OnError);
  _networkClient->Connect(ServerIpAddress, ServerPort);
  _networkClient->MessageUndelivered.Subscribe(this, &BaseClient::CacheUndeliveredMessage);
}

// Without a transport it returns at once and leaves the queue as it is, even when asked to clear
// it.
void BaseClient::DisconnectFromServer(bool clearUndeliveredMessages) {
  if (!_networkClient) {
    _log.Warning("Already disconnected");
    return;
  }
  // Subscribers to this change still find the transport in place. It then leaves the member before
  // it is told to disconnect, so a nested call during that finds none and returns.
  SetConnectionStatus(ConnectionStatus::Disconnecting);
  // A subscriber may have disconnected already.
  if (const auto transport = std::move(_networkClient)) transport->Disconnect();
  SetConnectionStatus(ConnectionStatus::Disconnected);
  if (clearUndeliveredMessages) {
    _log.Warning("Clearing Undelivered Messages!");
    _undeliveredMessages.clear();
  }
}

void BaseClient::ReConnect(bool disconnectFirst) {
  _isReconnecting = true;
  // ConnectToServer refuses to start unless the status is Disconnected. Passing false keeps the
  // undelivered messages for the new connection.
  if (disconnectFirst) DisconnectFromServer(false);
  CoroutineController::DoAfterGivenTime(ReconnectDelay, this, [this] { ConnectToServer(); });
}

// False means not sent now, but a safe message has been queued, so a caller that repeats it may
// have it delivered twice. The queue gets its own copy of the bytes, because the body lies in the
// writer that the next Send clears.
bool BaseClient::SendEncoded(int16_t type, engine::MessageBody body, SendOptions options) {
  const bool hasConnectionError = HasConnectionError();
  if (!_networkClient) _log.Warning("Network Client is null");
  if (hasConnectionError) _log.Warning("Has Connection Error");
  if (!_networkClient || hasConnectionError) {
    if (options.Safe) {
      _log.Warning(fmt::format("Cache Message: {}", type));
      CacheUndeliveredMessage({type, {body.begin(), body.end()}});
    }
    return false;
  }
  const auto channel = options.LongMessage ? Channel::ReliableSequenced : Channel::AllCostDelivery;
  const bool wasSent = _networkClient->SendByChannel(type, body, channel);
  if (!wasSent && options.Safe) {
    _log.Warning(fmt::format("Message could NOT be sent! Cache Message: {}", type));
    CacheUndeliveredMessage({type, {body.begin(), body.end()}});
  }
  // Keep-alives are left out, as they would fill the log.
  if (type != ClientGameOps::KeepAlive && _log.Prints(DebugLevels::Debug)) {
    _log.Debug(fmt::format("Message {} Sent: {}", type, wasSent ? "True" : "False"));
  }
  return wasSent;
}

void BaseClient::CacheUndeliveredMessage(const MessageCache& message) {
  _log.Warning(
      fmt::format("Message could NOT be delivered and CACHED! MsgType: {}", message.MessageType));
  _undeliveredMessages.push_back(message);
}

void BaseClient::ResendUndeliveredMessages() {
  _log.Warning(
      fmt::format("Re-sending undelivered messages! Count: {}", _undeliveredMessages.size()));
  // A message leaves the queue only after its send has succeeded. If the second of three fails,
  // the first is gone, and the second and third stay in order for the next call. All go by the
  // sequenced channel, whichever one they were first meant for.
  for (; !_undeliveredMessages.empty(); _undeliveredMessages.pop_front()) {
    const auto& [type, body] = _undeliveredMessages.front();
    if (!_networkClient || !_networkClient->SendByChannel(type, body, Channel::ReliableSequenced)) {
      _log.Warning(fmt::format("Undelivered message could NOT be sent. MsgType: {}", type));
      return;
    }
  }
}

void BaseClient::OnConnectToServer() {
  // The event comes before the flags are cleared, so after a reconnection its subscribers still
  // read IsReconnecting as true.
  SetConnectionStatus(ConnectionStatus::Connected);
  EndReconnect();
  _log.Debug("Connected!");
}

void BaseClient::OnDisconnectFromServer() {
  _log.Debug("OnDisconnectFromServer!");
  // Has to precede ReConnect, which sets the reconnecting flag anew. Without automatic
  // reconnection the queue is cleared too, so unsent messages are lost here.
  EndReconnect();
  if (AutoConnectOnTrouble) {
    ReConnect(true);
  } else {
    DisconnectFromServer(true);
  }
}

void BaseClient::OnError() {
  _log.Warning(fmt::format("Server error: {}.Reconnecting...", _connectionStatus));
  EndReconnect();
  // With the option off, the status and the transport stay as they are.
  if (AutoConnectOnTrouble) ReConnect(true);
}

void BaseClient::EndReconnect() {
  // Shared by the clients, so an event at any one of them lets the next broken socket be handled.
  isWorkaroundProcessing = false;
  _isReconnecting = false;
}

void BaseClient::OnEnable() {
  _socketErrorListener.emplace([this](LogChannel channel, std::string_view line) {
    if (channel == LogChannel::Error && line.ends_with(BrokenSocketText)) _hasSocketBroken = true;
  });
}

// The listener holds a pointer to this client, so it goes when the client is disabled.
void BaseClient::OnDisable() { _socketErrorListener.reset(); }

void BaseClient::OnFrame() {
  // The order of the tests matters. The client's own mark is cleared in any case, and the shared
  // flag is taken only if that mark was set. When two clients hear of the same socket, the first
  // finds the shared flag false and reconnects; the second finds it true and just drops its mark.
  if (!_hasSocketBroken.exchange(false) || std::exchange(isWorkaroundProcessing, true)) return;
  _log.Debug("!!! SendAppToBackground Workaround Started !!!");
  ReConnect(true);
}

}  // namespace zubo
