// The ranking popup: a tab for each league that is open, the chosen league's board with a prize for
// each rank and a countdown to its reset, and the player's own rank. A tap on the player's own
// picture scrolls to the player's row.
#pragma once

#include "engine/ui/list_view.h"
#include "progression/leaderboard_controller.h"
#include "ui_framework/navigation/async_popup_view.h"
#include "ui_framework/widgets/tooltip_view.h"

namespace engine::ui {
class Graphic;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

namespace kit {
class PushButton;
}
class AvatarView;
class LeaderboardItem;
class LeaderboardTabItem;
enum class ConnectionStatus : int32_t;

class LeaderboardPopupView : public AsyncPopupView, public ui::ListSource {
 public:
  static inline Event<Object&, LeaderboardId> InfoClicked;

  static LeaderboardPopupView& Build(Object& parent);

  void Open(const zubo::PopupParams& params) override;
  void Close() override;
  void OnClosed() override;

  void OnLeaderboardSelectionChanged(LeaderboardId id);
  void OnLeaderboardRecieved(LeaderboardId id, const LeaderboardController::Rows& list,
                             const LeaderboardItemData* own);
  void OnLeaderboardResetted(LeaderboardId id);
  void OnCharacterIconClicked();
  void OnInformationButtonClicked();

  int GetNumberOfCells() override { return static_cast<int>(_data.size()); }
  float GetCellViewSize(int dataIndex) override;
  ui::ListCell& GetCellView(ui::ListView& list, int dataIndex) override;

  LeaderboardId ShownLeaderboard() const { return _leaderboardId; }

 protected:
  Routine InitializeContent() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnGameFocusChanged(bool hasFocus, float secondsAway);
  void OnConnectionStatusChanged(ConnectionStatus status);
  void StartCountdown();
  void StopCountdown();
  Routine Countdown();
  static LeaderboardController& Leaderboards();

  friend struct LeaderboardPopupLayout;
  // Made by the layout, for each league.
  LeaderboardTabItem& AddTabItem();

  std::vector<Handle<LeaderboardTabItem>> _tabItems;
  LeaderboardId _leaderboardId{};
  LeaderboardController::Rows _data;
  std::optional<LeaderboardItemData> _currentUser;
  DateTime _nextResetDate;
  bool _leaderboardResponseReceived = false;
  // Set when the link drops while the content waits for its reply: the popup gives up.
  bool _hasGivenUp = false;
  RoutineHandle _leaderboardCountdownRoutine;
  Trackable _whileOpen;

  Handle<ui::ListView> _leaderboardScroller;
  Handle<Object> _tabsContainer;
  Handle<ui::Label> _timerText;
  Handle<ui::Label> _playerNameText;
  Handle<ui::Label> _playerScoreText;
  Handle<ui::Image> _rewardTypeImage;
  Handle<AvatarView> _avatarImage;
  Handle<ui::Image> _leagueHeadImage;
  std::vector<Handle<ui::Graphic>> _colorizedParts;
  std::vector<Handle<ui::Graphic>> _backgroundLikeColoredParts;
  Handle<kit::PushButton> _infoButton;
  const QenLog _log{"LeaderboardPopupView", DebugLevels::Debug};
};

// Tells how many players of the shown board win a prize.
class LeaderboardToolTip : public TooltipView {
 public:
  void OnInfoClicked(Object& button, LeaderboardId id);
  void SetInformationText();

  Handle<ui::Label> InformationText;
  Vec2 Shifting{0, -40};

 private:
  void OnCreate() override;
  void OnDisable() override;

  LeaderboardId _currentLeaderboardId{};
  Handle<kit::PushButton> _infoButton;
};

}  // namespace zubo
