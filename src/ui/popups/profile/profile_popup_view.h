// The profile popup: one player's detailed profile, the player's own or another's, on a profile
// tab and an achievements tab, with a friend invitation for a player who is neither a friend nor
// invited yet.
#pragma once

#include "models/account/detailed_player_profile.h"
#include "ui_framework/navigation/popup_view.h"

namespace zubo {

namespace kit {
class PushButton;
}
class AchievementsTabView;
class ProfileTabView;
class TabControl;
enum class OpResult : uint8_t;

// What a page of the popup is told when it opens.
class ProfilePopupTabView : public Component {
 public:
  virtual void Initialize(const DetailedPlayerProfile& /*profile*/) {}
  virtual void Close() {}
};

class ProfilePopupView : public PopupView {
 public:
  // The profile shown, which the achievement tooltip reads.
  static inline DetailedPlayerProfile CurrentPlayerProfile;

  static ProfilePopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;

  bool IsInvitationPossible() const;
  void OnInviteButtonClick();

 private:
  void OnCreate() override;
  void OnFriendInviteSent(OpResult result, const std::string& userName);

  Handle<TabControl> _tabControl;
  Handle<Object> _tabButtons;
  Handle<kit::PushButton> _inviteButton;
  std::vector<Handle<ProfilePopupTabView>> _pages;
  int64_t _targetUserId = 0;
  bool _isTabControlRebuildedAfterLanguageChanged = true;
};

}  // namespace zubo
