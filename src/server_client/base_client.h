// The connection that the master and the game client have in common: it connects, reconnects,
// sends, and keeps what could not be sent.
#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "foundation/prelude.h"
#include "models/messages/connection_info.h"
#include "models/wire/codec.h"
#include "server_client/safe_network_client.h"

namespace zubo {

struct SendOptions {
  // Keeps a message that cannot be sent for the next authentication.
  bool Safe = true;
  // Uses another channel, so that the short messages need not wait for this one.
  bool LongMessage = false;
};

class BaseClient : public Component {
 public:
  zubo::ConnectionStatus ConnectionStatus() const { return _connectionStatus; }
  void SetConnectionStatus(zubo::ConnectionStatus status);
  bool HasInternetError() const;
  bool HasConnectionError() const;
  bool HasUndeliveredMessages() const { return !_undeliveredMessages.empty(); }
  // Whether a message of this type waits for the next authentication.
  bool IsUndelivered(int16_t msgType) const;
  // From `ReConnect` until the transport next reports a connection, its end or an error.
  bool IsReconnecting() const { return _isReconnecting; }
  // Null between connections, and a new one for each attempt.
  SafeNetworkClient* NetworkClient() const { return _networkClient.get(); }

  // True when an attempt has started.
  virtual bool ConnectToServer();
  virtual void ConnectToServer(const ConnectionInfo& connectionInfo);
  void DisconnectFromServer(bool clearUndeliveredMessages);
  // Connects again in a second.
  virtual void ReConnect(bool disconnectFirst);

  template <WireRecord T>
  bool Send(int16_t msgType, const T& message, SendOptions options = {}) {
    // A racer's requests go out in physics steps, which should allocate nothing. No send starts
    // inside another, since messages are delivered only in the frame's update.
    _messageWriter.Clear();
    Serialize(message, _messageWriter);
    return SendEncoded(msgType, _messageWriter.Bytes(), options);
  }
  // For a state of which only the newest matters. It is never kept.
  template <WireRecord T>
  bool SendPosition(int16_t msgType, const T& message) {
    if (!_networkClient) return false;
    _messageWriter.Clear();
    Serialize(message, _messageWriter);
    return _networkClient->SendByChannel(msgType, _messageWriter.Bytes(), Channel::StateUpdate);
  }
  void CacheUndeliveredMessage(const MessageCache& message);
  // In the order in which they were kept, up to the first that fails.
  void ResendUndeliveredMessages();

  Event<zubo::ConnectionStatus> ConnectionStatusChanged;
  std::string ServerIpAddress = "127.0.0.1";
  int ServerPort = 5000;
  // Reconnects after a failed name lookup, a lost connection or a transport error.
  bool AutoConnectOnTrouble = false;

 protected:
  virtual void OnConnectToServer();

  const QenLog _log{"BaseClient", DebugLevels::Debug};

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  bool IsServerNameKnown();
  void OpenTransport();
  bool SendEncoded(int16_t type, engine::MessageBody body, SendOptions options);
  void OnDisconnectFromServer();
  void OnError();
  void EndReconnect();

  std::unique_ptr<SafeNetworkClient> _networkClient;
  zubo::ConnectionStatus _connectionStatus = zubo::ConnectionStatus::Disconnected;
  std::deque<MessageCache> _undeliveredMessages;
  engine::MessageWriter _messageWriter;
  bool _isReconnecting = false;
  // Any thread may log, so the listener only leaves word for the next frame.
  std::atomic<bool> _hasSocketBroken = false;
  std::optional<LogListener> _socketErrorListener;
};

}  // namespace zubo
