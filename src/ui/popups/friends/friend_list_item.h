// One friend in the friends popup: online or not, and, as the popup's mode has it, a button that
// invites the friend to the party or one that ends the friendship.
#pragma once

#include "ui/popups/friends/friend_row.h"

namespace zubo {

namespace kit {
class PushButton;
}
enum class OpResult : uint8_t;

class FriendListItem : public ui::ListCell {
 public:
  static ui::CellTemplate<FriendListItem> Template();

  static constexpr Color ActiveTextColor = Color::Hex(0x6b3f22);
  static constexpr Color InactiveTextColor = Color::Hex(0x8a7a6a);
  static constexpr Color ActiveBackgroundColor = Color::Hex(0xffffff);
  static constexpr Color InactiveBackgroundColor = Color::Hex(0xc9bfae);

  // `inviteORdelete` is true in the mode for inviting.
  void SetData(const PlayerProfile& profile, bool inviteORdelete);
  void SetIsOnline(bool isOnline);
  bool IsOnline() const { return _isOnline; }
  bool IsWaitingForInvitationResponse() const;
  int64_t UserId() const { return _userId; }

  void OnInviteButtonClick();
  void OnDeleteButtonClick();
  // Bound to the name and the picture: the friend's profile, then this popup again on its list.
  void OnPlayerIdClicked() const;

 private:
  void OnCreate() override;
  void OnEnable() override;

  bool MayBeInvited() const;
  void ShowLevelNotification(std::string_view titleTerm, std::string_view descriptionTerm) const;
  void OnPartyInviteCancelSent(OpResult result, int64_t userId);
  void OnPartyInvitationRespondedByInvitedUser(const PlayerProfile& profile, bool accepted);

  FriendRow _row;
  Handle<kit::PushButton> _inviteButton;
  Handle<kit::PushButton> _deleteButton;

  PlayerProfile _playerProfile;
  int64_t _userId = 0;
  uint8_t _level = 0;
  bool _isOnline = false;
  bool _inviteMode = false;
  const QenLog _log{"FriendListItem", DebugLevels::Info};
};

}  // namespace zubo
