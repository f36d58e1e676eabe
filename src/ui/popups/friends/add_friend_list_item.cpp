#include "ui/popups/friends/add_friend_list_item.h"

#include "engine/ui/label.h"
#include "models/account/account_ledger.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/utilities/time_utility.h"
#include "ui/kit/kit.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using namespace kit;

// Below it, the ids stand for the bots of online races, which are no accounts.
constexpr int64_t FirstPlayerId = 1000;
// Seen as recently counts as online.
constexpr double OnlineMinutes = 5;

}  // namespace

ui::CellTemplate<AddFriendListItem> AddFriendListItem::Template() {
  return {.Kind = "AddFriendRow", .Size = FriendRow::Height, .Build = [](Object& parent) -> auto& {
            auto& row = ui::Add<AddFriendListItem>(parent, "AddFriendRow");
            row._row = FriendRow::Build(row);
            row._addButton = AddButton(*row._row.Buttons, "AddButton", "Friends/Add", Hue::Green,
                                       {220, 96}, "ui/symbol_plus");
            return row;
          }};
}

void AddFriendListItem::OnEnable() {
  _addButton->Clicked.Subscribe(WhileEnabled(this), [this] { OnAddButtonClick(); });
  _row.PlayerButton->Clicked.Subscribe(WhileEnabled(this), [this] { OnPlayerIdClicked(); });
}

void AddFriendListItem::OnPlayerIdClicked() const {
  // Ids below this stand for the races' bots, which are no accounts.
  constexpr int64_t FirstAccountId = 1000;
  if (UserId < FirstAccountId) return;
  FriendRow::ShowProfile(UserId, static_cast<int32_t>(FriendsParams::Tab::Add));
}

void AddFriendListItem::SetData(const PlayerProfile& profile) {
  const SocialInfo& social = Client::SocialInfo;
  _addButton->Host().SetActive(!social.SentInvitations.Contains(profile.UserId) &&
                               !social.Friends.Contains(profile.UserId));
  UserId = profile.UserId;
  _playerProfile = profile;
  _row.ShowLook(profile);
  const double minutesAgo = (TimeUtility::UtcNow() - profile.LastSeenAt).TotalMinutes();
  _row.ShowWhen(minutesAgo <= OnlineMinutes, profile.LastSeenAt);
}

// A bot is invited only here, and the player sees the same word as for a real invitation.
void AddFriendListItem::OnAddButtonClick() {
  _addButton->Host().SetActive(false);
  if (UserId >= FirstPlayerId) return Client::Game()->InviteAsFriend(UserId);
  Client::Ledger().RecordInvitationSent(PlayerProfile{.UserId = UserId});
  Client::Game()->FireFriendInviteSentEvent(NameText());
}

std::string AddFriendListItem::NameText() const { return _row.Name->Text(); }

void AddFriendListItem::SetNameText(std::string_view text) { _row.Name->SetText(text); }

std::string AddFriendListItem::TimeText() const { return _row.When->Text(); }

void AddFriendListItem::SetTimeText(std::string_view text) { _row.When->SetText(text); }

}  // namespace zubo
