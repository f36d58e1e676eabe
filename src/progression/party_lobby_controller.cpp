/*
 * Turns server events and the player's choices into lobby panels, popups and events for the
 * screens. Handlers are attached to the client's events at creation, while the rejoin check and
 * the connection watch wait for the first main menu. Invitations queue in
 * `_pendingPartyInvitations`, whose front is the one on show; closing its popup drives the queue
 * forward. A lobby reported by the server passes through `OnJoinedToParty`, which picks lobby,
 * race or finished notice from its state. `_isUserWaitingToJoinParty` marks matchmaking without a
 * party and decides whether leaving the queue or losing the connection needs handling.
 */
#include "progression/party_lobby_controller.h"

#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "foundation/comparers/league_id_leaderboard_id_converter.h"
#include "progression/leaderboard_controller.h"
#include "progression/ui_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/loading_overlay.h"
#include "ui_framework/params/general_information_params.h"
#include "ui_framework/params/notification_params.h"
#include "ui_framework/params/panel_params.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

// These two values go only into the log text; the sleep behaviour itself is switched by
// `Screen::SetMaySleep`.
constexpr int NeverSleep = -1;
constexpr int SystemSleepSetting = -2;
constexpr std::string_view EmojiFolder = "racer/emotions/";

// The order of the tests decides which shortage is reported. Energy comes first, so even a ticket
// does not admit a player with none. A usable ticket or a covered fee then succeeds. Otherwise the
// fee itself names the missing currency, the soft part being looked at first: with a fee of 100
// soft and 0 hard that the player can't cover, the answer is `NotEnoughBanana`. A league absent
// from the configuration can succeed only by ticket.
EnterPartyResult Decide(LeagueId leagueId) {
  const Resource& resource = Client::AccountInfo.Resource;
  if (resource.Energy == 0) return EnterPartyResult::NotEnoughEnergy;
  const League* league = Client::GameConfig.Leagues.Find(leagueId);
  const bool coversFee = league && resource.IsEnoughFor(league->EntranceFee);
  if (Client::Game()->CouldUseTicket(leagueId) || coversFee) return EnterPartyResult::Success;
  if (!league) return EnterPartyResult::Unknown;
  if (league->EntranceFee.Soft != 0) return EnterPartyResult::NotEnoughBanana;
  if (league->EntranceFee.Hard != 0) return EnterPartyResult::NotEnoughCrystal;
  return EnterPartyResult::Unknown;
}

// False also when no panel is active, so callers need no null test of their own.
bool IsPanelActive(ContentType panel) {
  const Handle<PanelView> active = Nav::Panel()->ActivePanelView();
  return active && active->ContentType == panel;
}

// Closes the active popup, and acts once it has gone; at once when none is open.
void CloseActivePopupThen(Trackable* owner, Action then) {
  PopupManager& popups = *Nav::Popup();
  const Handle<PopupView> active = popups.ActivePopupView();
  if (!active) return then();
  // The handler needs its own subscription in order to end it, but that exists only once
  // `Subscribe` has returned. The shared holder is captured empty and filled afterwards.
  auto wait = std::make_shared<Subscription>();
  *wait = popups.Closed.Subscribe(owner, [wait, then = std::move(then)](ContentType) {
    // Ended before `then` runs, so that popups which the action opens and closes can't trigger it
    // a second time. The type of the closed popup is not looked at.
    Nav::Popup()->Closed.Unsubscribe(*wait);
    then();
  });
  // Comes after the subscription, so a popup that closes at once is still noticed.
  popups.Close();
}

}  // namespace

// These events are static members of `GameClient`. `ConnectionStatusChanged` belongs to the client
// instance instead, and is subscribed to in `OnMainMenuOpened`.
void PartyLobbyController::OnCreate() {
  GameClient::InvitedToParty.Subscribe(this, &PartyLobbyController::OnInvitedToParty);
  GameClient::PartyInviteCancelled.Subscribe(this, &PartyLobbyController::OnPartyInviteCancelled);
  GameClient::PartyInvitationRespondedByInvitedUser.Subscribe(
      this, &PartyLobbyController::OnPartyInvitationRespondedByInvitedUser);
  GameClient::JoinedToParty.Subscribe(this, &PartyLobbyController::OnJoinedToParty);
  GameClient::LeftFromLobby.Subscribe(this, &PartyLobbyController::OnLeftFromLobby);
  GameClient::RegisteredToMatchMaking.Subscribe(this,
                                                &PartyLobbyController::OnRegisteredToMatchMaking);
  for (const EmotionType emotion : ValuesOf<EmotionType>()) {
    // `None` stands for no emotion, so it gets no sprite and stays out of `EmojiTypes`, which is
    // taken from the dictionary's keys.
    if (emotion == EmotionType::None) continue;
    EmotionSpriteDictionary.Add(emotion, Sprite::Named(fmt::format("{}{}", EmojiFolder, emotion)));
  }
  EmojiTypes = EmotionSpriteDictionary.Keys();
}

void PartyLobbyController::OnStart() {
  if (const Handle<PanelManager> panels = Nav::Panel()) {
    panels->Opened.Subscribe(this, &PartyLobbyController::OnMainMenuOpened);
  }
}

// Acts on the first main menu only. Unsubscribing here keeps a later return to the menu from
// repeating the rejoin offer and from adding a second connection handler.
void PartyLobbyController::OnMainMenuOpened(ContentType panel) {
  if (panel != ContentType::MainMenuPanel) return;
  Nav::Panel()->Opened.Unsubscribe(this, &PartyLobbyController::OnMainMenuOpened);
  TryToRejoinPartyWithLobbyId();
  Client::Game()->ConnectionStatusChanged.Subscribe(
      this, &PartyLobbyController::OnConnectionStatusChanged);
}

void PartyLobbyController::EnterLeague(LeagueId league) {
  const EnterPartyResult result = Decide(league);
  // Set before the event is raised, so listeners already read the new league. A refused attempt
  // leaves the previous league in place.
  if (result == EnterPartyResult::Success) CurrentLeague = league;
  _log.Info(fmt::format("Enter Party Result: {}", result));
  EnteredLeague.Raise(result, league);
}

// A party client that still exists is settled without asking: a finished party is destroyed, any
// other is joined again by its lobby id. Without one, the lobby id in the account decides, and 0
// means that there is nothing to rejoin. Only this second case can lead to the popup with its two
// answers, where "No" clears the id.
void PartyLobbyController::TryToRejoinPartyWithLobbyId() {
  if (const std::shared_ptr<PartyLobbyClient> party = Client::PartyLobby) {
    if (party->LobbySummary->PartyLobbyState == PartyLobbyState::Finished) {
      Client::Game()->DestroyParty();
    } else {
      Client::Game()->JoinPartyLobby(party->LobbySummary->LobbyId, false);
    }
    return;
  }
  const int64_t lobbyId = Client::AccountInfo.LobbyId;
  if (lobbyId == 0) return;
  // With the campaign game panel active, the player is not asked and the join is requested
  // directly.
  if (IsPanelActive(ContentType::CampaignGamePanel)) {
    return Client::Game()->JoinPartyLobby(lobbyId, false);
  }
  GeneralInformationParams offer(
      Localization::Translate("GeneralInformations/PvP/AlreadyInParty"),
      Localization::Translate("GeneralInformations/PvP/WantToRejoin"), true,
      {{.Text = Localization::Translate("GeneralInformations/No"),
        .Color = ColorTemplates::UI::LightRed,
        .Action =
            [] {
              Client::Game()->ClearLobbyId();
              Nav::Popup()->Close(ContentType::GeneralInfoPopup);
            }},
       {.Text = Localization::Translate("GeneralInformations/Yes"),
        .Color = ColorTemplates::UI::Yellow,
        .Action = Bind(this, [this] {
          // `HandleMatchFinishedCondition` sets this back to true before registering its own
          // popup.
          Nav::Popup()->ShouldOpenPopup = false;
          // The offer is normally the active popup at this point, so the join waits until it has
          // closed. The lobby id is read only then, from the account as it stands at that moment.
          CloseActivePopupThen(
              this, [] { Client::Game()->JoinPartyLobby(Client::AccountInfo.LobbyId, true); });
        })}});
  offer.ForceShow = true;
  Nav::Popup()->Register(std::move(offer));
}

// Holds at most one invitation per inviter, in order of arrival. If users 7, 9 and 7 invite in
// turn, the first opens a popup, the second waits behind it, and the third is logged and dropped.
// A popup is opened here only when the list was empty before, since otherwise the front one is
// still being answered.
void PartyLobbyController::OnInvitedToParty(const InvitedToPartyEvent& invitation) {
  const int64_t inviter = invitation.InviterPlayerProfile.UserId;
  const auto sameInviter = [inviter](const InvitedToPartyEvent& pending) {
    return pending.InviterPlayerProfile.UserId == inviter;
  };
  if (std::ranges::any_of(_pendingPartyInvitations, sameInviter)) {
    return _log.Error(fmt::format("{} has sent duplicate invitations.", inviter));
  }
  _pendingPartyInvitations.push_back(invitation);
  if (_pendingPartyInvitations.size() == 1) OpenLobbyInvitationReceivedPopup(&invitation);
}

void PartyLobbyController::OpenLobbyInvitationReceivedPopup(const InvitedToPartyEvent* invitation) {
  if (IsPanelActive(ContentType::PvpLobbyPanel) && Client::PartyLobby &&
      Client::PartyLobby->LobbySummary->PartyLobbyState >= PartyLobbyState::Matchmaking) {
    Nav::Popup()->RemoveFromWhiteList(ContentType::PvpLobbyPanel,
                                      ContentType::InvitationReceivedPopup);
  }
  // Kept as a copy because the queue entry is erased when the popup closes, while
  // `OnInvitationPopupClosed` still needs its league afterwards.
  if (invitation) {
    _lastInvitedToPartyEvent = *invitation;
  } else if (!_pendingPartyInvitations.empty()) {
    _lastInvitedToPartyEvent = _pendingPartyInvitations.front();
  } else {
    return;
  }
  _hasLastInvitation = true;
  LobbyInvitationReceivedParams popup(_lastInvitedToPartyEvent);
  popup.CloseCallback = Bind(this, &PartyLobbyController::OnInvitationPopupClosed);
  Nav::Popup()->Register(std::move(popup));
}

void PartyLobbyController::OnPartyInviteCancelled(int32_t inviterUserId) {
  if (_pendingPartyInvitations.empty()) return;
  // Widened to the 64-bit type of the profiles' `UserId` for the comparison.
  const auto inviter = static_cast<int64_t>(inviterUserId);
  const auto isFrom = [inviter](const InvitedToPartyEvent& pending) {
    return pending.InviterPlayerProfile.UserId == inviter;
  };
  // The front entry is the one on show, so its popup must go with it. With 7 and 9 waiting, a
  // cancel from 7 takes down the popup and shows 9, while a cancel from 9 just shortens the list.
  // An inviter who is not in the list changes nothing.
  if (isFrom(_pendingPartyInvitations.front())) {
    // The popup's close callback would take the next invitation too, so it is dropped first.
    PopupManager& popups = *Nav::Popup();
    popups.Remove(ContentType::InvitationReceivedPopup);
    const Handle<PopupView> active = popups.ActivePopupView();
    if (active && active->ContentType == ContentType::InvitationReceivedPopup) {
      active->CloseCallback = nullptr;
      popups.Close(ContentType::InvitationReceivedPopup);
    }
    // The close callback that normally removes the front entry has been cleared, so it is removed
    // by hand.
    _pendingPartyInvitations.erase(_pendingPartyInvitations.begin());
    if (!_pendingPartyInvitations.empty()) OpenLobbyInvitationReceivedPopup(nullptr);
    return;
  }
  const auto found = std::ranges::find_if(_pendingPartyInvitations, isFrom);
  if (found != _pendingPartyInvitations.end()) _pendingPartyInvitations.erase(found);
}

// The answered invitation leaves the queue first, whatever the answer. After a refusal the next
// one is shown. After an acceptance the player leaves matchmaking and the others are declined, as
// only one party can be joined: with 7, 9 and 12 waiting, accepting 7 sends a refusal to 9 and 12
// and empties the list.
void PartyLobbyController::OnInvitationPopupClosed(bool invitationSuccess) {
  if (!_pendingPartyInvitations.empty()) {
    _pendingPartyInvitations.erase(_pendingPartyInvitations.begin());
  }
  if (!invitationSuccess) {
    if (!_pendingPartyInvitations.empty()) OpenLobbyInvitationReceivedPopup(nullptr);
    return;
  }
  if (!_hasLastInvitation) return _log.Error("There is no invitation available!!!");
  RemoveFromMatchmaking(_lastInvitedToPartyEvent.LeagueId);
  for (const InvitedToPartyEvent& declined : _pendingPartyInvitations) {
    Client::Game()->RespondPartyInvite(declined.InviterPlayerProfile.UserId, declined.PartyLobbyId,
                                       declined.ConnectionInfo, false);
  }
  _pendingPartyInvitations.clear();
}

void PartyLobbyController::OnPartyInvitationRespondedByInvitedUser(const PlayerProfile& profile,
                                                                   bool accepted) {
  // Must be set before the `_Desc` text is translated, since that translation takes the shared
  // parameters and the inserted name comes from them.
  ZuBo::Instance()->LocalizationParameters->Set("PlayerID", profile.UserName);
  const std::string stem =
      accepted ? "Social/PartyInvitationAccepted" : "Social/PartyInvitationRejected";
  const LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  GeneralInformationNotificationParams notice(
      {}, Localization::Translate(stem), Localization::Translate(stem + "_Desc", parameters),
      ColorTemplates::Background::Blue,
      accepted ? ColorTemplates::UI::LightGreen : ColorTemplates::UI::LightRed);
  notice.NavigationType = NavigationType::Stack;
  Nav::Notification()->Register(std::move(notice));
}

// No lobby and a finished one are treated alike, as a match that is over. For any other state the
// screen is kept awake until `OnLeftFromLobby` reports success, and `CurrentLeague` is set before
// `JoinLobby` uses it for the panel.
void PartyLobbyController::OnJoinedToParty(const std::shared_ptr<PartyLobbySummary>& lobby) {
  if (!lobby || lobby->PartyLobbyState == PartyLobbyState::Finished) {
    return HandleMatchFinishedCondition();
  }
  Screen::SetMaySleep(false);
  _log.Info(fmt::format("Sleep timeout set to NeverSleep {}", NeverSleep), "OnJoinedToParty");
  CurrentLeague = lobby->LeagueId;
  const LeaderboardId leaderboard = LeagueIdLeaderboardIdConverter::Convert(CurrentLeague);
  // The data is requested only when the lobby's league belongs to a leaderboard other than the
  // player's current one.
  if (leaderboard != Client::PlayerProfile.CurrentLeaderboard) {
    ZuBo::Instance()->LeaderboardController->RequestData(leaderboard, true);
  }
  switch (lobby->PartyLobbyState) {
    case PartyLobbyState::InvitingParty:
    case PartyLobbyState::Matchmaking: JoinLobby(*lobby); break;
    case PartyLobbyState::ReadyForChoosingSpells:
      JoinLobby(*lobby);
      SpendResourcesAndStartMatch();
      break;
    default:
      // Relies on the order of the enum's values: from `ChoosingSpells` on, the match is under
      // way, so the player goes back into the race instead of the lobby panel. Any other state
      // that reaches this branch is ignored.
      if (lobby->PartyLobbyState >= PartyLobbyState::ChoosingSpells) {
        ZuBo::Instance()->ChangeGameType(GameType::Online);
        LocalPlayerRejoinedToMatch.Raise();
      }
      break;
  }
}

void PartyLobbyController::JoinLobby(const PartyLobbySummary& lobby) {
  _isUserWaitingToJoinParty = false;
  // The view gets its own copy, in which the local player fills the first slot.
  PartyLobbySummary shown = lobby;
  std::vector<LobbyPeerSummary>& peers = shown.LobbyPeers;
  const auto local =
      std::ranges::find(peers, Client::PlayerProfile.UserId,
                        [](const LobbyPeerSummary& peer) { return peer.PlayerProfile.UserId; });
  // Swapping moves just two entries: peers 5, 8, 3 with local player 3 become 3, 8, 5. A local
  // player missing from the list leaves the order as it was.
  if (peers.size() > 1 && local != peers.end()) std::iter_swap(peers.begin(), local);
  // Raised even when the lobby panel is already open, so a repeated join hands it the current
  // peers without changing the panel.
  LobbyJoined.Raise(shown);
  if (!IsPanelActive(ContentType::PvpLobbyPanel)) {
    Nav::Panel()->ChangePanel(PvPLobbyPanelParams(CurrentLeague, false));
  }
}

// The race starts only when a listener of `FeesDue` runs the action it receives. That action is a
// temporary which ends with the `Raise`, so a listener that wants to call it later must keep a
// copy. The multiplayer controller is looked up when the action runs, and may be absent.
void PartyLobbyController::SpendResourcesAndStartMatch() {
  FeesDue.Raise([] {
    if (const auto multiplayer = ZuBo::Instance()->MultiplayerController) multiplayer->StartMatch();
  });
}

void PartyLobbyController::HandleMatchFinishedCondition() {
  Client::Game()->DestroyParty();
  if (const auto overlay = ZuBo::Instance()->UiController->LightweightLoadingOverlayManager) {
    overlay->Close();
  }
  // Popups may have been switched off by the rejoin answer, so they are allowed again before the
  // notice is registered.
  Nav::Popup()->ShouldOpenPopup = true;
  CloseActivePopupThen(this, [] {
    Nav::Popup()->Register(ContentType::MatchIsFinishedPopup, NavigationType::Stack);
  });
}

// Counterpart of `OnJoinedToParty`: the screen may sleep again once the lobby has really been
// left. A failed leave keeps it awake.
void PartyLobbyController::OnLeftFromLobby(OpResult result) {
  if (result != OpResult::Success) return;
  Screen::SetMaySleep(true);
  _log.Info(fmt::format("Sleep timeout set to SystemSetting {}", SystemSleepSetting));
}

void PartyLobbyController::OnRegisteredToMatchMaking(OpResult result, uint8_t /*estimatedTime*/) {
  if (result != OpResult::Success) {
    _log.Error(fmt::format("Problem at registering to Matchmaking!{}", result));
  }
  _log.Info("Register Matchmaking success!");
  if (!Client::PartyLobby) _isUserWaitingToJoinParty = true;
}

// Does nothing unless the player waits in matchmaking without a party, so
// `OnInvitationPopupClosed` can call it unconditionally.
void PartyLobbyController::RemoveFromMatchmaking(LeagueId league) {
  if (!_isUserWaitingToJoinParty) return;
  Client::Game()->RemoveFromMatchMaking(league);
  GameClient::RemovedFromMatchMaking.Subscribe(this,
                                               &PartyLobbyController::OnRemovedFromMatchMaking);
}

void PartyLobbyController::OnRemovedFromMatchMaking(OpResult result) {
  GameClient::RemovedFromMatchMaking.Unsubscribe(this,
                                                 &PartyLobbyController::OnRemovedFromMatchMaking);
  if (result != OpResult::Success) {
    _log.Error(fmt::format("Remove from matchmaking failed: {}", result));
  }
  _log.Info("Remove from matchmaking success");
  _isUserWaitingToJoinParty = false;
}

// Matters only to a player waiting without a party. A disconnect that the client itself is waiting
// for is left alone; any other one resets the lobby's screen and ends the wait.
void PartyLobbyController::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected || !_isUserWaitingToJoinParty) return;
  if (Client::Game()->IsUserWaitingForForceDisconnect()) return;
  LobbyReset.Raise();
  _isUserWaitingToJoinParty = false;
}

}  // namespace zubo
