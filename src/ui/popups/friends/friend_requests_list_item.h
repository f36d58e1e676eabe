// One friend request in the friends popup, with the buttons that accept and deny it.
#pragma once

#include "ui/popups/friends/friend_row.h"

namespace zubo {

namespace kit {
class PushButton;
}

class FriendRequestsListItem : public ui::ListCell {
 public:
  static ui::CellTemplate<FriendRequestsListItem> Template();
  // With the inviter's id, as soon as the player denies, before the server has answered.
  static inline Event<int64_t> InviteDenied;

  void SetData(const PlayerProfile& profile);
  std::string NameText() const;
  void SetNameText(std::string_view text);
  std::string TimeText() const;
  void SetTimeText(std::string_view text);
  // The inviter's profile, then the friends popup again on its requests.
  void OnPlayerIdClicked() const;

  int64_t UserId = 0;

 private:
  void OnEnable() override;

  FriendRow _row;
  Handle<kit::PushButton> _acceptButton;
  Handle<kit::PushButton> _denyButton;
  PlayerProfile _playerProfile;
};

}  // namespace zubo
