// After an online race: counts up the badges that the finishing place earns, shows the player's
// row in the leaderboard window that the server sends, carries it from the old rank to the new,
// credits the badges, and closes by itself.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/list_view.h"
#include "models/account/player_profile.h"
#include "models/economy/reward.h"
#include "ui_framework/navigation/popup_view.h"
#include "ui_framework/params/popup_params.h"

namespace engine::ui {
class Graphic;
class Label;
}  // namespace engine::ui

namespace zubo {

class MatchResultLeaderboardItem;
class RecyclableCellScroller;

class MatchResultPopupView final : public PopupView, public ui::ListSource {
 public:
  // For the sounds.
  static inline Event<> LeaderBoardItemPicked;
  static inline Event<> LeaderBoardItemDropped;
  static inline Event<> LeaderBoardItemSlided;
  static inline Event<> LeaderBoardBadgeCountingStarted;
  static inline Event<> LeaderBoardBadgeCountingStopped;
  static inline Event<> LeaderBoardItemScrollStarted;
  static inline Event<> LeaderBoardItemScrollStopped;

  // How long the popup waits for the leaderboard window before it credits the place and closes.
  static constexpr float BoardWaitTime = 8;

  static MatchResultPopupView& Build(Object& parent);

  void Close() override;
  void OnOpened() override;
  void OnClosed() override;
  void Open(const PopupParams& params) override;

  int GetNumberOfCells() override { return static_cast<int>(_data.size()); }
  float GetCellViewSize(int dataIndex) override;
  ui::ListCell& GetCellView(ui::ListView& list, int dataIndex) override;

 private:
  void OnCreate() override;

  void ShowGained(std::string_view term, int64_t amount);
  void HandleMatchResultBoard(std::vector<PlayerProfile> list);
  void OnPvPRankChanged(const std::vector<PlayerProfile>& list);
  void OnBoardMissing();
  void ClaimScoreReward();
  void ReloadData();
  void JumpTo(int index, float cellOffset, float seconds, Action then);
  void ShowWithoutAnimation(bool animatesRow);
  void CloseAfter(float seconds);
  void ReplacementAnimation(int targetIndex, int64_t targetUserId);
  void LiftRow(int targetIndex, int64_t targetUserId);
  void CarryRow(MatchResultLeaderboardItem& row, int targetIndex, int64_t targetUserId);
  void DropRow();
  // The list's room for the player's row, which closes as the row is lifted and opens as it lands.
  void ResizeOwnSlot(float from, float to, float seconds, Action then);
  void ShowPlacesPassed(float places);
  MatchResultLeaderboardItem* FindCellInView(int64_t userId) const;
  void DestroyFloatingRow();
  Tween Track(Tween tween);

  float _firstJumpTime = 1;
  float _upScaleAnimationTime = 1.5f;
  float _secondJumpTime = 1;
  float _cellMoveTime = 0.5f;
  float _downScaleTime = 1.5f;
  float _lastWaitTime = 3;
  float _lastWaitTimeForNoAnimation = 3.5f;

  std::optional<MatchResultPopupParams> _params;
  Reward _reward;
  std::vector<PlayerProfile> _data;
  // The board as the server sent it.
  std::vector<PlayerProfile> _newData;
  Handle<MatchResultLeaderboardItem> _clientLeaderboardItem;
  PlayerProfile _clientCurrentData;
  PlayerProfile _clientPreviousData;
  int _clientDataIndex = 0;
  int _insertionIndex = 0;
  // The distance from one row to the next.
  float _posDif = 0;
  float _ownSlotHeight = 0;
  // The player's row, while it is carried, shows as a gap in the list.
  bool _hidesClientRow = false;
  bool _claimed = false;
  bool _boardHandled = false;
  // Owns the subscriptions, delays and tweens of the present showing.
  Trackable _showing;
  Subscription _rankChanged = Subscription::None;
  std::vector<Tween> _tweens;

  ui::CellTemplate<MatchResultLeaderboardItem> _rowTemplate;
  // The league's colour, which each row takes when it is filled.
  Color _rowColor{0, 0, 0, 0};
  Handle<RecyclableCellScroller> _scroller;
  Handle<ui::Label> _pvpScoreAmount;
  Handle<ui::Label> _orderText;
  Handle<Object> _crown;
  std::vector<Handle<ui::Graphic>> _colorizedParts;
  const QenLog _log{"MatchResultPopupView", DebugLevels::Debug};
};

}  // namespace zubo
