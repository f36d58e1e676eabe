// Keeps the online lobby's slots in step with the party lobby on the game server, counts down the
// matchmaking estimate, and plays the entrance-fee sequence that starts a race.
#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "models/lobby/lobby_summary.h"

namespace engine::ui {
class Box;
class Image;
class SkeletonGraphic;
}  // namespace engine::ui

namespace zubo {

class PvPLobbyPanelView;
class PvPLobbyPlayerHolderManager;
enum class ConnectionStatus : int32_t;
enum class OpResult : uint8_t;

class LobbyManager : public Component {
 public:
  static inline Event<> LobbyReCreated;
  static inline Event<> PedestalLanded;
  static inline Event<> PlayerPaidBanana;
  static inline Event<> PaymentCompleted;

  // Shows the local player alone.
  void CreateNewLobby(bool isAutoJoin);
  // Shows a server lobby: the one given, whose first peer is the local player, or the party's own.
  void InstantiateTheLobby(bool isHost, std::optional<PartyLobbySummary> alteredLobbySummary);
  // Empties the fee pile and lets go of the lobby shown.
  void Dispose();
  void LeaveLobby();
  // Takes the entrance fees, then calls back to start the race.
  void OnAllPlayersReadyToPlay(Action callback);
  void StopCountdown();
  void LockAllSlots();
  void UnLockAllSlots();
  void ClearPendingPlayers();
  int GetPendingPlayerCount() const;
  void InvitePlayers();
  bool IsAnimationPlayingOnSlot(int slotIndex) const;
  PvPLobbyPlayerHolderManager* FindPlayerSlot(int64_t userId) const;
  PvPLobbyPlayerHolderManager* FindFirstAvailableSlot() const;

 private:
  friend class PvPLobbyPanelView;

  void OnAttach() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void AddPlayerToLobby(const LobbyPeerSummary& peer);
  void RemovePlayerFromLobby(const PlayerProfile& profile);
  void AddInvitationPendingPlayerToLobby(const PlayerProfile& profile);
  void CleanSlot(PvPLobbyPlayerHolderManager& slot);
  void SubscribeLobbyEvents();
  void UnsubscribeLobbyEvents();

  void OnPlayerLeft(int64_t userId, bool hostLeft);
  void OnLobbyStatusChanged(PartyLobbyState state);
  void OnRegisteredToMatchMaking(OpResult result, uint8_t estimatedMatchmakingTime);
  void OnEstimatedMatchmakingTimeSet(uint8_t estimatedMatchmakingTime);
  void OnPartyInviteSent(OpResult result, const PlayerProfile& invited);
  void OnInvitationResponded(const PlayerProfile& profile, bool accepted);
  void OnConnectionStatusChanged(ConnectionStatus status);
  Routine CountDown(uint8_t estimatedMatchmakingTime);

  void OnEnergyAnimationFinished();
  void OnCampfireCompleted(std::string_view animation);
  void CollectFees(int playerIndex, Action callback);
  ui::Image& MakeFeeToken(int playerIndex);

  // Filled by the layout, in display order: the local player's slot first.
  std::vector<Handle<PvPLobbyPlayerHolderManager>> _playerHolderControllers;
  std::vector<Handle<ui::Box>> _playerHolderPocketPositions;
  Handle<ui::Box> _feeCollection;
  Handle<ui::SkeletonGraphic> _campfire;
  Handle<PvPLobbyPanelView> _panel;
  float _feeCloseness = 5;
  std::optional<PartyLobbySummary> _lobbyInfo;
  PartyLobbyState _partyLobbyState = PartyLobbyState::InvitingParty;
  Vec2 _initialBananaCollectionPosition;
  Action _collectFeesCallbackAction;
  bool _isSpendResourcesInProgress = false;
  bool _isAutoJoin = false;
  RoutineHandle _countdown;
  Subscription _waitForLeave = Subscription::None;
  const QenLog _log{"LobbyManager", DebugLevels::Info};
};

}  // namespace zubo
