// One row of the leaderboard window after an online race. It keeps the numbers that it shows, so
// that it can run them on to new ones.
#pragma once

#include "models/account/player_profile.h"
#include "models/enums/league_enums.h"
#include "ui/menus/league/league_leader_board_item.h"

namespace engine::ui {
class Box;
class Label;
}  // namespace engine::ui

namespace zubo {

class AvatarView;

class MatchResultLeaderboardItem : public LeaderboardRow {
 public:
  static constexpr float Height = 124;
  static ui::CellTemplate<MatchResultLeaderboardItem> Template();

  void SetData(const PlayerProfile& profile);
  // Runs rank, score and prize from what the row shows to those of `profile`.
  void ChangeValuesInAnimation(const PlayerProfile& profile, float seconds);
  void ChangeMasking(bool isOwn);

  ui::Box& ScaleRectTransform() const;
  int64_t UserId() const { return _userId; }

  // Shows the row's player's profile.
  void OnPlayerIdClicked() const;

 private:
  void ShowRank(int64_t rank);
  void ShowPrize(int64_t prize);
  static int64_t PrizeOf(LeaderboardId board, int32_t rank);
  // What the run of the values ends on, whichever currency the board pays.
  static int64_t LargerPrizeOf(LeaderboardId board, int32_t rank);

  int64_t _userId = 0;
  // What the texts show, as numbers.
  int64_t _shownRank = 0;
  int64_t _shownScore = 0;
  int64_t _shownPrize = 0;
  std::vector<Tween> _valueTweens;

  Handle<ui::Box> _scaleTransform;
  // Loads the picture again when it arrives, and rings a VIP's in gold.
  Handle<AvatarView> _avatarImage;
  Handle<ui::Label> _orderText;
  Handle<ui::Label> _userName;
  Handle<ui::Label> _userScore;
  Handle<ui::Label> _rewardText;
  Handle<ui::Image> _rewardImage;
  Handle<Object> _normalOuter;
  Handle<Object> _maskOuter;
};

}  // namespace zubo
