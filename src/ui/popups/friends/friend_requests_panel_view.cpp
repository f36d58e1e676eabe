/*
 * Shows the player's waiting friend requests, or an empty notice when there are none. It keeps no
 * copy: the count and each row are read from the social controller's list on demand. While the
 * panel is enabled, any event that may change that list leads to the same refresh.
 */
#include "ui/popups/friends/friend_requests_panel_view.h"

#include "foundation/coroutine_controller.h"
#include "progression/social_controller.h"
#include "race/zubo.h"
#include "server_client/game_client.h"

namespace zubo {

const std::vector<PlayerProfile>& FriendRequestsPanelView::Requests() {
  return ZuBo::Instance()->SocialController->UserFriendRequestsList;
}

void FriendRequestsPanelView::OnEnable() {
  if (Requests().empty()) {
    ToggleRequestsList(false);
  } else {
    ToggleRequestsList(true);
    // The containers switch at once, but the rows load after a fixed update. The refresh checks
    // the list again, so requests that vanish in between lead to the empty notice.
    CoroutineController::DoAfterFixedUpdate(this,
                                            &FriendRequestsPanelView::RefreshFriendRequestsList);
  }
  // Takes any arguments and ignores them, so one handler fits events with different signatures.
  const auto refresh = [this](const auto&...) { RefreshFriendRequestsList(); };
  GameClient::InvitedAsFriend.Subscribe(WhileEnabled(this), refresh);
  GameClient::FriendInvitationRespond.Subscribe(WhileEnabled(this), refresh);
  GameClient::FriendInvitationRespondedByInvitedUser.Subscribe(WhileEnabled(this), refresh);
  ZuBo::Instance()->SocialController->RequestsUpdated.Subscribe(WhileEnabled(this), refresh);
  FriendRequestsListItem::InviteDenied.Subscribe(WhileEnabled(this), refresh);
}

void FriendRequestsPanelView::RefreshFriendRequestsList() {
  if (Requests().empty()) return ToggleRequestsList(false);
  ToggleRequestsList(true);
  // The list is a live one, so after a change the view must reload before it asks for rows by an
  // old index; `at` throws when the index is out of range.
  _scroller->ReloadData(0);
}

void FriendRequestsPanelView::ToggleRequestsList(bool isShown) {
  _headers->SetActive(isShown);
  _scrollContainer->SetActive(isShown);
  _emptyListContainer->SetActive(!isShown);
}

int FriendRequestsPanelView::GetNumberOfCells() { return static_cast<int>(Requests().size()); }

float FriendRequestsPanelView::GetCellViewSize(int /*dataIndex*/) { return _rowTemplate.Size; }

ui::ListCell& FriendRequestsPanelView::GetCellView(ui::ListView& list, int dataIndex) {
  FriendRequestsListItem& row = list.TakeCell(_rowTemplate);
  row.SetData(Requests().at(dataIndex));
  return row;
}

}  // namespace zubo
