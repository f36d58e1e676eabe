/*
 * Moves one lobby slot between its states and keeps its picture in step. Joined and invited
 * players both go through the base class's LoadPlayer; what sets an invited one apart is the
 * dimmed skeleton and the active marker, and IsPending reads that marker instead of a flag of its
 * own. Whether the slot is taken is kept separately, in _isPlayerLoaded. A withdrawn invitation is
 * settled in two steps: CancelInvite sends the request, and OnPartyInviteCancelSent empties the
 * slot when the reply comes.
 */
#include "match_ui/online/lobby/pvp_lobby_player_holder_manager.h"

#include "engine/animation/skeleton_graphic.h"
#include "engine/ui/label.h"
#include "match_ui/online/lobby/lobby_manager.h"
#include "match_ui/online/lobby/pending_player_view.h"
#include "match_ui/online/lobby/pvp_lobby_panel_view.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui/kit/push_button.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr float PendingShade = 0.25f;
constexpr float PendingAlpha = 0.8f;

}  // namespace

void PvPLobbyPlayerHolderManager::LoadPlayer(const PlayerProfile& playerInfo) {
  PlayerHolderManager::LoadPlayer(playerInfo);
  _isPlayerLoaded = true;
  // An invited player who joins may still stand dimmed in this slot, so the tint and the marker
  // are reset here.
  ClearPendingPlayerView();
  SetHolderToPlayerAvatarView();
}

// Resets the picture but not _isPlayerLoaded: after this call alone GetIfHolderIsAvailable still
// answers as before. UnloadPlayer is the call that frees the slot.
void PvPLobbyPlayerHolderManager::CleanPlayerViewInfo() {
  PlayerHolderManager::CleanPlayerViewInfo();
  if (PlayerNickNameText) PlayerNickNameText->SetText("");
  SetHolderToInviteView();
  ClearPendingPlayerView();
}

void PvPLobbyPlayerHolderManager::UnloadPlayer() {
  CleanPlayerViewInfo();
  HolderInfo.reset();
  _isPlayerLoaded = false;
}

void PvPLobbyPlayerHolderManager::AssignJoinedPlayer(const LobbyPeerSummary& lobbyPeer) {
  // LoadPlayer takes only the profile, so the peer's whole summary is stored here.
  HolderInfo = lobbyPeer;
  LoadPlayer(lobbyPeer.PlayerProfile);
}

void PvPLobbyPlayerHolderManager::LoadInvitationResponsePendingPlayer(
    const PlayerProfile& playerInfo) {
  // Calls the base version by name, because this class's own LoadPlayer gives the slot the look of
  // a joined player.
  PlayerHolderManager::LoadPlayer(playerInfo);
  // The caller passes a profile and no peer summary, so one is made here with a strength of 1.
  HolderInfo = LobbyPeerSummary{.PlayerProfile = playerInfo, .PvPStrength = 1};
  // An unanswered invitation takes up the slot as well, so nobody else is put there meanwhile.
  _isPlayerLoaded = true;
  SetPendingPlayerView();
  SetHolderToPlayerAvatarView();
}

void PvPLobbyPlayerHolderManager::SetPendingPlayerView() {
  // The shade multiplies the present tint: white becomes 0.25 in each channel, at alpha 0.8. Calls
  // compound, so a second one without ClearPendingPlayerView in between would give 0.0625.
  const Color tint = PlayerSkeletonAnimation->Tint();
  PlayerSkeletonAnimation->SetTint(
      {tint.R * PendingShade, tint.G * PendingShade, tint.B * PendingShade, PendingAlpha});
  _pendingPlayerView->Host().SetActive(true);
}

void PvPLobbyPlayerHolderManager::ClearPendingPlayerView() {
  PlayerSkeletonAnimation->SetTint({1, 1, 1, 1});
  _pendingPlayerView->HideView();
}

void PvPLobbyPlayerHolderManager::SetHolderToPlayerAvatarView() {
  _inviteField->Host().SetActive(false);
  _playerAvatarField->Host().SetActive(true);
}

void PvPLobbyPlayerHolderManager::SetHolderToInviteView() {
  _playerAvatarField->Host().SetActive(false);
  _inviteField->Host().SetActive(true);
}

// Hides the contents and locks the button but leaves _inviteField itself active, so the choice
// between invitation and avatar is not touched.
void PvPLobbyPlayerHolderManager::BlockInvitingField() {
  HideInvite();
  _inviteButton->SetInteractable(false);
}

void PvPLobbyPlayerHolderManager::UnBlockInvitingField() {
  ShowInvite();
  _inviteButton->SetInteractable(true);
}

void PvPLobbyPlayerHolderManager::ShowInvite() { _inviteImageAndText->Host().SetActive(true); }

void PvPLobbyPlayerHolderManager::HideInvite() { _inviteImageAndText->Host().SetActive(false); }

bool PvPLobbyPlayerHolderManager::IsPending() const {
  return _pendingPlayerView->Host().IsActive();
}

void PvPLobbyPlayerHolderManager::CancelInvite() {
  Client::Game()->CancelPartyInvite(GetUserId());
  GameClient::PartyInviteCancelSent.Subscribe(
      this, &PvPLobbyPlayerHolderManager::OnPartyInviteCancelSent);
}

void PvPLobbyPlayerHolderManager::OnPartyInviteCancelSent(OpResult result, int64_t /*userId*/) {
  // The reply names no slot: every slot that waits takes the first one.
  GameClient::PartyInviteCancelSent.Unsubscribe(
      this, &PvPLobbyPlayerHolderManager::OnPartyInviteCancelSent);
  // After a failure the slot is emptied too, but the lobby is not left.
  if (result != OpResult::Success) {
    _log.Error(fmt::format("Error at PartyInviteCancelSent. {}", result));
    UnloadPlayer();
    return;
  }
  if (HolderInfo) {
    _log.Info(fmt::format("Party Invite Cancel Sent for user{}", HolderInfo->PlayerProfile.UserId));
  }
  // The local shared_ptr holds the client for the whole block, even if leaving the lobby replaces
  // Client::PartyLobby.
  if (const std::shared_ptr<PartyLobbyClient> party = Client::PartyLobby) {
    const PartyLobbySummary& lobby = *party->LobbySummary;
    zubo::LobbyManager& lobbyManager =
        Nav::Panel()->GetDefinition<PvPLobbyPanelView>().LobbyManager();
    const size_t members = lobby.LobbyPeers.size() + lobby.LobbyBots.size();
    // One peer, no bots and nobody pending make 1, and the lobby is left; one peer and one bot
    // make 2, and it stays.
    if (members + lobbyManager.GetPendingPlayerCount() == 1) lobbyManager.LeaveLobby();
  }
  CleanPlayerViewInfo();
  _isPlayerLoaded = false;
  HolderInfo.reset();
}

}  // namespace zubo
