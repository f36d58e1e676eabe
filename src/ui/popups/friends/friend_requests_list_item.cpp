/*
 * Shows one waiting friend request and sends the player's answer to the server. SetData must run
 * before a tap can mean anything, because each handler reads UserId at the moment of the click.
 * Both answers go through the same server call, but a denial also raises an event that the
 * requests panel listens to.
 */
#include "ui/popups/friends/friend_requests_list_item.h"

#include "engine/ui/label.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/kit/kit.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using namespace kit;

constexpr float AnswerDiameter = 100;

}  // namespace

ui::CellTemplate<FriendRequestsListItem> FriendRequestsListItem::Template() {
  return {
      .Kind = "FriendRequestRow", .Size = FriendRow::Height, .Build = [](Object& parent) -> auto& {
        auto& row = ui::Add<FriendRequestsListItem>(parent, "FriendRequestRow");
        row._row = FriendRow::Build(row);
        row._denyButton = AddRoundButton(*row._row.Buttons, "DenyButton", "ui/symbol_close",
                                         Hue::Red, AnswerDiameter);
        row._acceptButton = AddRoundButton(*row._row.Buttons, "AcceptButton", "ui/symbol_check",
                                           Hue::Green, AnswerDiameter);
        return row;
      }};
}

void FriendRequestsListItem::OnEnable() {
  // Accepting raises no local event; the panel refreshes when the game client reports the
  // response.
  _acceptButton->Clicked.Subscribe(WhileEnabled(this),
                                   [this] { Client::Game()->RespondFriendInvite(UserId, true); });
  _denyButton->Clicked.Subscribe(WhileEnabled(this), [this] {
    // Sent before the event is raised: the panel reloads its list on the event, and a reload may
    // give this row another request and so another UserId.
    Client::Game()->RespondFriendInvite(UserId, false);
    InviteDenied.Raise(UserId);
  });
  _row.PlayerButton->Clicked.Subscribe(WhileEnabled(this), [this] { OnPlayerIdClicked(); });
}

void FriendRequestsListItem::OnPlayerIdClicked() const {
  FriendRow::ShowProfile(UserId, static_cast<int32_t>(FriendsParams::Tab::Requests));
}

void FriendRequestsListItem::SetData(const PlayerProfile& profile) {
  UserId = profile.UserId;
  _playerProfile = profile;
  _row.ShowLook(profile);
  // Passes false whatever the profile says, so a request shows when the inviter was last seen and
  // not the online label.
  _row.ShowWhen(false, profile.LastSeenAt);
}

std::string FriendRequestsListItem::NameText() const { return _row.Name->Text(); }

void FriendRequestsListItem::SetNameText(std::string_view text) { _row.Name->SetText(text); }

std::string FriendRequestsListItem::TimeText() const { return _row.When->Text(); }

void FriendRequestsListItem::SetTimeText(std::string_view text) { _row.When->SetText(text); }

}  // namespace zubo
