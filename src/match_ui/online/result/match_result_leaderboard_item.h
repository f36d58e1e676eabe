// One row of the leaderboard window after an online race. It keeps the numbers that it shows, so
// that it can run them on to new ones.
#pragma once

#include "engine/ui/list_cell.h"
#include "foundation/prelude.h"
#include "models/account/player_profile.h"
#include "models/enums/league_enums.h"

namespace engine::ui {
class Box;
class Graphic;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class AvatarView;

class MatchResultLeaderboardItem : public ui::ListCell {
 public:
  static constexpr float Height = 124;
  static ui::CellTemplate<MatchResultLeaderboardItem> Template();

  // Sets the league colour that every row shares. A row takes it when it is filled for another
  // board.
  static void SetColor(Color color);
  void SetData(const PlayerProfile& profile);
  // Runs rank, score and prize from what the row shows to those of `profile`.
  void ChangeValuesInAnimation(const PlayerProfile& profile, float seconds);
  void ChangeMasking(bool isOwn);
  void UpdateColors();
  void SetCurrentUserBackgroundColor(int64_t userId);

  ui::Box& ScaleRectTransform() const;

  // Shared by every row, as the league's colour is.
  static inline Color _currentPaletteColor{0, 0, 0, 0};
  static inline Color _clientBgColor{0, 0, 0, 0};
  static constexpr Color _otherBgColor = Color::Bytes(38, 50, 56, 255);
  int64_t UserId() const { return _userId; }
  const PlayerProfile& Profile() const { return _playerProfile; }

 private:
  // TODO(DetailedProfileController): a tap on the row shows the player's profile.
  void ShowRank(int64_t rank);
  void ShowPrize(int64_t prize, bool grouped);
  static int64_t PrizeOf(LeaderboardId board, int32_t rank);

  LeaderboardId _leaderboardId = LeaderboardId::None;
  PlayerProfile _playerProfile;
  int64_t _userId = 0;
  // What the texts show, as numbers.
  int64_t _shownRank = 0;
  int64_t _shownScore = 0;
  int64_t _shownPrize = 0;
  std::vector<Tween> _valueTweens;

  Handle<ui::Box> _scaleTransform;
  Handle<ui::Image> _lbItemBackground;
  // Loads the picture again when it arrives, and rings a VIP's in gold.
  Handle<AvatarView> _avatarImage;
  Handle<ui::Image> _avatarOuter;
  Handle<ui::Label> _orderText;
  Handle<ui::Label> _userName;
  Handle<ui::Label> _userScore;
  Handle<ui::Label> _rewardText;
  Handle<ui::Image> _rewardImage;
  Handle<Object> _normalOuter;
  Handle<Object> _maskOuter;
  std::vector<Handle<ui::Graphic>> _colorizedParts;
};

}  // namespace zubo
