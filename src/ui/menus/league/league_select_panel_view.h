// The panel on which the player browses the online leagues, a card each, and picks one to enter.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/list_view.h"
#include "models/catalogue/league.h"
#include "ui_framework/navigation/panel_view.h"

namespace engine::ui {
class ScrollView;
}

namespace zubo {

namespace kit {
class PushButton;
}
class LeagueCellItem;
class LeagueColumnView;
class LeagueScrollerPadding;
class LeagueSelectToolTip;
class PointerEventTracker;

class LeagueSelectPanelView : public PanelView, public ui::ListSource {
 public:
  // Along the list, for every cell.
  static constexpr float CellSize = 988;

  static LeagueSelectPanelView& Build(Object& parent);

  void Close() override;
  void Open(const PanelParams& params) override;

  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  ui::ListCell& GetCellView(ui::ListView& list, int dataIndex) override;

  // Centres the league of that entry; entry 0, the padding ahead of the first league, is never
  // the target.
  void JumpTo(int index, float time);
  ui::ScrollView& ScrollRect() const;
  // The card of an entry while the list shows it, whichever of its cells the list gave it.
  LeagueCellItem* CardOf(int index) const;

  // Where a drag that has moved the list from `lastPosition` to `position` lands: on the first
  // league near the start, else by the rounded number of cards, and at least one card for any
  // drag longer than half a unit. Not yet clamped to the list.
  static int SnapTarget(float contentX, float position, float lastPosition, int lastIndex);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnClosePanelClicked();
  void OnCellViewWillRecycle(ui::ListCell& cell);
  void OnDragEnded();
  void OnScreenResized();
  Routine Recentre();
  void ForceJump();
  void OnScrollingChanged(bool scrolling);
  void OnScrollerScrolled(float position);
  void OnTweeningChanged(bool tweening);
  void FollowBackground(float position);
  Routine UpdateBackgroundWhileTweening();
  int EntryCount() const { return static_cast<int>(_scrollLeagueData.size()); }

  const QenLog _log{"LeagueSelectPanelView", DebugLevels::Debug};
  // Entry 0 is the padding ahead of the first league. Copies, since a configuration push replaces
  // the catalogue whole.
  std::vector<std::optional<League>> _scrollLeagueData;
  int _numberOfCellsPerColumn = 1;
  int _lastJumpedIndex = 0;
  RoutineHandle _recentring;
  float _lastJumpedPositionX = 0;
  float _defaultBGPositionX = 0;
  RoutineHandle _backgroundUpdateRoutine;

  Handle<ui::Box> _backgroundRect;
  Handle<ui::ListView> _leagueScroller;
  ui::CellTemplate<LeagueColumnView> _leagueHolderCellTemplate;
  ui::CellTemplate<LeagueScrollerPadding> _leaguePaddingItemTemplate;
  Handle<LeagueSelectToolTip> _leagueSelectToolTip;
  Handle<PointerEventTracker> _scrollerPointerEventTracker;
  Handle<kit::PushButton> _closeButton;
};

}  // namespace zubo
