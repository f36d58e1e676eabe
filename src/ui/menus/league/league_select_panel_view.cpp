/*
 * Shows the leagues as a horizontal list of cards that comes to rest with one card centred. Open
 * copies the catalogue into entries headed by an empty one, reloads the list, which asks back for
 * its cells, and jumps to the player's current league. A drag is measured from the position stored
 * when scrolling began, and its end picks the next jump target. That target is remembered, so that
 * the next drag counts its steps from it and a resized screen can be centred again. The background
 * follows the scroll position, from scroll events and, during a jump, from a routine.
 */
#include "ui/menus/league/league_select_panel_view.h"

#include <cmath>

#include "app_services/tutorials/tutorial_controller.h"
#include "engine/render/screen.h"
#include "foundation/comparers/league_id_leaderboard_id_converter.h"
#include "foundation/coroutine_controller.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/kit/push_button.h"
#include "ui/menus/league/league_cell_item.h"
#include "ui/menus/league/league_select_tool_tip.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/panel_params.h"
#include "ui_framework/widgets/pointer_event_tracker.h"

namespace zubo {
namespace {

// The tutorial that takes a player who has outgrown the first league into the next.
constexpr uint8_t LeaguePromotionTutorial = 23;
// Closer to the start than this, a drag always lands on the first league.
constexpr float NearStartX = -700;
// Negative, so the background moves against the scroll position: scrolling on by one card of 988
// lowers its x by about 69.
constexpr double BackgroundParallax = -0.07;

// The league of the player's leaderboard; none for a board that no league has.
std::optional<LeagueId> CurrentLeague() {
  const LeaderboardId board = Client::PlayerProfile.CurrentLeaderboard;
  // The search runs from league to board, so a board that matches none ends in nullopt and the
  // callers choose their own fallback.
  for (const LeagueId league : ValuesOf<LeagueId>()) {
    if (LeagueIdLeaderboardIdConverter::Convert(league) == board) return league;
  }
  return std::nullopt;
}

bool TutorialCompleted(uint8_t tutorialId) {
  return TutorialController::TutorialCompleted(tutorialId);
}

}  // namespace

ui::ScrollView& LeagueSelectPanelView::ScrollRect() const { return _leagueScroller->View(); }

LeagueCellItem* LeagueSelectPanelView::CardOf(int index) const {
  // The padding cell comes from another template and is no LeagueColumnView, so the cast gives
  // null for it, as it does for a null cell.
  const auto* column = dynamic_cast<LeagueColumnView*>(_leagueScroller->CellAt(index));
  return column && column->LeagueCellItemCell ? column->LeagueCellItemCell.Get() : nullptr;
}

void LeagueSelectPanelView::OnCreate() {
  PanelView::OnCreate();
  // FollowBackground adds its shift to this x each time, not to the current one, so the shifts
  // never add up.
  _defaultBGPositionX = _backgroundRect->AnchoredPosition().x;
  _leagueScroller->SetSource(*this);
  _leagueScroller->CellWillRecycle.Subscribe(this, &LeagueSelectPanelView::OnCellViewWillRecycle);
}

void LeagueSelectPanelView::OnEnable() {
  PanelView::OnEnable();
  _scrollerPointerEventTracker->DragEnded.Subscribe(WhileEnabled(this),
                                                    &LeagueSelectPanelView::OnDragEnded);
  _leagueScroller->ScrollingChanged.Subscribe(WhileEnabled(this),
                                              &LeagueSelectPanelView::OnScrollingChanged);
  _leagueScroller->Scrolled.Subscribe(WhileEnabled(this),
                                      &LeagueSelectPanelView::OnScrollerScrolled);
  Screen::Resized.Subscribe(WhileEnabled(this), &LeagueSelectPanelView::OnScreenResized);
  // The way out opens once the server has the lesson on promotion done.
  GameClient::TutorialCompleted.Subscribe(WhileEnabled(this), [this](uint8_t tutorialId) {
    if (tutorialId == LeaguePromotionTutorial) _closeButton->SetInteractable(true);
  });
  _leagueScroller->TweeningChanged.Subscribe(WhileEnabled(this),
                                             &LeagueSelectPanelView::OnTweeningChanged);
}

void LeagueSelectPanelView::OnDisable() { PanelView::OnDisable(); }

// The card that was jumped to stays in the middle of a screen that changes its shape, as a window
// or a turned tablet does: once the list has taken the new width.
void LeagueSelectPanelView::OnScreenResized() {
  // Replaces a recentring that still waits, so that several resizes in quick succession end in one
  // jump.
  _recentring.Stop();
  _recentring = StartRoutine(Recentre());
}

Routine LeagueSelectPanelView::Recentre() {
  co_await NextFrame();
  if (_lastJumpedIndex >= 0) JumpTo(_lastJumpedIndex, 0);
}

void LeagueSelectPanelView::Open(const PanelParams& params) {
  // A player who outgrew the first league finishes the lesson on promotion before leaving.
  const League* amateur = Client::GameConfig.Leagues.Find(LeagueId::Amateur);
  // The level has to exceed the league's maximum; a player exactly at it may still leave. Without
  // the first league in the catalogue nobody is held back.
  const bool mustBePromoted = amateur &&
                              Client::PlayerProfile.Level > amateur->MaxLevelRequirement &&
                              Client::PlayerProfile.CurrentLeaderboard == LeaderboardId::Amateur &&
                              !TutorialCompleted(LeaguePromotionTutorial);
  _closeButton->SetInteractable(!mustBePromoted);
  PanelView::Open(params);

  _scrollLeagueData.clear();
  _scrollLeagueData.emplace_back();
  std::vector<LeagueId> ids = Client::GameConfig.Leagues.Keys();
  // Sorted by value, so the cards stand in the order of the enumeration, whatever order the
  // catalogue's keys come in.
  std::ranges::sort(ids);
  for (const LeagueId id : ids) {
    // A league that this client does not know has no name, logo or colour to show.
    if (!IsDefined(id)) {
      _log.Error(fmt::format("The league {} is unknown; its card is left out.", ToUnderlying(id)));
      continue;
    }
    _scrollLeagueData.emplace_back(Client::GameConfig.Leagues.At(id));
  }
  _leagueScroller->ReloadData();

  const std::optional<LeagueId> current = CurrentLeague();
  // The padding entry is empty and is passed over. With no current league nothing matches, the
  // index becomes -1, and JumpTo turns that into the first league.
  const auto found = std::ranges::find_if(_scrollLeagueData, [&](const auto& entry) {
    return entry && current && entry->LeagueId == *current;
  });
  const int index =
      found == _scrollLeagueData.end() ? -1 : static_cast<int>(found - _scrollLeagueData.begin());
  JumpTo(index, 0);
}

void LeagueSelectPanelView::Close() {
  _leagueSelectToolTip->Hide();
  PanelView::Close();
  // The next opening must find a list that scrolls, even if the scroll view was disabled while
  // this one was up.
  if (!ScrollRect().IsEnabled()) ScrollRect().SetEnabled(true);
}

// Leads to the panel of the player's own league, whichever card is centred at the moment.
void LeagueSelectPanelView::OnClosePanelClicked() {
  const std::optional<LeagueId> current = CurrentLeague();
  if (!current) {
    _log.Error(fmt::format("The leaderboard {} has no league; the first is shown.",
                           Client::PlayerProfile.CurrentLeaderboard));
  }
  Nav::Panel()->ChangePanel(LeaguePanelParams(current.value_or(LeagueId::Amateur)));
}

int LeagueSelectPanelView::GetNumberOfCells() {
  // Divided as floats and rounded up, so that a partly filled column still gets a cell: 7 entries
  // at two per column would make 4.
  const float cells =
      static_cast<float>(EntryCount()) / static_cast<float>(_numberOfCellsPerColumn);
  return static_cast<int>(std::ceil(cells));
}

// The padding is as wide as a card. SnapTarget relies on this single size to turn a distance into
// a number of cards.
float LeagueSelectPanelView::GetCellViewSize(int /*dataIndex*/) { return CellSize; }

ui::ListCell& LeagueSelectPanelView::GetCellView(ui::ListView& list, int dataIndex) {
  // The index counts columns, so it is multiplied up to the column's first entry; at() throws for
  // one past the end.
  const std::optional<League>& entry = _scrollLeagueData.at(
      static_cast<size_t>(dataIndex) * static_cast<size_t>(_numberOfCellsPerColumn));
  if (!entry) return list.TakeCell(_leaguePaddingItemTemplate);
  LeagueColumnView& cell = list.TakeCell(_leagueHolderCellTemplate);
  cell.Host().SetName(fmt::format("{}League", entry->LeagueId));
  // The pointer leads into _scrollLeagueData, so it holds only until Open clears and refills that
  // vector.
  cell.SetData(&*entry);
  return cell;
}

void LeagueSelectPanelView::JumpTo(int index, float time) {
  // With 6 entries, -1 and 0 give 1 and 9 gives 5, so callers may pass a failed search or an
  // overshooting drag as it is.
  const int target = index <= 0 ? 1 : std::min(index, EntryCount() - 1);
  // Stored before the list arrives, so a drag or a resize during the glide works from the target
  // and not from the place reached.
  _lastJumpedIndex = target;
  _leagueScroller->JumpTo(target, {.ViewOffset = 0.5f,
                                   .CellOffset = 0.5f,
                                   .IncludesSpacing = false,
                                   .Easing = Ease::OutBack,
                                   .Seconds = time});
}

// The tooltip is parented into the card it describes, so it has to be gone at once when that
// card's cell is handed to another league.
void LeagueSelectPanelView::OnCellViewWillRecycle(ui::ListCell& cell) {
  const auto* column = dynamic_cast<LeagueColumnView*>(&cell);
  if (!column || !column->LeagueCellItemCell) return;
  if (column->LeagueCellItemCell.Get() == _leagueSelectToolTip->LastLeagueCellItem()) {
    _leagueSelectToolTip->HideImmediate();
  }
}

void LeagueSelectPanelView::OnDragEnded() { ForceJump(); }

int LeagueSelectPanelView::SnapTarget(float contentX, float position, float lastPosition,
                                      int lastIndex) {
  if (contentX > NearStartX) return 1;
  const float diff = position - lastPosition;
  // A drag of 1600 is 1.62 cards and moves two; one of -300 rounds to none, and the next line
  // makes it one card back.
  int steps = static_cast<int>(std::nearbyint(static_cast<double>(diff) / CellSize));
  if (std::abs(diff) > 0.5f && steps == 0) steps = diff > 0 ? 1 : -1;
  return lastIndex + steps;
}

void LeagueSelectPanelView::ForceJump() {
  const float contentX = ScrollRect().Content().AnchoredPosition().x;
  const float position = _leagueScroller->ScrollPosition();
  // A result beyond the last league is clamped by JumpTo.
  JumpTo(SnapTarget(contentX, position, _lastJumpedPositionX, _lastJumpedIndex), 0.5f);
}

void LeagueSelectPanelView::OnScrollingChanged(bool scrolling) {
  // Only the start of a scroll is recorded. The value is the base from which SnapTarget measures
  // the drag.
  if (scrolling) _lastJumpedPositionX = _leagueScroller->ScrollPosition();
}

void LeagueSelectPanelView::OnScrollerScrolled(float position) { FollowBackground(position); }

void LeagueSelectPanelView::FollowBackground(float position) {
  const Vec2 at = _backgroundRect->AnchoredPosition();
  const auto x = static_cast<float>(_defaultBGPositionX + position * BackgroundParallax);
  _backgroundRect->SetAnchoredPosition({x, at.y});
}

void LeagueSelectPanelView::OnTweeningChanged(bool tweening) {
  // The player cannot scroll the list by hand while a jump moves it; the end of the jump gives
  // that back.
  ScrollRect().ScrollsHorizontally = !tweening;
  CoroutineController& routines = CoroutineController::Instance();
  if (tweening) {
    _backgroundUpdateRoutine = routines.StartChildCoroutine(UpdateBackgroundWhileTweening());
  } else if (_backgroundUpdateRoutine) {
    routines.StopChildCoroutine(_backgroundUpdateRoutine);
    _backgroundUpdateRoutine = {};
  }
}

Routine LeagueSelectPanelView::UpdateBackgroundWhileTweening() {
  // The controller runs this routine, not the view, so the view may be gone after a wait. The
  // handle is tested each time before the view is touched.
  const Handle<LeagueSelectPanelView> self = *this;
  while (self && self->_leagueScroller->IsTweening()) {
    co_await PhysicsStep();
    if (self) self->FollowBackground(self->_leagueScroller->ScrollPosition());
  }
}

}  // namespace zubo
