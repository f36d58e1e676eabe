/*
 * Runs the friends popup while it is shown. Open chooses between two modes, managing friends with
 * tabs or inviting with the list alone, and subscribes to party invitations and changes of the
 * friend requests. These subscriptions belong to `_whileOpen`, which Close renews to end them.
 * OnClosed then puts the tabs back for the next opening.
 */
#include "ui/popups/friends/friends_popup_view.h"

#include <algorithm>

#include "engine/ui/box.h"
#include "engine/ui/label.h"
#include "progression/social_controller.h"
#include "race/zubo.h"
#include "server_client/game_client.h"
#include "ui/popups/friends/friends_list_panel_view.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"
#include "ui_framework/widgets/tab_control.h"

namespace zubo {
namespace {

constexpr int MostShownCount = 99;

SocialController& Social() { return *ZuBo::Instance()->SocialController; }

}  // namespace

void FriendsPopupView::Open(const PopupParams& params) {
  PopupView::Open(params);
  // Ends what an earlier opening may have left subscribed, so that an event is not handled twice.
  _whileOpen.Renew();
  GameClient::InvitedToParty.Subscribe(
      &_whileOpen, [this](const InvitedToPartyEvent& invitation) { OnInvitedToParty(invitation); });
  Social().RequestsUpdated.Subscribe(&_whileOpen, [this] { UpdateResponseNotification(); });

  const auto* friends = params.TryAs<FriendsParams>();
  const FriendsParams::Tab tab = friends ? friends->ActiveTab : FriendsParams::Tab::List;
  const Handle<PanelView> panel = Nav::Panel()->ActivePanelView();
  // Being in the lobby is enough for inviting, whatever tab the parameters ask for. Parameters of
  // another type count as a request for the list.
  const bool isInLobby = panel && panel->ContentType == ContentType::PvpLobbyPanel;
  const bool isInviting = tab == FriendsParams::Tab::Invite || isInLobby;
  _pages->Stretch({0, isInviting ? InvitePagesTop : PagesTop, 0, 0});
  if (!isInviting) {
    // The mode is set before a tab is selected, so that the list page has it by the time it is
    // shown.
    _friendsListPanelView->InviteORdelete = false;
    // Waiting requests go before the tab asked for: a call for the list with one request pending
    // opens on the requests.
    const bool hasRequests = !Social().UserFriendRequestsList.empty();
    _tabControl->SelectTab(hasRequests ? static_cast<int>(FriendsParams::Tab::Requests)
                                       : static_cast<int>(tab));
    _tabControl->TabChanged.Subscribe(&_whileOpen, [this] { UpdateResponseNotification(); });
  } else {
    _friendsListPanelView->InviteORdelete = true;
    _tabControl->SetTabsVisibility(false);
    // Inviting has no page of its own and uses that of the list.
    _tabControl->SelectTab(static_cast<int>(FriendsParams::Tab::List));
  }
  UpdateResponseNotification();
}

void FriendsPopupView::Close() {
  PopupView::Close();
  _whileOpen.Renew();
}

void FriendsPopupView::OnClosed() {
  PopupView::OnClosed();
  // The managing branch of Open does not show the tabs itself, so without this they would stay
  // hidden after an invitation.
  _tabControl->SetTabsVisibility(true);
  _tabControl->CloseAll();
}

// The invitation popup shows next.
void FriendsPopupView::OnInvitedToParty(const InvitedToPartyEvent& /*invitation*/) {
  Nav::Popup()->Close(ContentType::FriendsPopup);
}

void FriendsPopupView::SetWaitingResponseCount(int count) {
  _waitingResponseCount = std::max(count, 0);
  if (count <= 0) {
    _requestsBadge->SetActive(false);
    _requestsBadgeText->SetText(std::to_string(count));
    return;
  }
  _requestsBadge->SetActive(true);
  // The number is capped before the plus is added: 99 gives "99", 100 and 250 both give "99+".
  const std::string shown = std::to_string(std::min(_waitingResponseCount, MostShownCount));
  _requestsBadgeText->SetText(_waitingResponseCount >= MostShownCount + 1 ? shown + "+" : shown);
}

void FriendsPopupView::UpdateResponseNotification() {
  SetWaitingResponseCount(static_cast<int>(Social().UserFriendRequestsList.size()));
}

}  // namespace zubo
