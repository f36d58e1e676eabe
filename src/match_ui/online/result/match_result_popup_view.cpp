/*
 * Shows the score gained in a race, then the leaderboard with the player's row moving from its old
 * place to the new one. Opening resets the state and counts up the score; the board is taken at
 * once or awaited for a limited time. If the rank changed, the row is lifted, carried as a
 * floating copy while the list scrolls, and dropped; otherwise the list just jumps to it. Each
 * path credits the place once and closes the popup. Delayed steps hang on _showing, whose renewal
 * on opening and closing cuts off those of an earlier showing.
 */
#include "match_ui/online/result/match_result_popup_view.h"

#include "app_services/assets_container.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "foundation/comparers/league_id_leaderboard_id_converter.h"
#include "foundation/coroutine_controller.h"
#include "foundation/formatting/format_extension.h"
#include "match_ui/online/result/match_result_leaderboard_item.h"
#include "match_ui/online/result/place_rewards.h"
#include "progression/leaderboard_controller.h"
#include "progression/party_lobby_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/widgets/cell_scrollers.h"

namespace zubo {
namespace {

constexpr float LiftedScale = 1.2f;
// The lifted row is drawn over the rest of the popup.
constexpr int LiftedRowOrders = 2;
// Font size at no places passed; ShowPlacesPassed adds the growth below for each place.
constexpr int PassedDigitSize = 80;
constexpr int PassedDigitGrowth = 3;

LocalizationParameters& Parameters() { return *ZuBo::Instance()->LocalizationParameters; }

}  // namespace

// The popup is the list's data source, so the list asks it for the size and the cell of each index
// in _data.
void MatchResultPopupView::OnCreate() { _scroller->SetSource(*this); }

float MatchResultPopupView::GetCellViewSize(int dataIndex) {
  const bool isOwn = _data.at(dataIndex).UserId == Client::PlayerProfile.UserId;
  // The player's slot has a height of its own, which ResizeOwnSlot animates to close or open the
  // room for the row. The other rows are fixed.
  return isOwn ? _ownSlotHeight : MatchResultLeaderboardItem::Height;
}

ui::ListCell& MatchResultPopupView::GetCellView(ui::ListView& list, int dataIndex) {
  auto& cell = list.TakeCell(_rowTemplate);
  const PlayerProfile& profile = _data.at(dataIndex);
  cell.SetColor(_rowColor);
  cell.SetData(profile);
  // While the player's row is carried over the list, its place there stays empty.
  const bool isGap = _hidesClientRow && profile.UserId == Client::PlayerProfile.UserId;
  // The scale is set in both cases because a reused cell may come back from having been the gap.
  cell.ScaleRectTransform().Host().SetLocalScale(isGap ? 0.0f : 1.0f);
  return cell;
}

void MatchResultPopupView::Open(const PopupParams& params) {
  const auto* result = params.TryAs<MatchResultPopupParams>();
  if (!result) {
    // What an earlier showing left must not count up or credit again.
    _params.reset();
    _log.Error("No parameters are passed to popup!");
    ContentBase::OnOpened();
    return;
  }
  // Callbacks still pending from an earlier showing must not act on the state that is reset below.
  _showing.Renew();
  _params = *result;
  _claimed = false;
  _boardHandled = false;
  _hidesClientRow = false;
  _ownSlotHeight = MatchResultLeaderboardItem::Height;
  _data.clear();
  _newData.clear();

  const League* league = LeagueOfBoard(result->LeaderboardId);
  const Reward* reward = PlaceReward(league, result->Order);
  if (!reward) {
    _log.Error(fmt::format("No reward for the place {} on the board {}.", result->Order,
                           result->LeaderboardId));
  }
  // With no reward for the place, an empty one takes its place, so that the count-up in OnOpened
  // still has a value to run to.
  _reward = reward ? *reward : Reward();
  if (league) {
    _rowColor = AssetsContainer::GetLeagueColor(league->LeagueId);
    for (const Handle<ui::Graphic>& part : _colorizedParts) part->SetTint(_rowColor);
  }

  _crown->SetActive(false);
  _orderText->SetText("");
  // The base opens after the state is ready, since OnOpened reads _params and _reward.
  PopupView::Open(params);
  ShowGained("MatchResult/Gained", 0);
}

void MatchResultPopupView::ShowGained(std::string_view term, int64_t amount) {
  // The amount must be in the parameters before the text is translated, because the translation
  // takes it from there.
  Parameters().Set("GainedPvpScoreAmount", FormatExtension::Grouped(amount));
  _pvpScoreAmount->SetText(Localization::Translate(term, Parameters()));
}

void MatchResultPopupView::OnOpened() {
  if (!_params) return ContentBase::OnOpened();
  LeaderBoardBadgeCountingStarted.Raise();
  // Counts from 0 to the reward's score in one second and shows whole numbers: 12.7 appears as 12.
  Track(Tween::Value(*this, 0, _reward.Score, 1, Bind(&_showing, [this](float value) {
          ShowGained("Update 1.1/MatchResult/Gained", static_cast<int64_t>(value));
        })).OnComplete([] { LeaderBoardBadgeCountingStopped.Raise(); }));

  const LeaderboardController& boards = *ZuBo::Instance()->LeaderboardController;
  if (std::optional<std::vector<PlayerProfile>> board = boards.MatchResultLeaderboard()) {
    HandleMatchResultBoard(std::move(*board));
  } else {
    // The subscription and the timer run against each other. Whichever comes first sets
    // _boardHandled, and the other then returns without doing anything.
    _rankChanged = GameClient::PvPRankChanged.Subscribe(
        &_showing, [this](const std::vector<PlayerProfile>& list) { OnPvPRankChanged(list); });
    // Without the board the place still earns its badges, and the popup goes.
    CoroutineController::DoAfterGivenTime(BoardWaitTime, &_showing, [this] { OnBoardMissing(); });
  }
  ContentBase::OnOpened();
}

void MatchResultPopupView::OnPvPRankChanged(const std::vector<PlayerProfile>& list) {
  // One list is enough. Exchanging the stored subscription for None also leaves nothing for Close
  // to remove a second time.
  GameClient::PvPRankChanged.Unsubscribe(std::exchange(_rankChanged, Subscription::None));
  if (_boardHandled) return;
  HandleMatchResultBoard(list);
}

void MatchResultPopupView::OnBoardMissing() {
  if (_boardHandled) return;
  _boardHandled = true;
  GameClient::PvPRankChanged.Unsubscribe(std::exchange(_rankChanged, Subscription::None));
  _log.Warning("No leaderboard came after the race.");
  // Claiming comes before closing, and Close then finds the place already credited.
  ClaimScoreReward();
  Nav::Popup()->Close(ContentType::MatchResultPopup);
}

// Prepares two orders of the board: _data with the player at the old place, which is shown first,
// and _newData as received, which DropRow puts in at the end. Then it chooses between carrying the
// row and simply jumping to it.
void MatchResultPopupView::HandleMatchResultBoard(std::vector<PlayerProfile> list) {
  _boardHandled = true;
  // A player listed twice would be carried to two places.
  std::vector<PlayerProfile> board;
  for (PlayerProfile& profile : list) {
    // The first entry for a player is kept and later ones are skipped.
    if (std::ranges::find(board, profile.UserId, &PlayerProfile::UserId) != board.end()) {
      _log.Error(fmt::format("The player {} is listed twice on the board.", profile.UserId));
      continue;
    }
    board.push_back(std::move(profile));
  }
  const int64_t ownId = Client::PlayerProfile.UserId;
  const auto own = std::ranges::find(board, ownId, &PlayerProfile::UserId);
  _data = board;
  _newData = board;
  // There is no row to move, so the board is shown as it came, the place is credited and the popup
  // closes after a wait.
  if (own == board.end()) {
    _log.Error(fmt::format("The board of {} rows does not hold the player.", board.size()));
    ReloadData();
    ClaimScoreReward();
    return CloseAfter(_lastWaitTimeForNoAnimation);
  }
  _clientDataIndex = static_cast<int>(own - board.begin());
  _clientCurrentData = *own;

  const LeaderboardController& boards = *ZuBo::Instance()->LeaderboardController;
  const PlayerProfile* previous = boards.LastLeaderboardData.Find(_params->LeaderboardId);
  // Without an earlier standing on this board there is nothing to run from, so the row appears
  // with its new numbers straight away.
  if (!previous) {
    ReloadData();
    return ShowWithoutAnimation(false);
  }
  _clientPreviousData = *previous;
  const int32_t oldRank = previous->PvPRank;
  const int32_t newRank = _clientCurrentData.PvPRank;
  _data.erase(_data.begin() + _clientDataIndex);
  // The old rank, counted from the first row's rank, gives the old place. With ranks 5 to 9 on the
  // board and the player going from 8 to 6, the row at index 1 is taken out and the earlier one
  // goes in at 8 - 5 = 3. An old rank of 40 is clamped to 4, the end of the remaining four rows.
  _insertionIndex = std::clamp(oldRank - board.front().PvPRank, 0, static_cast<int>(_data.size()));
  _data.insert(_data.begin() + _insertionIndex, *previous);
  ReloadData();
  _log.Error(fmt::format("Current client rank: {}", newRank));
  _log.Error(fmt::format("Last leaderboard client rank: {}", oldRank));
  // A board with a single row has no other place to carry it to.
  if (newRank != oldRank && _data.size() > 1) {
    _log.Debug(fmt::format("data: {} Current PvP rank: {} Last PvP Rank: {}", _data.size(), newRank,
                           oldRank));
    // The row is carried to the one that now stands at its new place.
    return ReplacementAnimation(_clientDataIndex, _data[_clientDataIndex].UserId);
  }
  // The rank is unchanged, but the score may not be, so the row still runs its values in place.
  ShowWithoutAnimation(true);
}

void MatchResultPopupView::ReloadData() {
  _scroller->ReloadData(0);
  // The distance from one row to the next, used in CarryRow to find the landing place. With a
  // spacing of 4 it is 124 + 4 = 128.
  _posDif = MatchResultLeaderboardItem::Height + _scroller->Spacing;
}

// Brings a point of the cell to the middle of the view: 0.5 means the cell's own middle, 0 its
// leading edge. The follow-up is bound to _showing, so it does not run once the popup has closed.
void MatchResultPopupView::JumpTo(int index, float cellOffset, float seconds, Action then) {
  _scroller->JumpTo(index, {.ViewOffset = 0.5f,
                            .CellOffset = cellOffset,
                            .IncludesSpacing = true,
                            .Easing = Ease::OutQuint,
                            .Seconds = seconds,
                            .OnComplete = Bind(&_showing, std::move(then))});
}

void MatchResultPopupView::ShowWithoutAnimation(bool animatesRow) {
  JumpTo(_clientDataIndex, 0.5f, _firstJumpTime, [this, animatesRow] {
    CoroutineController::DoAfterFixedUpdate(&_showing, [this, animatesRow] {
      ClaimScoreReward();
      // The row is looked up after the jump because the search covers the list's active cells, and
      // a row out of view may have none.
      MatchResultLeaderboardItem* row = FindCellInView(Client::PlayerProfile.UserId);
      if (animatesRow && row) row->ChangeValuesInAnimation(_clientCurrentData, _secondJumpTime);
      CloseAfter(_lastWaitTimeForNoAnimation);
    });
  });
}

void MatchResultPopupView::CloseAfter(float seconds) {
  // The timer belongs to this showing. If the popup closes sooner, the timer does not close a
  // later one.
  CoroutineController::DoAfterGivenTime(seconds, &_showing,
                                        [] { Nav::Popup()->Close(ContentType::MatchResultPopup); });
}

void MatchResultPopupView::ClaimScoreReward() {
  // The flag is set before the lookup, so a place without a reward is logged once and not tried
  // again. Open clears it for the next race.
  if (std::exchange(_claimed, true) || !_params) return;
  const LeagueId leagueId = ZuBo::Instance()->PartyLobbyController->CurrentLeague;
  const Reward* place = PlaceReward(Client::GameConfig.Leagues.Find(leagueId), _params->Order);
  if (!place) {
    _log.Error(
        fmt::format("No badges for the place {} in the league {}.", _params->Order, leagueId));
    return;
  }
  Reward reward;
  reward.Score = place->Score;
  // The same amount goes in as score and as the Pvp currency. Nothing else of the place's reward
  // is claimed here.
  reward.Resource.Currency.Pvp = place->Score;
  Client::Game()->ClaimReward(reward);
}

// Gives null when the player has no active cell, so callers must test the result.
MatchResultLeaderboardItem* MatchResultPopupView::FindCellInView(int64_t userId) const {
  for (ui::ListCell* cell : _scroller->ActiveCells()) {
    auto* row = dynamic_cast<MatchResultLeaderboardItem*>(cell);
    if (row && row->Host().IsActive() && row->UserId() == userId) return row;
  }
  return nullptr;
}

void MatchResultPopupView::Close() {
  // Whichever way the popup goes, the place is credited once.
  if (_params && !_claimed) ClaimScoreReward();
  GameClient::PvPRankChanged.Unsubscribe(std::exchange(_rankChanged, Subscription::None));
  // Renewed before the tweens are cancelled, so that no completion bound to this showing can start
  // another step.
  _showing.Renew();
  for (const Tween& tween : _tweens) tween.Cancel();
  _tweens.clear();
  _hidesClientRow = false;
  _ownSlotHeight = MatchResultLeaderboardItem::Height;
  _data.clear();
  // With _data already empty, this reload clears the rows from the list.
  _scroller->ReloadData(0);
  PopupView::Close();
}

void MatchResultPopupView::OnClosed() {
  // Closing in the middle of a carry leaves the copy standing, since it is not one of the list's
  // cells.
  DestroyFloatingRow();
  // The popup shows once a race, and its rows stood unseen through the podium and the next race.
  _scroller->DropSpares();
  PopupView::OnClosed();
}

void MatchResultPopupView::DestroyFloatingRow() {
  if (_clientLeaderboardItem) _clientLeaderboardItem->Host().Destroy();
  // Emptying the handle makes a second call harmless, as when DropRow has destroyed the copy and
  // OnClosed comes later.
  _clientLeaderboardItem = {};
}

Tween MatchResultPopupView::Track(Tween tween) {
  // Finished tweens are dropped on each call, so the list holds little more than what Close may
  // still have to cancel.
  std::erase_if(_tweens, [](const Tween& running) { return !running.IsRunning(); });
  _tweens.push_back(tween);
  return tween;
}

void MatchResultPopupView::ReplacementAnimation(int targetIndex, int64_t targetUserId) {
  _log.Error("1");
  // The list first goes to the old place, because LiftRow needs the player's row to have a cell in
  // view.
  JumpTo(_insertionIndex, 0.5f, _firstJumpTime, [this, targetIndex, targetUserId] {
    _log.Error("2");
    CoroutineController::DoAfterFixedUpdate(&_showing, [this, targetIndex, targetUserId] {
      _log.Error("3");
      LiftRow(targetIndex, targetUserId);
    });
  });
}

void MatchResultPopupView::LiftRow(int targetIndex, int64_t targetUserId) {
  MatchResultLeaderboardItem* row = FindCellInView(Client::PlayerProfile.UserId);
  // With no row to lift, the animation is skipped, but the place is still credited and the popup
  // still closes.
  if (!row) {
    _log.Error("The player's row is not in view.");
    ClaimScoreReward();
    return CloseAfter(_lastWaitTime);
  }
  if (const auto* screen = Host().FindInParents<ui::Canvas>()) {
    // The row gets a canvas with an order above the popup's own, so its neighbours do not cover it
    // as it grows. CarryRow clears that order before the cell is used again.
    row->Host().GetOrAdd<ui::Canvas>().SetOrder(screen->Order() + LiftedRowOrders);
  }
  LeaderBoardItemPicked.Raise();
  // The rows below slide up under the lifted one.
  ResizeOwnSlot(MatchResultLeaderboardItem::Height, 0, _upScaleAnimationTime, [this] {
    _log.Error("4");
    LeaderBoardItemSlided.Raise();
    LeaderBoardItemScrollStarted.Raise();
  });
  Object& scaled = row->ScaleRectTransform().Host();
  // The cell may be gone by the time the scaling ends, so the completion holds a handle and tests
  // it.
  const Handle<MatchResultLeaderboardItem> lifted(*row);
  Track(Tween::Scale(scaled, scaled.LocalScale() * LiftedScale, _upScaleAnimationTime)
            .Ease(Ease::OutQuint)
            .OnComplete(Bind(&_showing, [this, lifted, targetIndex, targetUserId] {
              _log.Error("5");
              if (lifted) CarryRow(*lifted, targetIndex, targetUserId);
            })));
}

// Changes the height that GetCellViewSize reports for the player's slot and has the list measure
// again at every step, so the neighbours slide. LiftRow runs it from 124 to 0, DropRow from 0 to
// 124.
void MatchResultPopupView::ResizeOwnSlot(float from, float to, float seconds, Action then) {
  Track(Tween::Value(*this, from, to, seconds,
                     Bind(&_showing,
                          [this](float height) {
                            _ownSlotHeight = height;
                            _scroller->RemeasureCells();
                          }))
            .Ease(Ease::OutQuint)
            .OnComplete(Bind(&_showing, std::move(then))));
}

void MatchResultPopupView::CarryRow(MatchResultLeaderboardItem& row, int targetIndex,
                                    int64_t targetUserId) {
  // A copy floats over the list, which has closed up beneath it, and the list scrolls on.
  Object& over = *_scroller->Host().Parent();
  // The copy is built straight from the template and put beside the list, not in it, so scrolling
  // cannot recycle it.
  MatchResultLeaderboardItem& floating = _rowTemplate.Build(over);
  ui::BoxOf(floating).SetSize({ui::BoxOf(row).Size().x, MatchResultLeaderboardItem::Height});
  floating.Host().SetPosition(row.Host().Position());
  floating.SetColor(_rowColor);
  // It starts from the earlier standing, at the position and scale of the lifted row, so that the
  // exchange does not show.
  floating.SetData(_clientPreviousData);
  floating.ScaleRectTransform().Host().SetLocalScale(row.ScaleRectTransform().Host().LocalScale());
  _clientLeaderboardItem = floating;

  // Set before the cell is recycled, so that any cell the list now takes for the player is drawn
  // at scale 0.
  _hidesClientRow = true;
  _scroller->ForceRecycleCell(row);
  if (auto* canvas = row.Host().Find<ui::Canvas>()) canvas->ClearOrder();
  // The cell goes back to the list for other rows and must not keep the lifted size.
  row.ScaleRectTransform().Host().SetLocalScale(1);

  // Going from rank 12 to 8 gives 4 places passed. Going from 8 to 12 gives -4, and the text is
  // then left alone.
  const auto places = static_cast<float>(_clientPreviousData.PvPRank - _clientCurrentData.PvPRank);
  Track(Tween::Value(*this, 0, places, _secondJumpTime + _cellMoveTime,
                     Bind(&_showing,
                          [this, places](float value) {
                            // A lost place is told by the rank itself.
                            if (places > 0) ShowPlacesPassed(value);
                          }))
            .Ease(Ease::OutQuint));
  ClaimScoreReward();
  // The numbers run for the scroll and the final move together, so they settle at about the time
  // the row lands.
  floating.ChangeValuesInAnimation(_clientCurrentData, _cellMoveTime + _secondJumpTime);
  // An offset of 0 centres the target's leading edge, the border where a rising row will land.
  JumpTo(targetIndex, 0, _secondJumpTime, [this, targetIndex, targetUserId] {
    _log.Error("7");
    CoroutineController::DoAfterFixedUpdate(&_showing, [this, targetIndex, targetUserId] {
      _log.Error("8");
      MatchResultLeaderboardItem* target = FindCellInView(targetUserId);
      _log.Error("9");
      // The place was credited when the carry began, so closing is all that is left to do here.
      if (!target || !_clientLeaderboardItem) {
        _log.Error("targetTransform is null");
        return CloseAfter(_lastWaitTime);
      }
      _log.Error(fmt::format("Target Index: {}", targetIndex));
      _log.Error(fmt::format("Sibling Index: {}", target->Host().SiblingIndex()));
      // Moving up, the row lands where the target stands, and pushes it down; moving down, it
      // lands after the target. The old, closed place lies between two rows.
      Vec2 destination = target->Host().Position();
      // A larger rank is a worse one, so the row lands one step below the target: with a step of
      // 128, a y of 600 becomes 472.
      if (_clientCurrentData.PvPRank > _clientPreviousData.PvPRank) destination.y -= _posDif;
      // The target is the player's own slot when the old and new places share an index, as after
      // clamping. That slot has height 0, so half a step down reaches the middle of the room that
      // will open there.
      if (target->UserId() == Client::PlayerProfile.UserId) destination.y -= _posDif / 2;
      _log.Error(fmt::format("Target Position: ({}, {})", destination.x, destination.y));
      Track(Tween::Move(*_clientLeaderboardItem, destination, _cellMoveTime)
                .Ease(Ease::OutQuint)
                .OnComplete(Bind(&_showing, [this] { DropRow(); })));
    });
  });
}

// Lands the copy: it shrinks to normal size while the list, now in the new order, opens a slot
// beneath it. The copy goes once the list's own row can be seen.
void MatchResultPopupView::DropRow() {
  LeaderBoardItemScrollStopped.Raise();
  Track(Tween::Scale(_clientLeaderboardItem->ScaleRectTransform().Host(), 1, _downScaleTime)
            .Ease(Ease::OutQuint));
  // The list takes the board as it now stands, with no room yet at the player's new place.
  const float max = _scroller->MaxScrollPosition();
  // The position is kept as a share of the scrollable length, so the reload does not jump. When
  // all rows fit, that length is 0 and must not be divided by.
  const float position = max > 0 ? _scroller->ScrollPosition() / max : 0;
  _data = _newData;
  // Set before the reload, which would otherwise measure the player's new slot at whatever height
  // was left.
  _ownSlotHeight = 0;
  _scroller->ReloadData(position);
  LeaderBoardItemDropped.Raise();
  LeaderBoardItemSlided.Raise();
  ResizeOwnSlot(0, MatchResultLeaderboardItem::Height, _downScaleTime, [this] {
    // The row has landed: the list shows it in its place, with the new numbers.
    _hidesClientRow = false;
    // The player's cell was made while the gap was hidden and stands at scale 0. Clearing the flag
    // does not redraw it, so its data and scale are set directly.
    if (MatchResultLeaderboardItem* landed = FindCellInView(Client::PlayerProfile.UserId)) {
      landed->SetData(_clientCurrentData);
      landed->ScaleRectTransform().Host().SetLocalScale(1);
    }
    // The copy is removed after the list's row is visible, so the place does not stand empty in
    // between.
    DestroyFloatingRow();
    CloseAfter(_lastWaitTime);
  });
}

void MatchResultPopupView::ShowPlacesPassed(float places) {
  const auto passed = static_cast<int>(places);
  // The digits grow with the running value: 0 places give 80, 2.5 give 87 and 4 give 92. The size
  // uses the fraction that the shown number drops, so it grows between whole places too.
  const auto size = static_cast<int>(places * PassedDigitGrowth + PassedDigitSize);
  _orderText->SetMarkup(fmt::format("You Have Passed: <size={1}>{0}</size>", passed, size));
}

}  // namespace zubo
