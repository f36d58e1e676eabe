#include "match_ui/online/lobby/pvp_lobby_panel_view.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "foundation/comparers/league_id_leaderboard_id_converter.h"
#include "foundation/display/color_templates.h"
#include "match_ui/online/lobby/lobby_manager.h"
#include "progression/party_lobby_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui/kit/kit.h"
#include "ui/kit/push_button.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/panel_params.h"

namespace zubo {
namespace {

PartyLobbyController& Parties() { return *ZuBo::Instance()->PartyLobbyController; }

}  // namespace

void PvPLobbyPanelView::Open(const PanelParams& panelParams) {
  const auto* request = panelParams.TryAs<PvPLobbyPanelParams>();
  if (!request) return;
  _shouldAutoJoinMatch = request->ShouldAutoJoinMatch;
  // With auto-join the league was set when it was entered.
  if (!_shouldAutoJoinMatch) Parties().CurrentLeague = request->CurrentLeague;
  PanelView::Open(panelParams);
  // The league's pages, or the victory screen's, which the page budget would keep beside the
  // lobby's.
  LetUndrawnPagesGoAsShown();
  // The container's own position would put the board beside the container, off the screen.
  TalkArea->Host().SetParent(&_talkAreaContainer->Host());
  TalkArea->Stretch();
  SetHeader();
  _readyButton->SetInteractable(false);
}

void PvPLobbyPanelView::OnOpened() {
  PanelView::OnOpened();
  SetCloseButtonVisibility(true);
  if (_shouldAutoJoinMatch) {
    FindMatch();
  } else {
    _readyButton->SetInteractable(true);
  }
}

void PvPLobbyPanelView::Close() { PanelView::Close(); }

void PvPLobbyPanelView::SetHeader() {
  const LeagueId league = Parties().CurrentLeague;
  // Before a league is entered there is none to name.
  const bool isKnown = Client::GameConfig.Leagues.Contains(league);
  _headerText->SetText(isKnown ? Localization::Translate(fmt::format("Leagues/{}", league)) : "");
  _headerText->SetTint(
      ColorTemplates::DictionarizedColors::LeagueColors.ValueOr(league, Color{0, 0, 0, 0}));
}

void PvPLobbyPanelView::SetTextField(bool isActive, std::string_view title,
                                     std::optional<std::string_view> description,
                                     std::string_view /*titleParam*/,
                                     std::string_view descriptionParam) {
  _textField->Host().SetActive(isActive);
  if (!isActive) return;
  LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  _estimatedTitleText->SetText(
      title.empty() ? std::string()
                    : Localization::Translate(fmt::format("PvPLobby/{}", title), parameters));
  if (!description) return;
  if (description->empty()) return _estimatedText->SetText("");
  parameters.Set("TimeLeft", std::string(descriptionParam));
  _estimatedText->SetText(
      Localization::Translate(fmt::format("PvPLobby/{}", *description), parameters));
}

void PvPLobbyPanelView::SetReadyButtonVisibility(bool isActive) {
  _readyButton->SetInteractable(isActive);
  _readyButton->Host().SetActive(isActive);
}

void PvPLobbyPanelView::SetCloseButtonVisibility(bool isActive) {
  _closeButton->Host().SetActive(isActive);
}

void PvPLobbyPanelView::FindMatch() {
  zubo::LobbyManager& lobby = *_lobbyManager;
  lobby.LockAllSlots();
  const int pending = lobby.GetPendingPlayerCount();
  SetReadyButtonVisibility(false);
  // The button's pressed face is on the popups' page, which the lobby draws no more once the button
  // has gone: it goes, rather than stand beside the racers' pages that the match brings.
  kit::LetUndrawnPagesGo();
  const std::shared_ptr<PartyLobbyClient> party = Client::PartyLobby;
  if (pending > 0) {
    if (party && party->LobbySummary->LobbyPeers.size() == 1) {
      // Nobody has answered: the player goes alone.
      lobby.LeaveLobby();
      auto wait = std::make_shared<Subscription>();
      *wait = GameClient::LeftFromLobby.Subscribe(this, [this, wait](OpResult result) {
        GameClient::LeftFromLobby.Unsubscribe(*wait);
        if (result != OpResult::Success) return;
        _lobbyManager->LockAllSlots();
        SetReadyButtonVisibility(false);
        Client::Game()->RegisterToMatchMaking(Parties().CurrentLeague);
      });
      return;
    }
    lobby.ClearPendingPlayers();
  }
  if (!party) return Client::Game()->RegisterToMatchMaking(Parties().CurrentLeague);
  std::vector<PlayerProfile> members;
  for (const LobbyPeerSummary& peer : party->LobbySummary->LobbyPeers) {
    if (peer.PlayerProfile.UserId != Client::PlayerProfile.UserId) {
      members.push_back(peer.PlayerProfile);
    }
  }
  Client::Game()->RegisterToMatchMakingAsParty(Parties().CurrentLeague, members);
}

void PvPLobbyPanelView::OnClosePanelClicked() {
  _lobbyManager->LeaveLobby();
  Nav::Panel()->ChangePanel(LeaguePanelParams(
      LeagueIdLeaderboardIdConverter::Convert(Client::PlayerProfile.CurrentLeaderboard)));
}

}  // namespace zubo
