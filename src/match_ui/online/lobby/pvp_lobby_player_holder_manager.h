// One slot of the online lobby: empty with an invitation, an invited player who has not answered,
// or a member of the lobby.
#pragma once

#include "match_ui/online/lobby/player_holder_manager.h"

namespace engine::ui {
class Box;
}

namespace zubo {

namespace kit {
class PushButton;
}
class PendingPlayerView;
enum class OpResult : uint8_t;

class PvPLobbyPlayerHolderManager : public PlayerHolderManager {
 public:
  void LoadPlayer(const PlayerProfile& playerInfo) override;
  void CleanPlayerViewInfo() override;

  void UnloadPlayer();
  void AssignJoinedPlayer(const LobbyPeerSummary& lobbyPeer);
  // The invited player, dimmed under the bouncing marker.
  void LoadInvitationResponsePendingPlayer(const PlayerProfile& playerInfo);
  void SetPendingPlayerView();
  void ClearPendingPlayerView();
  void SetHolderToPlayerAvatarView();
  void SetHolderToInviteView();
  void BlockInvitingField();
  void UnBlockInvitingField();
  void ShowInvite();
  void HideInvite();
  bool IsPending() const;
  bool GetIfHolderIsAvailable() const { return !_isPlayerLoaded; }
  // Withdraws the invitation of the player shown.
  void CancelInvite();

 private:
  friend class PvPLobbyPanelView;

  void OnPartyInviteCancelSent(OpResult result, int64_t userId);

  Handle<kit::PushButton> _inviteButton;
  Handle<ui::Box> _inviteImageAndText;
  Handle<ui::Box> _inviteField;
  Handle<ui::Box> _playerAvatarField;
  Handle<ui::Box> _playerSilhouette;
  Handle<PendingPlayerView> _pendingPlayerView;
  bool _isPlayerLoaded = false;
  const QenLog _log{"PvPLobbyPlayerHolderManager", DebugLevels::Info};
};

}  // namespace zubo
