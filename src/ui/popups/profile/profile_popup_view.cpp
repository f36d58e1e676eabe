/*
 * Opens the popup for one player and handles the friend invitation. Open stores the profile where
 * the tooltip reads it, initializes the pages, and only then lets the base class open the popup. A
 * click on the invite button hides it until the answer arrives, and it returns unless the
 * invitation succeeded.
 */
#include "ui/popups/profile/profile_popup_view.h"

#include "engine/text/localization.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/kit/kit.h"
#include "ui_framework/params/popup_params.h"
#include "ui_framework/widgets/layout_helper.h"
#include "ui_framework/widgets/tab_control.h"

namespace zubo {

void ProfilePopupView::OnCreate() {
  // A language change only marks the tab row; the next Open rebuilds it, once.
  Localization::LanguageChanged.Subscribe(
      this, [this] { _isTabControlRebuildedAfterLanguageChanged = false; });
}

void ProfilePopupView::Open(const PopupParams& params) {
  if (const auto* profile = dynamic_cast<const ProfilePopupParams*>(&params)) {
    CurrentPlayerProfile = profile->DetailedPlayerProfile;
    _targetUserId = CurrentPlayerProfile.PlayerProfile.UserId;
    _inviteButton->Host().SetActive(IsInvitationPossible());
    for (const Handle<ProfilePopupTabView>& page : _pages) page->Initialize(CurrentPlayerProfile);
    _tabControl->SelectTab(0);
  }
  PopupView::Open(params);
  if (!_isTabControlRebuildedAfterLanguageChanged) {
    _isTabControlRebuildedAfterLanguageChanged = true;
    LayoutHelper::ForceRebuildLayoutImmediate(_tabButtons);
  }
}

bool ProfilePopupView::IsInvitationPossible() const {
  if (_targetUserId == Client::PlayerProfile.UserId) return false;
  if (Client::SocialInfo.IsFriendWith(_targetUserId)) return false;
  return !Client::SocialInfo.InvitedPlayerAsFriend(_targetUserId);
}

void ProfilePopupView::OnInviteButtonClick() {
  if (!IsInvitationPossible()) return;
  _inviteButton->Host().SetActive(false);
  // Subscribed before the request is sent, so that no answer can be missed; the handler
  // unsubscribes itself.
  GameClient::FriendInviteSent.Subscribe(this, &ProfilePopupView::OnFriendInviteSent);
  Client::Game()->InviteAsFriend(_targetUserId);
}

void ProfilePopupView::OnFriendInviteSent(OpResult result, const std::string& /*userName*/) {
  GameClient::FriendInviteSent.Unsubscribe(this, &ProfilePopupView::OnFriendInviteSent);
  _inviteButton->Host().SetActive(result != OpResult::Success);
}

}  // namespace zubo
