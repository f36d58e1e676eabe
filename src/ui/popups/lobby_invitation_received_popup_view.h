// Tells the player that a friend invites them into a league's lobby: who, dressed as they are, and
// what entering costs. Joining first checks that the player may enter that league.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "ui_framework/navigation/popup_view.h"
#include "ui_framework/params/popup_params.h"

namespace engine::ui {
class Box;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

enum class ConnectionStatus : int32_t;
enum class EnterPartyResult : uint8_t;
enum class OpResult : uint8_t;

class LobbyInvitationReceivedPopupView : public PopupView {
 public:
  static LobbyInvitationReceivedPopupView& Build(Object& parent);

  void Close() override;
  void OnOpened() override;
  void Open(const PopupParams& params) override;
  // Confines the mascot to the popup's window.
  void SetMaterialProperties();

  void OnJoinButtonClick();
  void OnDenyButtonClick();
  void RespondPartyInvite(bool accepted);
  void OnEnteredLeague(EnterPartyResult result, LeagueId league);
  void OnPartyInvitationRespond(OpResult result, bool joined);
  void OnLeftFromLobby(OpResult result);
  void OnPartyInviteCancelled(int32_t inviterUserId);
  void OnConnectionStatusChanged(ConnectionStatus status);

  std::string PlayerName() const;
  void SetPlayerName(std::string_view name);

 private:
  // Whom an answer goes to. Kept apart from the fields, which the next invitation's opening
  // replaces while an acceptance may still wait for a shortage popup or for leaving a lobby.
  struct Inviter {
    int64_t UserId = 0;
    int64_t PartyLobbyId = 0;
    ConnectionInfo Connection;
  };

  Inviter ShownInviter() const;
  void Respond(const Inviter& inviter, bool accepted);
  void DressMascot();
  void OnNotEnoughPopupClosed(bool isSuccess, const Inviter& inviter);
  void StopListeningToInvitation();
  void ShowFailure(std::string_view descriptionTerm);

  std::optional<LobbyInvitationReceivedParams> _invitationReceivedParams;
  LeagueId _leagueId{};
  PlayerProfile _inviterPlayerProfile;
  int64_t _inviterPartyLobbyId = 0;
  ConnectionInfo _inviterConnectionInfo;
  Sprite _clipTex;
  bool _isListeningToInvitation = false;
  std::optional<Inviter> _acceptanceAfterLeaving;

  Handle<ui::Box> _layoutRect;
  Handle<ui::Label> _playerNameText;
  Handle<ui::Box> _feeField;
  Handle<ui::Label> _feePriceText;
  Handle<ui::Image> _feeImage;
  // The corners of the window in which the mascot shows.
  std::vector<Handle<Object>> _clipFrameVerts;
  const QenLog _log{"LobbyInvitationReceivedPopupView", DebugLevels::Debug};
};

}  // namespace zubo
