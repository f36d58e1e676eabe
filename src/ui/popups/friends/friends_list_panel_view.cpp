/*
 * Shows the player's friends and keeps the rows current while the panel is enabled. Rows are read
 * straight from the social controller's list, so a refresh is a reload of the view plus a switch
 * between headers and the notice for an empty list. Apart from that, a lost connection arms a
 * single refresh for the next authentication, and this works for the panel's whole life, not just
 * while it is enabled.
 */
#include "ui/popups/friends/friends_list_panel_view.h"

#include "foundation/coroutine_controller.h"
#include "progression/social_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo {
namespace {

const std::vector<PlayerProfile>& Friends() {
  return ZuBo::Instance()->SocialController->UserFriendList;
}

}  // namespace

void FriendsListPanelView::OnCreate() {
  // Without a game client at creation, the panel does not follow the connection, since this is the
  // one place it subscribes.
  if (const Handle<GameClient> game = Client::Game()) {
    game->ConnectionStatusChanged.Subscribe(this, &FriendsListPanelView::OnConnectionStatusChanged);
  }
  _scroller->SetSource(*this);
}

// The social controller hears the same events first, and has brought the list up to date.
void FriendsListPanelView::OnEnable() {
  CoroutineController::DoAfterFixedUpdate(this, &FriendsListPanelView::RefreshFriendsList);
  // One handler for events with different arguments, which it ignores.
  const auto refresh = [this](const auto&...) { RefreshFriendsList(); };
  GameClient::FriendInvitationRespondedByInvitedUser.Subscribe(WhileEnabled(this), refresh);
  GameClient::FriendRemoved.Subscribe(WhileEnabled(this), refresh);
  GameClient::RemovedFromFriends.Subscribe(WhileEnabled(this), refresh);
  GameClient::FriendProfileUpdated.Subscribe(WhileEnabled(this), refresh);
  GameClient::PlatformFriendsAdded.Subscribe(WhileEnabled(this), refresh);
  GameClient::AddedAsPlatformFriend.Subscribe(WhileEnabled(this), refresh);
  GameClient::PartyInviteSent.Subscribe(WhileEnabled(this), refresh);
}

void FriendsListPanelView::RefreshFriendsList() {
  // Reloads even when the list is empty, so the row of the last removed friend goes away too.
  _scroller->ReloadData(0);
  const bool hasFriends = !Friends().empty();
  Headers->SetActive(hasFriends);
  YouHaveNoFriendsContainer->SetActive(!hasFriends);
  if (hasFriends) _log.Warning("GetFriendsList Refreshed");
}

int FriendsListPanelView::GetNumberOfCells() { return static_cast<int>(Friends().size()); }

float FriendsListPanelView::GetCellViewSize(int /*dataIndex*/) { return _rowTemplate.Size; }

ui::ListCell& FriendsListPanelView::GetCellView(ui::ListView& list, int dataIndex) {
  FriendListItem& row = list.TakeCell(_rowTemplate);
  // The mode is read as the row is filled, so a change of mode shows in a row only once it is
  // filled again.
  row.SetData(Friends().at(dataIndex), InviteORdelete);
  return row;
}

void FriendsListPanelView::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected) return;
  // Unsubscribing first keeps it to one subscription: two disconnects in a row still give one
  // refresh.
  GameClient::Authenticated.Unsubscribe(this, &FriendsListPanelView::OnAuthenticated);
  GameClient::Authenticated.Subscribe(this, &FriendsListPanelView::OnAuthenticated);
}

void FriendsListPanelView::OnAuthenticated(bool success) {
  // Dropped on failure as well; the next disconnect arms it again.
  GameClient::Authenticated.Unsubscribe(this, &FriendsListPanelView::OnAuthenticated);
  if (success) RefreshFriendsList();
}

}  // namespace zubo
