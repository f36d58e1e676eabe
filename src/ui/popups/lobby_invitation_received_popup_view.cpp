#include "ui/popups/lobby_invitation_received_popup_view.h"

#include "app_services/assets_container.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/coroutine_controller.h"
#include "foundation/display/color_templates.h"
#include "foundation/formatting/format_extension.h"
#include "foundation/visuals/clip_mask_generator.h"
#include "match_ui/online/lobby/lobby_manager.h"
#include "match_ui/online/lobby/pvp_lobby_panel_view.h"
#include "progression/not_enough_currency_controller.h"
#include "progression/party_lobby_controller.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/general_information_params.h"
#include "ui_framework/widgets/layout_helper.h"

namespace zubo {
namespace {

constexpr size_t MaxClipCorners = 10;
constexpr int ClipDownsampleLevel = 2;

PartyLobbyController& Parties() { return *ZuBo::Instance()->PartyLobbyController; }

}  // namespace

void LobbyInvitationReceivedPopupView::Open(const PopupParams& params) {
  // Shown again once it wears the inviter's outfit.
  if (ZuboMascotView::MascotSkeleton) ZuboMascotView::MascotSkeleton->IsVisible = false;
  _invitationReceivedParams = params.As<LobbyInvitationReceivedParams>();
  StopListeningToInvitation();
  GameClient::PartyInviteCancelled.Subscribe(
      this, &LobbyInvitationReceivedPopupView::OnPartyInviteCancelled);

  const InvitedToPartyEvent& invitation = _invitationReceivedParams->InvitedToPartyEvent;
  _leagueId = invitation.LeagueId;
  const League* league = Client::GameConfig.Leagues.Find(_leagueId);
  _inviterPlayerProfile = invitation.InviterPlayerProfile;
  _inviterPartyLobbyId = invitation.PartyLobbyId;
  _inviterConnectionInfo = invitation.ConnectionInfo;
  _log.Info(fmt::format("Invited league: {}", _leagueId));
  SetPlayerName(_inviterPlayerProfile.UserName);

  // Joining such a league ends in "League couldn't found.", so no fee is made up for it.
  _feeField->Host().SetActive(league != nullptr);
  if (league) {
    const Currency& fee = league->EntranceFee;
    _feePriceText->SetText(FormatExtension::Grouped(std::max(fee.Soft, fee.Hard)));
    _feeImage->SetSprite(fee.Soft < fee.Hard ? AssetsContainer::HardCurrencyIcon()
                                             : AssetsContainer::SoftCurrencyIcon());
  }
  Client::Game()->ConnectionStatusChanged.Subscribe(
      this, &LobbyInvitationReceivedPopupView::OnConnectionStatusChanged);
  _isListeningToInvitation = true;
  PopupView::Open(params);
}

void LobbyInvitationReceivedPopupView::OnOpened() {
  PopupView::OnOpened();
  CoroutineController::DoAfterFixedUpdate(this, [this] { DressMascot(); });
}

// The inviter is shown without a back item.
void LobbyInvitationReceivedPopupView::DressMascot() {
  if (!_invitationReceivedParams || !Host().IsActiveSelf()) return;
  CharacterCustomization& outfit =
      _invitationReceivedParams->InvitedToPartyEvent.InviterPlayerProfile.CharacterCustomization;
  outfit.ActiveEquipments[EquipmentSlot::Back] = EquipmentSetId::None;
  ZuBo::Instance()->UiController->ZuboMascotView->CustomizeCharacter(outfit);
  SetMaterialProperties();
  if (ZuboMascotView::MascotSkeleton) ZuboMascotView::MascotSkeleton->IsVisible = true;
  LayoutHelper::ForceRebuildLayoutImmediate(_layoutRect->Host(), true);
}

void LobbyInvitationReceivedPopupView::SetMaterialProperties() {
  _log.Debug("___MaterialPropertiesSetted");
  std::vector<Vec2> polygon;
  if (!_clipFrameVerts.empty()) {
    const Camera& camera = *ZuBo::Instance()->UiController->UICamera;
    for (size_t i = 0; i < std::min(_clipFrameVerts.size(), MaxClipCorners); ++i) {
      polygon.push_back(camera.WorldToScreen(_clipFrameVerts[i]->Position()));
    }
  } else {
    const Vec2 screen = Screen::Size();
    polygon = {{0, 0}, {screen.x, 0}, screen, {0, screen.y}};
  }
  _clipTex = ClipMaskGenerator::ClipMaskFromPolygon(polygon, ClipDownsampleLevel);
  if (ZuboMascotView::MascotSkeleton) {
    ZuboMascotView::MascotSkeleton->ClipMask = SkeletonPlayer::Mask{_clipTex, std::nullopt};
  }
}

void LobbyInvitationReceivedPopupView::Close() {
  StopListeningToInvitation();
  // The mascot is shared: the next screen shows it whole.
  if (ZuboMascotView::MascotSkeleton) {
    ZuboMascotView::MascotSkeleton->ClipMask.reset();
    ZuboMascotView::MascotSkeleton->IsVisible = true;
  }
  PopupView::Close();
}

void LobbyInvitationReceivedPopupView::StopListeningToInvitation() {
  if (!std::exchange(_isListeningToInvitation, false)) return;
  GameClient::PartyInviteCancelled.Unsubscribe(
      this, &LobbyInvitationReceivedPopupView::OnPartyInviteCancelled);
  if (const Handle<GameClient> game = Client::Game()) {
    game->ConnectionStatusChanged.Unsubscribe(
        this, &LobbyInvitationReceivedPopupView::OnConnectionStatusChanged);
  }
}

std::string LobbyInvitationReceivedPopupView::PlayerName() const { return _playerNameText->Text(); }

void LobbyInvitationReceivedPopupView::SetPlayerName(std::string_view name) {
  _playerNameText->SetText(name);
}

void LobbyInvitationReceivedPopupView::OnJoinButtonClick() {
  PartyLobbyController& parties = Parties();
  parties.EnteredLeague.Unsubscribe(this, &LobbyInvitationReceivedPopupView::OnEnteredLeague);
  parties.EnteredLeague.Subscribe(this, &LobbyInvitationReceivedPopupView::OnEnteredLeague);
  parties.EnterLeague(_leagueId);
}

void LobbyInvitationReceivedPopupView::OnDenyButtonClick() {
  RespondPartyInvite(false);
  IsSuccess = false;
  Nav::Popup()->Close();
}

void LobbyInvitationReceivedPopupView::RespondPartyInvite(bool accepted) {
  Respond(ShownInviter(), accepted);
}

LobbyInvitationReceivedPopupView::Inviter LobbyInvitationReceivedPopupView::ShownInviter() const {
  return {_inviterPlayerProfile.UserId, _inviterPartyLobbyId, _inviterConnectionInfo};
}

void LobbyInvitationReceivedPopupView::Respond(const Inviter& inviter, bool accepted) {
  GameClient& game = *Client::Game();
  if (!accepted) {
    return game.RespondPartyInvite(inviter.UserId, inviter.PartyLobbyId, inviter.Connection, false);
  }
  GameClient::PartyInvitationRespond.Unsubscribe(
      this, &LobbyInvitationReceivedPopupView::OnPartyInvitationRespond);
  GameClient::PartyInvitationRespond.Subscribe(
      this, &LobbyInvitationReceivedPopupView::OnPartyInvitationRespond);
  if (!Client::PartyLobby) {
    return game.RespondPartyInvite(inviter.UserId, inviter.PartyLobbyId, inviter.Connection, true);
  }
  // The acceptance waits until the player has left the lobby that they are in.
  _acceptanceAfterLeaving = inviter;
  GameClient::LeftFromLobby.Unsubscribe(this, &LobbyInvitationReceivedPopupView::OnLeftFromLobby);
  GameClient::LeftFromLobby.Subscribe(this, &LobbyInvitationReceivedPopupView::OnLeftFromLobby);
  Nav::Panel()->GetDefinition<PvPLobbyPanelView>().LobbyManager().LeaveLobby();
}

void LobbyInvitationReceivedPopupView::OnEnteredLeague(EnterPartyResult result,
                                                       LeagueId /*league*/) {
  Parties().EnteredLeague.Unsubscribe(this, &LobbyInvitationReceivedPopupView::OnEnteredLeague);
  const std::function<void(bool)> onShortageClosed =
      Bind(this, [this, inviter = ShownInviter()](bool isSuccess) {
        OnNotEnoughPopupClosed(isSuccess, inviter);
      });
  if (result == EnterPartyResult::Success) {
    IsSuccess = true;
    Nav::Popup()->Close();
    return RespondPartyInvite(true);
  }
  if (result == EnterPartyResult::NotEnoughEnergy) {
    PopupParams energy(ContentType::NotEnoughEnergyPopup, NavigationType::Queue);
    energy.CloseCallback = onShortageClosed;
    energy.PassCallbackToOpeningPopup = true;
    Nav::Popup()->Register(std::move(energy));
  } else if (const League* league = Client::GameConfig.Leagues.Find(_leagueId)) {
    ZuBo::Instance()->NotEnoughCurrencyController->ShowNotEnoughPopup(
        league->EntranceFee, onShortageClosed, false, true);
  } else {
    _log.Error("League couldn't found.");
  }
  IsSuccess = false;
  Nav::Popup()->Close();
}

// The party controller has shown the next invitation already when this one closed, so it is not
// queued a second time.
void LobbyInvitationReceivedPopupView::OnNotEnoughPopupClosed(bool isSuccess,
                                                              const Inviter& inviter) {
  if (isSuccess) return Respond(inviter, true);
  PopupManager& popups = *Nav::Popup();
  const bool isShown = popups.ActiveType() == ContentType::InvitationReceivedPopup ||
                       popups.ExistsInQueue(ContentType::InvitationReceivedPopup);
  if (!isShown) Parties().OpenLobbyInvitationReceivedPopup(nullptr);
}

void LobbyInvitationReceivedPopupView::OnPartyInvitationRespond(OpResult result, bool /*joined*/) {
  GameClient::PartyInvitationRespond.Unsubscribe(
      this, &LobbyInvitationReceivedPopupView::OnPartyInvitationRespond);
  if (result == OpResult::Success) return;
  const bool isOver = result == OpResult::NoLobbyFound || result == OpResult::AlreadyStartedMatch;
  ShowFailure(isOver ? "GeneralInformations/LobbyInvitationReceived/MatchStarted"
                     : "GeneralInformations/LobbyInvitationReceived/Error");
}

void LobbyInvitationReceivedPopupView::ShowFailure(std::string_view descriptionTerm) {
  const std::string description = Localization::Translate(descriptionTerm);
  Nav::Popup()->CloseAndDo([description] {
    GeneralInformationParams message("", description, true,
                                     {{.Text = Localization::Translate("GeneralInformations/Okay"),
                                       .Color = ColorTemplates::UI::LightBlue,
                                       .Action = [] { Nav::Popup()->Close(); }}});
    message.ForceShow = true;
    Nav::Popup()->Register(std::move(message));
  });
}

void LobbyInvitationReceivedPopupView::OnLeftFromLobby(OpResult /*result*/) {
  GameClient::LeftFromLobby.Unsubscribe(this, &LobbyInvitationReceivedPopupView::OnLeftFromLobby);
  const std::optional<Inviter> inviter = std::exchange(_acceptanceAfterLeaving, std::nullopt);
  if (!inviter) return;
  Client::Game()->RespondPartyInvite(inviter->UserId, inviter->PartyLobbyId, inviter->Connection,
                                     true);
}

// The party controller closes the popup. A cancellation by the inviter of an invitation that waits
// behind this one leaves it alone.
void LobbyInvitationReceivedPopupView::OnPartyInviteCancelled(int32_t inviterUserId) {
  if (static_cast<int64_t>(inviterUserId) != _inviterPlayerProfile.UserId) return;
  StopListeningToInvitation();
  IsSuccess = false;
}

void LobbyInvitationReceivedPopupView::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected) return;
  Nav::Popup()->Close(ContentType::InvitationReceivedPopup);
}

}  // namespace zubo
