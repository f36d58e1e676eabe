/*
 * Fetches a league's board, shows it in a reused list and counts down to its reset.
 * InitializeContent requests the player's current board and waits for a reply or a lost
 * connection; only then is the popup opened or abandoned. Selecting a tab clears the rows, changes
 * the shared colours and requests the new board, and OnLeaderboardRecieved fills the list if the
 * reply is still for that board. Subscriptions under `_whileOpen` last from the loading to Close,
 * and those made in OnEnable last while the view is enabled.
 */
#include "ui/popups/leaderboard/leaderboard_popup_view.h"

#include "app_services/assets_container.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/comparers/league_id_leaderboard_id_converter.h"
#include "foundation/coroutine_controller.h"
#include "foundation/display/color_templates.h"
#include "foundation/formatting/format_extension.h"
#include "foundation/formatting/time_formatter.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/kit/push_button.h"
#include "ui/menus/avatar_view.h"
#include "ui/popups/leaderboard/leaderboard_item.h"
#include "ui/popups/leaderboard/leaderboard_tab_item.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/notification_params.h"
#include "ui_framework/widgets/layout_helper.h"

namespace zubo {
namespace {

constexpr float WaitStep = 0.1f;
constexpr int UnitFontSize = 58;
constexpr float MostSpeed = 1500;

}  // namespace

LeaderboardController& LeaderboardPopupView::Leaderboards() {
  return *ZuBo::Instance()->LeaderboardController;
}

void LeaderboardPopupView::OnCreate() {
  std::vector<const League*> leagues;
  for (const auto& [id, league] : Client::GameConfig.Leagues) leagues.push_back(&league);
  // The tabs follow the order of the league ids, whatever order the config gives. The pointers go
  // into the config and are used only within this method.
  std::ranges::sort(leagues, {}, &League::LeagueId);
  for (const League* league : leagues) {
    if (!league->IsAvailable) continue;
    LeaderboardTabItem& tab = AddTabItem();
    tab.SetLeaderboard(league->LeagueId);
    tab.ChangeState(false);
    _tabItems.push_back(tab);
  }
  _leaderboardScroller->SetSource(*this);
  _leaderboardScroller->View().Scrolled.Subscribe(this, [this](Vec2) {
    ui::ScrollView& view = _leaderboardScroller->View();
    // Limits a fling to 1500 either way, so -2000 becomes -1500. The sideways speed is left as it
    // is.
    const Vec2 velocity = view.Velocity();
    view.SetVelocity({velocity.x, std::clamp(velocity.y, -MostSpeed, MostSpeed)});
  });
}

Routine LeaderboardPopupView::InitializeContent() {
  co_await AsyncPopupView::InitializeContent();
  // Starts a fresh set of subscriptions, which Open adds to. Renewing it again in Open would drop
  // the reply handler made here.
  _whileOpen.Renew();
  _hasGivenUp = false;
  GameClient& game = *Client::Game();
  // Asked for now, the board would come only with the next login; the player is told instead.
  if (game.HasConnectionError()) {
    _hasGivenUp = true;
  } else {
    // Subscribed before the request below, so that a reply cannot come before there is someone to
    // hear it.
    Leaderboards().LeaderboardResponseReceived.Subscribe(
        &_whileOpen, Bind(this, &LeaderboardPopupView::OnLeaderboardRecieved));
    game.ConnectionStatusChanged.Subscribe(
        &_whileOpen, Bind(this, &LeaderboardPopupView::OnConnectionStatusChanged));
    _leaderboardId = Client::PlayerProfile.CurrentLeaderboard;
    Leaderboards().RequestData(_leaderboardId, false);
    // The interval is in minutes and the timer takes seconds: 5 gives 300. When it runs out the
    // received flag is cleared, so the next opening waits for a new reply. Until then an earlier
    // reply lets the loop below end at once.
    const float staleAfter = static_cast<float>(Client::GameConfig.LeaderboardResetInterval) * 60;
    CoroutineController::DoAfterGivenTime(staleAfter, this, [this] {
      OpenLoading = true;
      _leaderboardResponseReceived = false;
    });
  }
  while (!_leaderboardResponseReceived && !_hasGivenUp) co_await RealSeconds(WaitStep);
  // Reached with this set when there was a connection error from the start or the connection was
  // lost while waiting. The subscriptions are dropped, the player is told and the opening is
  // abandoned.
  if (_hasGivenUp) {
    _log.Warning("The leaderboard could not be fetched", "InitializeContent");
    _whileOpen.Renew();
    Nav::Notification()->Register(GeneralInformationNotificationParams(
        {}, Localization::Translate("Leaderboard/Unavailable"),
        Localization::Translate("Leaderboard/Unavailable_Desc"), ColorTemplates::Background::Blue,
        ColorTemplates::UI::LightRed));
    Abandon();
    co_return;
  }
  OpenLoading = false;
}

void LeaderboardPopupView::OnConnectionStatusChanged(ConnectionStatus status) {
  // After a reply a lost connection does not matter here, and the board already received stays.
  if (status == ConnectionStatus::Disconnected && !_leaderboardResponseReceived) {
    _hasGivenUp = true;
  }
}

void LeaderboardPopupView::Open(const zubo::PopupParams& params) {
  _avatarImage->Show(Client::PlayerProfile);
  // Joins the subscriptions made while loading, so Close ends them all together.
  ZuBo::GameFocusChanged.Subscribe(&_whileOpen,
                                   Bind(this, &LeaderboardPopupView::OnGameFocusChanged));
  AsyncPopupView::Open(params);
  _rewardTypeImage->SetSprite(AssetsContainer::SoftCurrencyIcon());
  _leaderboardScroller->ReloadData();
}

void LeaderboardPopupView::OnEnable() {
  // Both handlers are in place before the tabs are forced into their states, so that a change
  // raised by a tab is heard.
  LeaderboardController::LeaderboardResetted.Subscribe(
      WhileEnabled(this), &LeaderboardPopupView::OnLeaderboardResetted);
  LeaderboardTabItem::LeaderboardChanged.Subscribe(
      WhileEnabled(this), &LeaderboardPopupView::OnLeaderboardSelectionChanged);
  for (const Handle<LeaderboardTabItem>& tab : _tabItems) {
    tab->ForceChangeState(tab->GetLeaderboardId() == Client::PlayerProfile.CurrentLeaderboard);
    tab->SetLeaderboard(tab->GetLeaderboardId());
  }
  // Only the tab that is on shows its name, so the widths have to be worked out again after the
  // states change.
  LayoutHelper::ForceRebuildLayoutImmediate(_tabsContainer, true);
}

void LeaderboardPopupView::Close() {
  StopCountdown();
  AsyncPopupView::Close();
  _whileOpen.Renew();
}

void LeaderboardPopupView::OnClosed() {
  AsyncPopupView::OnClosed();
  _avatarImage->Show(Client::PlayerProfile);
}

void LeaderboardPopupView::OnLeaderboardSelectionChanged(LeaderboardId id) {
  // The old countdown would go on writing the former league's time into the label cleared next.
  StopCountdown();
  _timerText->SetText("");
  _data.clear();
  _leaderboardScroller->ReloadData();
  // Set before the request at the end, since a reply is dropped unless its id equals this one.
  _leaderboardId = id;
  const Color color = AssetsContainer::GetLeagueColor(LeagueIdLeaderboardIdConverter::Convert(id));
  // Shared by the rows, which take them as they are filled for the new board.
  LeaderboardItem::SetColorsFor(color);
  for (const Handle<ui::Graphic>& part : _backgroundLikeColoredParts) {
    part->SetTint(LeaderboardItem::OtherBgColor);
  }
  _leagueHeadImage->SetSprite(
      AssetsContainer::GetLeagueLogo(LeagueIdLeaderboardIdConverter::Convert(id)));
  for (const Handle<ui::Graphic>& part : _colorizedParts) part->SetTint(color);
  // Set although the reply is still to come. From here loading no longer waits, and a disconnect
  // does not count as giving up.
  _leaderboardResponseReceived = true;
  Leaderboards().RequestData(id, false);
}

void LeaderboardPopupView::OnLeaderboardRecieved(LeaderboardId id,
                                                 const LeaderboardController::Rows& list,
                                                 const LeaderboardItemData* own) {
  // A reply for a board that is no longer shown would fill the rows of another league.
  if (id != _leaderboardId) return;
  // A null `own` means that there is no entry for the player, and the rank below becomes "-".
  _currentUser = own ? std::optional(*own) : std::nullopt;
  _data = list;
  _leaderboardResponseReceived = true;
  if (const Leaderboard* leaderboard = Client::GameConfig.Leaderboards.Find(id)) {
    _nextResetDate = leaderboard->ExpiresAt;
    if (id != LeaderboardId::None) {
      // StartCountdown does nothing while a countdown runs, so without the stop the old one would
      // go on with the former date.
      StopCountdown();
      StartCountdown();
    }
  }
  _playerScoreText->SetText(
      _currentUser ? FormatExtension::Grouped(_currentUser->PlayerProfile.PvPRank) : "-");
  _playerNameText->SetText(Client::PlayerProfile.UserName);
  _leaderboardScroller->ReloadData();
}

void LeaderboardPopupView::OnLeaderboardResetted(LeaderboardId id) {
  if (id != _leaderboardId) return;
  // The old standings go at once. A second later the countdown starts again, and if the stored
  // date has passed by then, Countdown moves it on to the next period.
  _data.clear();
  _leaderboardScroller->ReloadData();
  CoroutineController::DoAfterGivenTime(1, this, [this] {
    StopCountdown();
    StartCountdown();
  });
}

void LeaderboardPopupView::OnCharacterIconClicked() {
  const int64_t ownId = Client::PlayerProfile.UserId;
  const auto found = std::ranges::find(
      _data, ownId, [](const LeaderboardItemData& item) { return item.PlayerProfile.UserId; });
  // The player can only be found among the rows received. Otherwise the list stays where it is.
  if (found == _data.end()) {
    _log.Info("Couldn't find the user on leaderboard to scroll.");
    return;
  }
  // The distance from the start of `_data` is also the cell's index, as the rows are shown in the
  // order of the data.
  _leaderboardScroller->JumpTo(static_cast<int>(found - _data.begin()), {.ViewOffset = 0,
                                                                         .CellOffset = 0,
                                                                         .IncludesSpacing = true,
                                                                         .Easing = Ease::OutSine,
                                                                         .Seconds = 1});
}

void LeaderboardPopupView::OnInformationButtonClicked() {
  // Blocks further clicks while the tooltip opens. LeaderboardToolTip makes the button usable
  // again, so a new listener in its place would have to do so too.
  _infoButton->SetInteractable(false);
  InfoClicked.Raise(_infoButton->Host(), _leaderboardId);
}

// Countdown takes off one second per step and does not notice time spent away. Starting it again
// works out the remaining time from the server's clock.
void LeaderboardPopupView::OnGameFocusChanged(bool hasFocus, float /*secondsAway*/) {
  if (hasFocus) {
    StartCountdown();
  } else {
    StopCountdown();
  }
}

void LeaderboardPopupView::StartCountdown() {
  // Keeps a single countdown running when several callers ask for one, such as a reply and a
  // return of focus.
  if (_leaderboardCountdownRoutine.IsRunning()) return;
  _leaderboardCountdownRoutine = StartRoutine(WhileEnabled(this), Countdown());
}

void LeaderboardPopupView::StopCountdown() {
  _leaderboardCountdownRoutine.Stop();
  _leaderboardCountdownRoutine = {};
}

Routine LeaderboardPopupView::Countdown() {
  TimeSpan remaining = _nextResetDate - Client::ServerTimeNow();
  // A date in the past is moved on by whole periods. With a Duration of 60 minutes and a date 90
  // minutes ago, -90 becomes -30 and then 30, so the next reset is in 30 minutes.
  if (remaining < TimeSpan::Zero()) {
    _log.Error(fmt::format("Leaderboard time less than 0. Time Dif: {}", remaining.TotalSeconds()));
    const Leaderboard* leaderboard = Client::GameConfig.Leaderboards.Find(_leaderboardId);
    // Without a period the reset never comes round again.
    if (!leaderboard || leaderboard->Duration <= 0) co_return;
    while (remaining < TimeSpan::Zero()) {
      remaining += TimeSpan::FromMinutes(leaderboard->Duration);
    }
    // Stored, so that a restart of the countdown begins from the new date and need not step
    // through the same periods again.
    _nextResetDate = Client::ServerTimeNow() + remaining;
  }
  while (remaining > TimeSpan::Zero()) {
    _timerText->SetMarkup(
        TimeFormatter::SecToString(static_cast<int64_t>(remaining.TotalSeconds()), UnitFontSize));
    co_await RealSeconds(1);
    // Counted down locally, without asking for the server time at each step.
    remaining -= TimeSpan::FromSeconds(1);
  }
  _log.Debug("League Leaderboard countdown has ended.");
}

float LeaderboardPopupView::GetCellViewSize(int /*dataIndex*/) { return LeaderboardItem::Height; }

// The index is not checked, so `_data` must not change without a ReloadData after it, as the
// handlers above do. The row comes from the list's template and may have shown another player, so
// SetData has to fill all of it.
ui::ListCell& LeaderboardPopupView::GetCellView(ui::ListView& list, int dataIndex) {
  auto& row = list.TakeCell(LeaderboardItem::Template());
  row.SetData(_data[static_cast<size_t>(dataIndex)], _leaderboardId);
  return row;
}

void LeaderboardToolTip::OnCreate() {
  TooltipView::OnCreate();
  // Subscribed at creation and not while enabled, so that a click is heard while the tooltip is
  // hidden. Choosing another tab hides the bubble, whose text is about the board it was opened
  // for.
  LeaderboardPopupView::InfoClicked.Subscribe(this, &LeaderboardToolTip::OnInfoClicked);
  LeaderboardTabItem::LeaderboardChanged.Subscribe(this, [this](LeaderboardId) { Hide(); });
}

void LeaderboardToolTip::OnDisable() {
  // Covers a tooltip that goes away before its text was set, which would leave the button blocked.
  // The handle is empty if the info button was not clicked yet.
  if (_infoButton) _infoButton->SetInteractable(true);
  TooltipView::OnDisable();
}

void LeaderboardToolTip::OnInfoClicked(Object& button, LeaderboardId id) {
  // The button and the id are stored before Show, because SetInformationText, passed to it as a
  // callback, reads both.
  _infoButton = Handle<kit::PushButton>(button.Find<kit::PushButton>());
  _currentLeaderboardId = id;
  Show(button, Bind(this, &LeaderboardToolTip::SetInformationText), Shifting);
}

void LeaderboardToolTip::SetInformationText() {
  LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  const Leaderboard* leaderboard = Client::GameConfig.Leaderboards.Find(_currentLeaderboardId);
  // The count has to be set before Translate is called with these parameters, so that the text can
  // use it. A board missing from the config gives "0".
  parameters.Set("WinningPlayerCount",
                 std::to_string(leaderboard ? leaderboard->WinningPlayerCount : 0));
  SetToolTipText(*InformationText, Localization::Translate("Leaderboard/Tooltip/Info", parameters));
  ForceUpdateLayout(true);
  // The button may be used again once the bubble has gone.
  if (_infoButton) _infoButton->SetInteractable(true);
}

}  // namespace zubo
