// One player of the latest races in the friends popup, with a button that asks them to be friends.
#pragma once

#include "ui/popups/friends/friend_row.h"

namespace zubo {

namespace kit {
class PushButton;
}

class AddFriendListItem : public ui::ListCell {
 public:
  static ui::CellTemplate<AddFriendListItem> Template();

  void SetData(const PlayerProfile& profile);
  std::string NameText() const;
  void SetNameText(std::string_view text);
  std::string TimeText() const;
  void SetTimeText(std::string_view text);
  void OnAddButtonClick();
  // A real player's profile, then the friends popup again on this tab. Bots have none.
  void OnPlayerIdClicked() const;

  int64_t UserId = 0;

 private:
  void OnEnable() override;

  FriendRow _row;
  Handle<kit::PushButton> _addButton;
  PlayerProfile _playerProfile;
};

}  // namespace zubo
