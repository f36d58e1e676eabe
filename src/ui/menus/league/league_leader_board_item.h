// One row of a league's leaderboard: who, at which rank, with what score, and what the rank wins.
#pragma once

#include "engine/ui/build.h"
#include "engine/ui/list_cell.h"
#include "foundation/prelude.h"
#include "models/account/player_profile.h"
#include "models/enums/league_enums.h"

namespace engine::ui {
class Graphic;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class AvatarView;
struct LeaderboardItemData;

// The background of the player's own row on a board of the league's colour: that colour, muted.
Color OwnRowColor(Color league);

struct LeaderboardColumns {
  ui::Label& UserName;
  ui::Label& Score;
  ui::Image& PrizeIcon;
  ui::Label& Prize;
};
// The columns of a leaderboard row after the avatar, on the row's line.
LeaderboardColumns AddLeaderboardColumns(ui::Parent line);
// The player's own rank and score carry names of their own, so that a check can compare them
// across boards, as between a race's result and the league's board.
void NameOwnNumbers(ui::Label& rank, ui::Label& score, bool isOwn);

class LeagueLeaderBoardItem : public ui::ListCell {
 public:
  static constexpr float Height = 124;
  static ui::CellTemplate<LeagueLeaderBoardItem> Template();
  // Icons over the score and prize columns, lined up with them, on a box as wide as the rows.
  static void AddHeading(ui::Box& heading);

  void SetData(const LeaderboardItemData& item);
  // Sets the colours that every row shares, from the league's. Rows take them when they are
  // filled for another board.
  static void SetColor(Color color);
  void UpdateColors();
  void SetCurrentUserBackgroundColor(int64_t userId);

  // Shared by every row, as the league's colour is: the player's own row is a darker, greyer
  // shade of it, and every other row one fixed dark colour.
  static inline Color _currentPaletteColor{0, 0, 0, 0};
  static inline Color _clientBgColor{0, 0, 0, 0};
  static constexpr Color _otherBgColor = Color::Bytes(38, 50, 56, 255);

 private:
  // TODO(DetailedProfileController): a tap on the row shows the player's profile.
  LeaderboardId _leaderboardId{};
  PlayerProfile _playerProfile;
  int64_t _userId = 0;

  Handle<ui::Image> _lbItemBackground;
  Handle<AvatarView> _avatarImage;
  Handle<ui::Image> _avatarOuter;
  Handle<ui::Label> _orderText;
  Handle<ui::Label> _userName;
  Handle<ui::Label> _userScore;
  Handle<ui::Label> _rewardText;
  Handle<ui::Image> _rewardImage;
  std::vector<Handle<ui::Graphic>> _colorizedParts;
};

}  // namespace zubo
