// The client's side of one lobby: it keeps the lobby's summary in step with who comes and goes.
#pragma once

#include <memory>

#include "engine/net/transport.h"
#include "foundation/prelude.h"
#include "models/enums/op_result.h"
#include "models/lobby/lobby_summary.h"

namespace zubo {

// The newest lobby client receives the lobby's messages. If it is destroyed, they go back to
// `Client::PartyLobby`.
class LobbyClient : public Trackable, public std::enable_shared_from_this<LobbyClient> {
 public:
  static inline Event<OpResult> LeftFromLobby;
  static inline Event<PartyLobbyState> LobbyStatusChanged;
  static inline Event<const LobbyPeerSummary&> PlayerJoined;
  static inline Event<const LobbyPeerSummary&> BotPlayerJoined;
  // The user id, and whether that was the host.
  static inline Event<int64_t, bool> PlayerLeft;

  LobbyClient(const LobbyClient&) = delete;
  LobbyClient& operator=(const LobbyClient&) = delete;
  virtual ~LobbyClient();

  // From here on no lobby client receives anything, until another is made.
  void Dispose();
  void LeaveLobby();

  // Never null.
  const std::shared_ptr<PartyLobbySummary> LobbySummary;

 protected:
  explicit LobbyClient(std::shared_ptr<PartyLobbySummary> summary);

  // The reader stands at the start of the body, which begins with the action.
  virtual void OnLobbyEventReceived(LobbyAction action, NetworkMessage& message);

 private:
  void RegisterHandlers();
  void UnregisterHandlers();
  void OnAuthenticated(bool success);
  void OnLobbyMessage(NetworkMessage& message);
  // The server answers no lobby request.
  void OnLobbyResponseReceived(NetworkMessage&) {}
  void OnLobbyLeft(NetworkMessage& message);
  void OnPlayerJoined(NetworkMessage& message);
  void OnBotJoined(NetworkMessage& message);
  void OnPlayerRemoved(NetworkMessage& message);
  void OnStatusChanged(NetworkMessage& message);
  bool Admit(const LobbyPeerSummary& member, std::vector<LobbyPeerSummary>& members,
             std::string_view errorWhenFull);

  const QenLog _log{"LobbyClient", DebugLevels::Debug};
};

}  // namespace zubo
