// One row of a league's leaderboard: who, at which rank, with what score, and what the rank wins.
#pragma once

#include "engine/ui/build.h"
#include "engine/ui/list_cell.h"
#include "foundation/prelude.h"

namespace engine::ui {
class Graphic;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class AvatarView;
struct LeaderboardItemData;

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

// What the rows of every leaderboard share: parts in the league's colour, and a background that
// tells the player's own row from the others.
class LeaderboardRow : public ui::ListCell {
 public:
  // Takes the league's colour, which the owner of the list hands to each row that it fills, and
  // tones the row with it.
  void SetColor(Color color);
  void UpdateColors();
  void SetCurrentUserBackgroundColor(int64_t userId);

 protected:
  Handle<ui::Image> _lbItemBackground;
  Handle<ui::Image> _avatarOuter;
  std::vector<Handle<ui::Graphic>> _colorizedParts;

 private:
  // The player's own row is a darker, greyer shade of the league's colour, and every other row
  // one fixed dark colour.
  Color _currentPaletteColor{0, 0, 0, 0};
  Color _clientBgColor{0, 0, 0, 0};
  static constexpr Color _otherBgColor = Color::Bytes(38, 50, 56, 255);
};

class LeagueLeaderBoardItem : public LeaderboardRow {
 public:
  static constexpr float Height = 124;
  static ui::CellTemplate<LeagueLeaderBoardItem> Template();
  // Icons over the score and prize columns, lined up with them, on a box as wide as the rows.
  static void AddHeading(ui::Box& heading);

  void SetData(const LeaderboardItemData& item);
  // Shows the row's player's profile.
  void OnPlayerIdClicked() const;

 private:
  int64_t _userId = 0;
  Handle<AvatarView> _avatarImage;
  Handle<ui::Label> _orderText;
  Handle<ui::Label> _userName;
  Handle<ui::Label> _userScore;
  Handle<ui::Label> _rewardText;
  Handle<ui::Image> _rewardImage;
};

}  // namespace zubo
