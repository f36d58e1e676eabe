/*
 * Runs the panel of one league while it is open. Open settles which league to show, requests its
 * leaderboard, fills the league's side through Initialize, then starts the countdown and becomes
 * the list's source. The answer arrives later in LeaderboardRecieved, which stores the rows and
 * reloads the list, and the list asks the view for cells. The leaderboard handlers compare the id
 * they get with ShownLeaderboard, which follows the stored params. Close stops the countdown and
 * drops the subscriptions Open made.
 */
#include "ui/menus/league/league_panel_view.h"

#include "app_services/assets_container.h"
#include "engine/text/localization.h"
#include "foundation/comparers/league_id_leaderboard_id_converter.h"
#include "foundation/coroutine_controller.h"
#include "foundation/formatting/format_extension.h"
#include "foundation/formatting/time_formatter.h"
#include "match_ui/online/lobby/lobby_manager.h"
#include "match_ui/online/lobby/pvp_lobby_panel_view.h"
#include "progression/leagues_controller.h"
#include "progression/party_lobby_controller.h"
#include "race/episodes/episode_bundle_controller.h"
#include "race/episodes/episode_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui/kit/kit.h"
#include "ui/menus/league/league_leader_board_item.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"
#include "ui_framework/widgets/layout_helper.h"

namespace zubo {
namespace {

// The units' size in the countdown's markup; the counts are drawn larger, at the text's own size.
constexpr int CountdownUnitSize = 58;

// The crystals win when an amount holds both: 5 hard and 100 soft shows as 5 crystals. An amount
// without crystals counts as soft currency, even when it is zero.
bool PaysCrystals(const Currency& amount) { return amount.Hard != 0; }

Sprite CurrencyIcon(const Currency& amount) {
  return PaysCrystals(amount) ? AssetsContainer::HardCurrencyIcon()
                              : AssetsContainer::SoftCurrencyIcon();
}

uint32_t CurrencyAmount(const Currency& amount) {
  return PaysCrystals(amount) ? amount.Hard : amount.Soft;
}

// Works on the parent, because a text of a new width also shifts its neighbours in the row.
void RebuildParentLater(const Component& child) {
  LayoutHelper::ForceRebuildLayoutImmediate(Handle<Object>(child.Host().Parent()), true);
}

}  // namespace

Object& LeaguePanelView::EnterButtonObject() const { return _enterButton->Host(); }

void LeaguePanelView::OnCreate() {
  PanelView::OnCreate();
  Localization::LanguageChanged.Subscribe(this, &LeaguePanelView::OnLanguageChanged);
}

void LeaguePanelView::OnEnable() {
  PanelView::OnEnable();
  LeaderboardController::LeaderboardResetted.Subscribe(WhileEnabled(this),
                                                       &LeaguePanelView::OnLeaderboardResetted);
}

void LeaguePanelView::OnDisable() {
  // The rows go with the panel; the controller's list is not emptied for them.
  _data.clear();
  // Must follow the clearing: the list asks for the number of cells again and now gets 0.
  _leagueLeaderBoardScroller->ReloadData();
  PanelView::OnDisable();
}

// Params of another type skip the league's part, so the league, its reset date and its rows
// request stay as they were; the countdown and the list's source are still set.
void LeaguePanelView::Open(const PanelParams& params) {
  ZuBo::GameFocusChanged.Subscribe(this, &LeaguePanelView::OnGameFocusChanged);
  if (const auto* request = params.TryAs<LeaguePanelParams>()) {
    LeaguePanelParams shown = *request;
    const LeagueId highest = ZuBo::Instance()->LeaguesController->HighestUnlockedLeagueId;
    // A request for a league the player has not unlocked falls back to the highest unlocked one.
    // The params are const, hence the copy.
    if (shown.LeagueId > highest) shown.LeagueId = highest;
    const LeaderboardId leaderboard = LeagueIdLeaderboardIdConverter::Convert(shown.LeagueId);
    _newLeagueNotification->SetActive(LeaguesController::IsNewLeagueNotificationsInShow);
    const Leaderboard* board = Client::GameConfig.Leaderboards.Find(leaderboard);
    // Without a board the reset date is the present moment, so nothing remains by the time the
    // countdown looks and it ends without showing a second.
    _nextResetDate = board ? board->ExpiresAt : Client::ServerTimeNow();
    LeaderboardController& leaderboards = *ZuBo::Instance()->LeaderboardController;
    // Lasts for one matching answer: LeaderboardRecieved unsubscribes when the shown board
    // arrives, and Close does so if it never came.
    leaderboards.LeaderboardResponseReceived.Subscribe(this, &LeaguePanelView::LeaderboardRecieved);
    leaderboards.RequestData(leaderboard, true);
    // Must be stored before Initialize, which reads the league from it without a check.
    _leaguePanelParams = shown;
    Initialize();
  }
  PanelView::Open(params);
  // The menu's pages, which the page budget would keep beside the league's.
  LetUndrawnPagesGoAsShown();
  // Needs the reset date set above.
  StartCountdown();
  _leagueLeaderBoardScroller->SetSource(*this);
}

void LeaguePanelView::Close() {
  StopCountdown();
  PanelView::Close();
  ZuBo::GameFocusChanged.Unsubscribe(this, &LeaguePanelView::OnGameFocusChanged);
  // Checks both the root and its controller, so the panel can also close when either is already
  // gone.
  if (const ZuBo* root = ZuBo::Instance(); root && root->LeaderboardController) {
    root->LeaderboardController->LeaderboardResponseReceived.Unsubscribe(
        this, &LeaguePanelView::LeaderboardRecieved);
  }
}

void LeaguePanelView::Initialize() {
  const LeagueId leagueId = _leaguePanelParams->LeagueId;
  const League* league = Client::GameConfig.Leagues.Find(leagueId);
  // Leaves before anything is changed, so a league missing from the catalogue keeps the former
  // texts and colours on screen.
  if (!league) return _log.Error(fmt::format("The league {} is not in the catalogue.", leagueId));
  const Color color = AssetsContainer::GetLeagueColor(leagueId);

  _rowColor = color;
  _leagueNameText->SetText(Localization::Translate(fmt::format("Leagues/{}", leagueId)));
  _leagueImage->SetSprite(AssetsContainer::GetLeagueLogo(leagueId));

  const Reward* first = league->Rewards.empty() ? nullptr : &league->Rewards.front();
  const Currency firstPrize = first ? first->Resource.Currency : Currency();
  _firstPlaceCurrencyRewardImage->SetSprite(CurrencyIcon(firstPrize));
  _firstPlaceCurrencyRewardText->SetText(FormatExtension::Grouped(CurrencyAmount(firstPrize)));
  _firstPlaceScoreRewardText->SetText(FormatExtension::Grouped(first ? first->Score : 0));

  // One ticket is enough to enter, so a player who holds any sees a single ticket in the league's
  // colour in place of the fee.
  if (Client::AccountInfo.Tickets.ValueOr(leagueId, 0) > 0) {
    _entryFeeImage->SetSprite(AssetsContainer::TicketIcon());
    _entryFeeImage->SetTint(color);
    _entryFeeText->SetText("1");
  } else {
    // The same image shows tickets and currencies, so the tint has to go back to white, or a
    // currency icon would keep the colour of a ticket shown earlier.
    _entryFeeImage->SetTint({1, 1, 1, 1});
    _entryFeeImage->SetSprite(CurrencyIcon(league->EntranceFee));
    _entryFeeText->SetText(FormatExtension::Grouped(CurrencyAmount(league->EntranceFee)));
  }

  for (const auto& [order, part] : _colorizedParts) {
    // The new tint starts from the league's colour, not from the present tint, so opening the
    // panel repeatedly does not darken the parts. With a red of 0.8 and a brightness of 0.9 the
    // part gets 0.72, and its alpha stays as the layout set it.
    const float alpha = part.Part->Tint().A;
    const float brightness = part.Brightness;
    part.Part->SetTint({color.R * brightness, color.G * brightness, color.B * brightness, alpha});
  }
  RebuildParentLater(*_leagueNameText);
  RebuildParentLater(*_firstPlaceCurrencyRewardText);
  RebuildParentLater(*_firstPlaceScoreRewardText);
  RebuildParentLater(*_entryFeeText);
  LayoutHelper::ForceRebuildLayoutImmediate(Handle<Object>(&_rewardsField->Host()), true);
}

int LeaguePanelView::GetNumberOfCells() { return static_cast<int>(_data.size()); }

float LeaguePanelView::GetCellViewSize(int /*dataIndex*/) { return _leaderBoardItemTemplate.Size; }

// The index is only valid for the rows counted last, so each change to the stored rows is followed
// by a reload of the list.
ui::ListCell& LeaguePanelView::GetCellView(ui::ListView& list, int dataIndex) {
  LeagueLeaderBoardItem& row = list.TakeCell(_leaderBoardItemTemplate);
  row.SetColor(_rowColor);
  row.SetData(_data.at(dataIndex));
  return row;
}

void LeaguePanelView::OnEnterClicked() {
  EnterClicked.Raise();
  PartyLobbyController& lobbies = *ZuBo::Instance()->PartyLobbyController;
  // Subscribed before the request, so that the result cannot be missed. The handler unsubscribes
  // first thing, which ties one subscription to one result.
  lobbies.EnteredLeague.Subscribe(this, &LeaguePanelView::OnEnteredLeague);
  lobbies.EnterLeague(_leaguePanelParams->LeagueId);
}

void LeaguePanelView::OnEnteredLeague(EnterPartyResult result, LeagueId league) {
  ZuBo::Instance()->PartyLobbyController->EnteredLeague.Unsubscribe(
      this, &LeaguePanelView::OnEnteredLeague);
  // Copied into a local because the lambda below runs after the download, when the stored params
  // may have changed.
  const LeagueId shown = _leaguePanelParams->LeagueId;
  const League* entered = Client::GameConfig.Leagues.Find(shown);
  switch (result) {
    case EnterPartyResult::Success:
      EpisodeBundleController::DownloadAndDo(
          EpisodeController::LeagueEpisodeCrossReference.at(league), Bind(this, [shown] {
            // The lobby is created before the switch, so it is there when its panel opens.
            Nav::Panel()->GetDefinition<PvPLobbyPanelView>().LobbyManager().CreateNewLobby(false);
            Nav::Panel()->ChangePanel(PvPLobbyPanelParams(shown, false));
          }));
      break;
    case EnterPartyResult::NotEnoughEnergy:
      Nav::Popup()->Register(ContentType::NotEnoughEnergyPopup, NavigationType::Stack);
      break;
    case EnterPartyResult::NotEnoughCrystal:
      if (!entered) return _log.Error("League couldn't found.");
      // The popup gets the part of the fee that was short: hard currency here, soft in the next
      // case.
      Nav::Popup()->Register(NotEnoughCrystalParams(entered->EntranceFee.Hard));
      break;
    case EnterPartyResult::NotEnoughBanana:
      if (!entered) return _log.Error("League couldn't found.");
      Nav::Popup()->Register(NotEnoughBananaParams(entered->EntranceFee.Soft));
      break;
    case EnterPartyResult::Unknown: break;
  }
}

void LeaguePanelView::OnInfoButtonClicked() {
  const League* league = Client::GameConfig.Leagues.Find(_leaguePanelParams->LeagueId);
  // Nothing is raised for an unknown league, since the event passes the league by reference.
  if (league && InfoButtonClicked.SubscriberCount() > 0) {
    InfoButtonClicked.Raise(_infoButton->Host(), *league);
  }
}

void LeaguePanelView::OnHomeButtonClicked() {
  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::Crossfade);
}

void LeaguePanelView::OnChangeLeagueClicked() {
  Nav::Panel()->ChangePanel(ContentType::LeagueSelectPanel, PanelTransitionType::Crossfade);
}

void LeaguePanelView::LeaderboardRecieved(LeaderboardId id, const LeaderboardController::Rows& list,
                                          const LeaderboardItemData* /*own*/) {
  // Another screen's request is answered on the same event: only the shown board fills the rows.
  if (id != ShownLeaderboard()) return;
  // The check above comes first, so that another board's answer leaves this subscription waiting
  // for the right one.
  ZuBo::Instance()->LeaderboardController->LeaderboardResponseReceived.Unsubscribe(
      this, &LeaguePanelView::LeaderboardRecieved);
  _data = list;
  _leagueLeaderBoardScroller->ReloadData();
}

void LeaguePanelView::OnLeaderboardResetted(LeaderboardId id) {
  _log.Info(fmt::format("OnLeaderboardResetted: {}", id));
  if (id != ShownLeaderboard()) return;
  _data.clear();
  _leagueLeaderBoardScroller->ReloadData();
  CoroutineController::DoAfterGivenTime(1, this, [this] {
    // Stopping first is necessary, because StartCountdown does nothing while a routine runs. The
    // new routine works out the remaining time afresh and moves an expired date forward.
    StopCountdown();
    StartCountdown();
  });
}

void LeaguePanelView::OnGameFocusChanged(bool hasFocus, float /*secondsAway*/) {
  // The countdown does not tick while the game is in the background. On return it starts again
  // from the server's time, so the time away is accounted for.
  hasFocus ? StartCountdown() : StopCountdown();
}

void LeaguePanelView::OnLanguageChanged() {
  LayoutHelper::ForceRebuildLayoutImmediate(Handle<Object>(&_rewardsField->Host()), true);
}

void LeaguePanelView::StartCountdown() {
  // Opening the panel and regaining focus both lead here; the guard keeps two routines from
  // writing to the same timer.
  if (_leaderboardCountdownRoutine.IsRunning()) return;
  _leaderboardCountdownRoutine =
      CoroutineController::Instance().StartChildCoroutine(CountDownToReset());
}

void LeaguePanelView::StopCountdown() {
  CoroutineController::Instance().StopChildCoroutine(_leaderboardCountdownRoutine);
  _leaderboardCountdownRoutine = {};
}

Routine LeaguePanelView::CountDownToReset() {
  TimeSpan remaining = _nextResetDate - Client::ServerTimeNow();
  if (remaining < TimeSpan::Zero()) {
    _log.Error(fmt::format("Leaderboard time less than 0. Time Dif: {}", remaining.TotalSeconds()));
    const Leaderboard* board = Client::GameConfig.Leaderboards.Find(ShownLeaderboard());
    // Without a period the time cannot come round: the countdown ends at once.
    if (board && board->Duration > 0) {
      while (remaining < TimeSpan::Zero()) remaining += TimeSpan::FromMinutes(board->Duration);
      // For a reset 150 minutes overdue and a Duration of 60, the loop goes -150, -90, -30, 30,
      // and the next reset is set 30 minutes ahead. Storing the date lets a later restart count
      // towards it directly.
      _nextResetDate = Client::ServerTimeNow() + remaining;
    }
  }
  // Counts its own waits and reads the server's time only at the start. The cast drops fractions:
  // from 2.5 seconds the timer shows 2, 1 and 0, then the loop ends.
  for (; remaining > TimeSpan::Zero(); remaining -= TimeSpan::FromSeconds(1)) {
    const auto seconds = static_cast<int64_t>(remaining.TotalSeconds());
    _timerText->SetMarkup(TimeFormatter::SecToString(seconds, CountdownUnitSize));
    co_await RealSeconds(1);
  }
  TimeEnded();
}

void LeaguePanelView::TimeEnded() {
  // Drops the handle of the finished routine, so that it no longer stands for a running countdown.
  _leaderboardCountdownRoutine = {};
  _log.Debug("League Leaderboard countdown has ended.");
}

// Before a league has been opened this is None, so the handlers ignore the answers and resets of
// actual boards.
LeaderboardId LeaguePanelView::ShownLeaderboard() const {
  return _leaguePanelParams ? LeagueIdLeaderboardIdConverter::Convert(_leaguePanelParams->LeagueId)
                            : LeaderboardId::None;
}

}  // namespace zubo
