// The friends popup: the player's friends, the friend requests received and a way to send them;
// or, from the lobby, the friends alone, to invite to the party.
#pragma once

#include "ui_framework/navigation/popup_view.h"

namespace engine::ui {
class Box;
class Label;
}  // namespace engine::ui

namespace zubo {

class AddFriendsPanelView;
class FriendRequestsPanelView;
class FriendsListPanelView;
class TabControl;
struct InvitedToPartyEvent;

class FriendsPopupView : public PopupView {
 public:
  // Below the tabs, and below the title when they are hidden for inviting.
  static constexpr float PagesTop = 112;
  static constexpr float InvitePagesTop = 48;

  static FriendsPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;
  void Close() override;
  void OnClosed() override;

  int WaitingResponseCount() const { return _waitingResponseCount; }
  // The badge on the requests tab, hidden at 0, and "99+" from 100 on.
  void SetWaitingResponseCount(int count);
  void UpdateResponseNotification();

 private:
  void OnInvitedToParty(const InvitedToPartyEvent& invitation);

  Handle<TabControl> _tabControl;
  Handle<ui::Box> _pages;
  Handle<FriendsListPanelView> _friendsListPanelView;
  Handle<Object> _requestsBadge;
  Handle<ui::Label> _requestsBadgeText;
  int32_t _waitingResponseCount = 0;
  Trackable _whileOpen;
};

}  // namespace zubo
