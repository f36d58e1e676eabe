/*
 * Shows the result of an online race and takes the player on from there. `Open` matches the
 * ranking with the lobby's racers, fills the slots, takes over the emoji board and asks for an
 * interstitial ad. The three buttons end in `LeavePartyLobby`, which keeps the destination in
 * `_nextContent` until the lobby has been left; `OnLeftFromLobby` then changes the panel, or
 * enters the league again for another race and lets `OnEnteredLeague` decide. Subscriptions hang
 * on `_showing`, which both `Open` and `Close` renew, so an answer that comes after closing finds
 * no listener.
 */
#include "match_ui/online/result/multiplayer_victory_panel_view.h"

#include "app_services/ad_controller.h"
#include "app_services/assets_container.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "foundation/comparers/league_id_leaderboard_id_converter.h"
#include "match_ui/online/emoji/bot_emoji_controller.h"
#include "match_ui/online/emoji/emoji_manager.h"
#include "match_ui/online/lobby/lobby_manager.h"
#include "match_ui/online/lobby/pvp_lobby_panel_view.h"
#include "match_ui/online/result/multiplayer_victory_player.h"
#include "match_ui/online/result/place_rewards.h"
#include "progression/leagues_controller.h"
#include "progression/party_lobby_controller.h"
#include "progression/ui_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/navigation_links.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

constexpr int SlotCount = 4;

// Looks among the human peers first, then among the bots. The pointer leads into the lobby's own
// lists, so it holds only as long as `lobby` does; null means that neither list has the id.
const LobbyPeerSummary* FindRacer(const PartyLobbySummary& lobby, int64_t userId) {
  for (const auto* members : {&lobby.LobbyPeers, &lobby.LobbyBots}) {
    const auto found = std::ranges::find(*members, userId, [](const LobbyPeerSummary& member) {
      return member.PlayerProfile.UserId;
    });
    if (found != members->end()) return &*found;
  }
  return nullptr;
}

}  // namespace

zubo::PartyLobbyController& MultiplayerVictoryPanelView::PartyLobbyController() const {
  return *ZuBo::Instance()->PartyLobbyController;
}

void MultiplayerVictoryPanelView::Open(const PanelParams& params) {
  const auto* result = params.TryAs<MultiplayerVictoryPanelParams>();
  // Params of another type change nothing, and the panel is not opened.
  if (!result) return;
  // Drops what an earlier showing subscribed, so that opening twice does not handle an event
  // twice.
  _showing.Renew();
  MatchResults = result->MatchResultLobbyEvent;
  _multiplayerPlayers = {Player1, Player2, Player3, Player4};
  if (result->PartyLobby) {
    const PartyLobbySummary& lobby = *result->PartyLobby->LobbySummary;
    const std::vector<int64_t>& rankings = MatchResults.Rankings;
    // The index in the ranking is the finishing place. With three finishers the fourth slot stays
    // hidden; a fifth would have no slot and is passed over.
    for (int place = 0; place < std::min<int>(SlotCount, rankings.size()); ++place) {
      if (const LobbyPeerSummary* racer = FindRacer(lobby, rankings[place])) {
        // Done ahead of `PanelView::Open`, so the racers already stand in their places as the
        // panel appears.
        _multiplayerPlayers[place]->InitializeZubo(racer->PlayerProfile, place);
      } else {
        // The place stays hidden, and the loop goes on with the other finishers.
        _log.Error(fmt::format("The finisher {} is not in the lobby.", rankings[place]));
      }
    }
  } else {
    _log.Error("The result came without its lobby.");
  }
  const League* shown = LeagueOfBoard(Client::PlayerProfile.CurrentLeaderboard);
  // With no league for the player's board, the button keeps the tint it had.
  if (shown) _leagueSelectButtonImage->SetTint(AssetsContainer::GetLeagueColor(shown->LeagueId));
  _newLeagueNotification->SetActive(LeaguesController::IsNewLeagueNotificationsInShow);
  PanelView::Open(params);
  // The race's pages, which the page budget would keep beside the podium's own: they go in the
  // first frame that shows the podium through the lifting cover, before the podium's pages are
  // made, and not once the cover has gone, by when the two would have stood together. The racers'
  // page stays, since the podium draws it.
  LetUndrawnPagesGoAsShown();

  // The lobby's emoji board comes along.
  auto& lobbyPanel = Nav::Panel()->GetDefinition<PvPLobbyPanelView>();
  TalkArea = lobbyPanel.TalkArea;
  if (TalkArea) {
    // The container's own position would put the board beside the container, off the screen.
    TalkArea->Host().SetParent(&_talkAreaContainer->Host());
    TalkArea->Stretch();
  }
  if (const Handle<EmojiManager> board = ZuBo::Instance()->UiController->EmojiManager) {
    // The players of the race are cleared first; the board then works with the podium's slots.
    board->ClearCurrentPlayers(true);
    board->PopulateCurrentPlayers({Player1, Player2, Player3, Player4});
  }
  if (const Handle<MultiplayerController> race = ZuBo::Instance()->MultiplayerController) {
    if (race->MultiplayerLevelController) race->MultiplayerLevelController->HideCurrentLevel();
  }
  if (const Handle<BotEmojiController> chatter = ZuBo::Instance()->BotEmojiController) {
    chatter->Activate();
  }
  if (const Handle<NavigationLinks> links = NavigationLinks::Current()) {
    // Subscribed ahead of the request for the ad below, so that an ad which starts at once is
    // noticed too.
    links->InterstitialVideoStarted.Subscribe(&_showing, [this] { OnInterstitialVideoStarted(); });
    links->InterstitialVideoEnded.Subscribe(&_showing, [this] { OnInterstitialVideoEnded(); });
  }
  if (AdController* ads = AdController::Instance()) ads->ShowInterstitialAd(true);
  // Raised last, when slots, emoji board and subscriptions are ready for the listeners.
  MultiplayerVictoryPanelOpened.Raise(MatchResults);
}

// Stops scaled time while the ad runs, so that animations bound to it wait; the matching handler
// sets the scale to 1 again.
void MultiplayerVictoryPanelView::OnInterstitialVideoStarted() { Time::SetScale(0); }

void MultiplayerVictoryPanelView::OnInterstitialVideoEnded() { Time::SetScale(1); }

// Leads to another race in the same league, unless the player has outgrown the first one.
void MultiplayerVictoryPanelView::OnNextButtonClicked() {
  const League* amateur = Client::GameConfig.Leagues.Find(LeagueId::Amateur);
  const PlayerProfile& player = Client::PlayerProfile;
  // True just above the league's limit while the player is still on its board: with a limit of 5,
  // level 5 races again and level 6 goes to choose a league. A config without the league counts as
  // not outgrown.
  const bool outgrewAmateur = amateur && player.Level > amateur->MaxLevelRequirement &&
                              player.CurrentLeaderboard == LeaderboardId::Amateur;
  if (!outgrewAmateur) return LeavePartyLobby(ContentType::PvpLobbyPanel);
  // The player has outgrown the first league, and chooses a league from the highest open one.
  const Handle<LeaguesController> leagues = ZuBo::Instance()->LeaguesController;
  LeavePartyLobby(
      LeaguePanelParams(leagues ? leagues->HighestUnlockedLeagueId : LeagueId::Amateur));
}

// Goes to the league whose leaderboard the player is on, or failing that to the one the party
// controller holds.
void MultiplayerVictoryPanelView::OnHomeButtonClicked() {
  const League* shown = LeagueOfBoard(Client::PlayerProfile.CurrentLeaderboard);
  LeavePartyLobby(
      LeaguePanelParams(shown ? shown->LeagueId : PartyLobbyController().CurrentLeague));
}

void MultiplayerVictoryPanelView::OnChangeLeagueClicked() {
  LeavePartyLobby(ContentType::LeagueSelectPanel);
}

void MultiplayerVictoryPanelView::LeavePartyLobby(zubo::ContentType next) {
  LeavePartyLobby(PanelParams(next, PanelTransitionType::Crossfade));
}

// The common way out. The destination is stored because the server's answer comes later; with no
// party client there is nothing to wait for, and the next step follows at once.
void MultiplayerVictoryPanelView::LeavePartyLobby(Request<PanelParams> next) {
  ZuBo::Instance()->ChangeGameType(GameType::None);
  _nextContent = std::move(next);
  // A share of its own, which keeps the client alive through `LeaveLobby` even if the answer
  // arrives during that call and the party is destroyed.
  const std::shared_ptr<PartyLobbyClient> party = Client::PartyLobby;
  if (!party) return OnLeftFromLobby(OpResult::Success);
  _log.Warning("Party Lobby is not null, leaving from lobby");
  // A second press replaces the first wait, so that one answer is not handled twice.
  GameClient::LeftFromLobby.Unsubscribe(_leaving);
  _leaving = GameClient::LeftFromLobby.Subscribe(
      &_showing, [this](OpResult result) { OnLeftFromLobby(result); });
  party->LeaveLobby();
}

// Also called directly when there was no lobby to leave. A failure is logged and the player still
// moves on.
void MultiplayerVictoryPanelView::OnLeftFromLobby(OpResult result) {
  GameClient::LeftFromLobby.Unsubscribe(_leaving);
  _leaving = Subscription::None;
  if (result != OpResult::Success) {
    _log.Error(fmt::format("Leaving the finished lobby failed: {}", result));
  }
  // The race is over whatever the server said: a party client kept now would register the
  // finished lobby for the next race.
  if (Client::PartyLobby) Client::Game()->DestroyParty();
  _log.Warning(fmt::format("On Left From Lobby. Next content: {}", _nextContent->ContentType));
  ZuBo::Instance()->ChangeGameType(GameType::None);
  // The lobby panel is not opened from here: the league has to admit the player first. The
  // subscription precedes the request, so that an immediate answer is not lost.
  if (_nextContent->ContentType == ContentType::PvpLobbyPanel) {
    PartyLobbyController().EnteredLeague.Subscribe(
        &_showing,
        [this](EnterPartyResult entered, LeagueId league) { OnEnteredLeague(entered, league); });
    PartyLobbyController().EnterLeague(PartyLobbyController().CurrentLeague);
    return;
  }
  Nav::Panel()->ChangePanel(_nextContent);
}

// Success opens a new lobby and its panel. A refusal puts a popup over the podium, from where the
// player can press a button again.
void MultiplayerVictoryPanelView::OnEnteredLeague(EnterPartyResult result, LeagueId /*league*/) {
  // One answer ends the subscription; the next attempt makes its own and would otherwise be
  // answered twice.
  PartyLobbyController().EnteredLeague.UnsubscribeAll(&_showing);
  const LeagueId current = PartyLobbyController().CurrentLeague;
  const League* league = Client::GameConfig.Leagues.Find(current);
  switch (result) {
    case EnterPartyResult::Success:
      // The lobby is created before the change of panel, so it has been asked for by the time the
      // panel opens.
      Nav::Panel()->GetDefinition<PvPLobbyPanelView>().LobbyManager().CreateNewLobby(true);
      Nav::Panel()->ChangePanel(PvPLobbyPanelParams(current, true));
      break;
    case EnterPartyResult::NotEnoughBanana:
      // The popup needs the league's entrance fee, so without the league there is only a log
      // entry.
      if (!league) return _log.Error("League couldn't found.");
      Nav::Popup()->Register(NotEnoughBananaParams(league->EntranceFee.Soft));
      break;
    case EnterPartyResult::NotEnoughCrystal:
      if (!league) return _log.Error("League couldn't found.");
      Nav::Popup()->Register(NotEnoughCrystalParams(league->EntranceFee.Hard));
      break;
    case EnterPartyResult::NotEnoughEnergy:
      Nav::Popup()->Register(ContentType::NotEnoughEnergyPopup, NavigationType::Stack);
      break;
    case EnterPartyResult::Unknown: break;
  }
}

void MultiplayerVictoryPanelView::Close() {
  _showing.Renew();
  // The subscription it named went with `_showing`.
  _leaving = Subscription::None;
  // The two halves of `PanelView::Close`, hiding and `OnClosed`, with the clean-up between them.
  ContentBase::Close();  // NOLINT(bugprone-parent-virtual-call)
  // A slot with no racer in the next race stays hidden.
  for (const Handle<MultiplayerVictoryPlayer>& slot : {Player1, Player2, Player3, Player4}) {
    slot->Host().SetActive(false);
  }
  if (const ZuBo* root = ZuBo::Instance()) {
    // The counterpart of `Activate` in `Open`: the bots' chatter ends with the podium.
    if (const Handle<BotEmojiController> chatter = root->BotEmojiController) chatter->Dispose();
  }
  OnClosed();
}

}  // namespace zubo
