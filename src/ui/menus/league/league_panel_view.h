// The front door of one online league: its rewards, what entering costs, and its leaderboard.
#pragma once

#include <optional>

#include "engine/ui/list_view.h"
#include "foundation/collections/serializable_dictionary.h"
#include "progression/leaderboard_controller.h"
#include "ui_framework/navigation/panel_view.h"
#include "ui_framework/params/panel_params.h"

namespace engine::ui {
class Box;
class Graphic;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

namespace kit {
class PushButton;
}
class LeagueLeaderBoardItem;
enum class EnterPartyResult : uint8_t;

// A part that takes on the league's colour. Initialize multiplies the red, green and blue by
// Brightness, so a value below 1 darkens the part, and leaves its alpha alone.
struct ColorizePartProperties {
  Handle<ui::Graphic> Part;
  float Brightness = 1;
};

// The view is the source of its own list, which calls back for the count, the size and the cells.
// It has to come from Build, since the methods use the widget handles without checking them.
class LeaguePanelView : public PanelView, public ui::ListSource {
 public:
  static LeaguePanelView& Build(Object& parent);

  void Open(const PanelParams& params) override;
  void Close() override;

  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  ui::ListCell& GetCellView(ui::ListView& list, int dataIndex) override;

  // With the info button, and the league that it tells about.
  Event<Object&, const League&> InfoButtonClicked;
  // Raised at the press, before the entry is requested, so it does not tell whether the player got
  // in.
  Event<> EnterClicked;

  Object& EnterButtonObject() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  using PanelView::Initialize;
  // This overload would hide the base's methods of the same name, which is why the
  // using-declaration above is needed.
  void Initialize();
  void LayOutLeague(ui::Box& frame);
  void LayOutLeaderboard(ui::Box& frame);

  void OnEnterClicked();
  void OnEnteredLeague(EnterPartyResult result, LeagueId league);
  void OnInfoButtonClicked();
  void OnHomeButtonClicked();
  void OnChangeLeagueClicked();
  void LeaderboardRecieved(LeaderboardId id, const LeaderboardController::Rows& list,
                           const LeaderboardItemData* own);
  void OnLeaderboardResetted(LeaderboardId id);
  void OnGameFocusChanged(bool hasFocus, float secondsAway);
  void OnLanguageChanged();

  void StartCountdown();
  void StopCountdown();
  Routine CountDownToReset();
  void TimeEnded();
  LeaderboardId ShownLeaderboard() const;

  const QenLog _log{"LeaguePanelView", DebugLevels::Debug};
  // Empty until the first Open with a league's params. Initialize and the enter and info handlers
  // read it unchecked; ShownLeaderboard copes with an empty one.
  std::optional<LeaguePanelParams> _leaguePanelParams;
  // The rows shown, the panel's own: the controller's list is replaced by any board fetched.
  LeaderboardController::Rows _data;
  // In the server's time, as it is compared with the server's clock. Open sets it and the
  // countdown moves it on when it has passed.
  DateTime _nextResetDate;
  // At most one countdown is tracked; the handle is reset when it stops or runs out.
  RoutineHandle _leaderboardCountdownRoutine;
  // Filled once during the layout under distinct keys, then repainted by each Initialize.
  SerializableDictionary<int, ColorizePartProperties> _colorizedParts;

  ui::CellTemplate<LeagueLeaderBoardItem> _leaderBoardItemTemplate;
  // The league's colour, which each row takes when it is filled.
  Color _rowColor{0, 0, 0, 0};
  Handle<ui::ListView> _leagueLeaderBoardScroller;
  Handle<ui::Box> _rewardsField;
  Handle<ui::Label> _leagueNameText;
  Handle<ui::Label> _firstPlaceCurrencyRewardText;
  Handle<ui::Label> _firstPlaceScoreRewardText;
  Handle<ui::Label> _entryFeeText;
  Handle<ui::Label> _timerText;
  Handle<ui::Image> _leagueImage;
  Handle<ui::Image> _firstPlaceCurrencyRewardImage;
  Handle<ui::Image> _entryFeeImage;
  Handle<kit::PushButton> _infoButton;
  Handle<kit::PushButton> _enterButton;
  Handle<kit::PushButton> _changeLeagueButton;
  // The badge on the change button, shown or hidden on opening.
  Handle<Object> _newLeagueNotification;
};

}  // namespace zubo
