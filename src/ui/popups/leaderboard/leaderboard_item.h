// One row of the leaderboard popup: the rank, or a cup for the first three, the player's picture
// and name, the score and what the rank wins. A tap shows the player's profile, and the
// leaderboard comes back after it.
#pragma once

#include "engine/ui/list_cell.h"
#include "progression/leaderboard_controller.h"

namespace engine::ui {
class Graphic;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class AvatarView;

class LeaderboardItem : public ui::ListCell {
 public:
  static constexpr float Height = 100;
  static ui::CellTemplate<LeaderboardItem> Template();

  // Shared by every row, and set for the league shown.
  static inline Color CurrentPaletteColor{0, 0, 0, 0};
  static inline Color ClientBgColor{0, 0, 0, 0};
  static inline Color OtherBgColor{0, 0, 0, 0};

  void SetData(const LeaderboardItemData& item, LeaderboardId id);
  // Tones every row in `color`, this one at once.
  void SetColor(Color color);
  static void SetColorsFor(Color color);
  void UpdateColors();
  void SetCurrentUserBackgroundColor(int64_t userId);
  void SetCupPlacement(int32_t rank);
  void OnPlayerIdClicked() const;

 private:
  LeaderboardId _leaderboardId{};
  PlayerProfile _playerProfile;
  int64_t _userId = 0;

  Handle<ui::Image> _lbItemBackground;
  Handle<ui::Label> _rankText;
  Handle<ui::Image> _rankCupImage;
  Handle<AvatarView> _avatarImage;
  Handle<ui::Image> _avatarOuter;
  Handle<ui::Image> _rewardImage;
  Handle<ui::Label> _userName;
  Handle<ui::Label> _userScore;
  Handle<ui::Label> _rewardText;
  std::vector<Handle<ui::Graphic>> _colorizedParts;
};

}  // namespace zubo
