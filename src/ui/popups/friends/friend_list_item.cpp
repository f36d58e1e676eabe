/*
 * Fills and runs one row of the friends list, either to invite the friend to a party or to end the
 * friendship. SetData stores the friend's id, level, online state and the mode, and those decide
 * which button shows. Invitation and level checks read shared state: the social controller's
 * lists, the party lobby and the game configuration. Server events later bring the invite button
 * back or hide it, matched to the row by user id, since one row object serves different friends
 * over time.
 */
#include "ui/popups/friends/friend_list_item.h"

#include <algorithm>

#include "app_services/assets_container.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/display/color_templates.h"
#include "match_ui/online/lobby/lobby_manager.h"
#include "match_ui/online/lobby/pvp_lobby_panel_view.h"
#include "progression/social_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui/kit/kit.h"
#include "ui/menus/avatar_view.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/general_information_params.h"
#include "ui_framework/params/notification_params.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 InviteSize{240, 96};
// More than a host and one guest: the lobby has no room left that is worth the list.
constexpr size_t FullEnoughToClose = 2;

SocialController& Social() { return *ZuBo::Instance()->SocialController; }

// False when there is no party or its summary has not arrived, so nobody counts as being in the
// lobby then. The local shared_ptr keeps the party client alive during the search.
bool IsInPartyLobby(int64_t userId) {
  const std::shared_ptr<PartyLobbyClient> party = Client::PartyLobby;
  if (!party || !party->LobbySummary) return false;
  return std::ranges::any_of(party->LobbySummary->LobbyPeers, [userId](const auto& peer) {
    return peer.PlayerProfile.UserId == userId;
  });
}

void ReopenFriendsList() { Nav::Popup()->Register(FriendsParams(FriendsParams::Tab::List)); }

}  // namespace

ui::CellTemplate<FriendListItem> FriendListItem::Template() {
  return {.Kind = "FriendRow", .Size = FriendRow::Height, .Build = [](Object& parent) -> auto& {
            auto& row = ui::Add<FriendListItem>(parent, "FriendRow");
            row._row = FriendRow::Build(row);
            row._inviteButton = AddButton(*row._row.Buttons, "InviteButton", "Friends/Invite",
                                          Hue::Green, InviteSize, "ui/symbol_plus");
            row._deleteButton =
                AddRoundButton(*row._row.Buttons, "DeleteButton", "ui/symbol_close", Hue::Red, 96);
            return row;
          }};
}

// Every row hears these events for every friend, so both handlers first compare the id with the
// friend they show now.
void FriendListItem::OnCreate() {
  GameClient::PartyInviteCancelSent.Subscribe(this, &FriendListItem::OnPartyInviteCancelSent);
  // Kept for as long as the row lives: a recycled row shows another friend, whose answer counts.
  GameClient::PartyInvitationRespondedByInvitedUser.Subscribe(
      this, &FriendListItem::OnPartyInvitationRespondedByInvitedUser);
}

void FriendListItem::OnEnable() {
  _inviteButton->Clicked.Subscribe(WhileEnabled(this), [this] { OnInviteButtonClick(); });
  _deleteButton->Clicked.Subscribe(WhileEnabled(this), [this] { OnDeleteButtonClick(); });
  _row.PlayerButton->Clicked.Subscribe(WhileEnabled(this), [this] { OnPlayerIdClicked(); });
}

void FriendListItem::OnPlayerIdClicked() const {
  FriendRow::ShowProfile(_userId, static_cast<int32_t>(FriendsParams::Tab::List));
}

// The id, level and online state must be set before MayBeInvited is asked, as it reads all three;
// otherwise a recycled row would judge its previous friend.
void FriendListItem::SetData(const PlayerProfile& profile, bool inviteORdelete) {
  _playerProfile = profile;
  _userId = profile.UserId;
  _level = profile.Level;
  _inviteMode = inviteORdelete;
  _row.ShowLook(profile);
  SetIsOnline(profile.IsOnline);
  _row.ShowWhen(profile.IsOnline, profile.LastSeenAt);
  // In invite mode a friend who may not be invited has neither button, because the delete button
  // depends on the mode alone.
  _inviteButton->Host().SetActive(inviteORdelete && MayBeInvited());
  _deleteButton->Host().SetActive(!inviteORdelete);
}

// All four must hold: online, not already in the party lobby, no invitation pending, and at least
// the minimum level for PvP. A friend exactly at the minimum may be invited.
bool FriendListItem::MayBeInvited() const {
  return _isOnline && !IsInPartyLobby(_userId) && !IsWaitingForInvitationResponse() &&
         _level >= Client::MinPvPLevelGM();
}

// Sets both looks in full, so a recycled row keeps no colours from the friend it showed before.
// The text in the second line is not touched here; SetData sets it through ShowWhen.
void FriendListItem::SetIsOnline(bool isOnline) {
  _isOnline = isOnline;
  _row.Background->SetTint(isOnline ? ActiveBackgroundColor : InactiveBackgroundColor);
  _row.Avatar->Background->SetSprite(isOnline ? AssetsContainer::AvatarMaskBlue()
                                              : AssetsContainer::AvatarMaskGray());
  _row.Name->SetTint(isOnline ? ActiveTextColor : InactiveTextColor);
}

bool FriendListItem::IsWaitingForInvitationResponse() const {
  const std::vector<int64_t>& invited = Social().PartyInvitationSentList;
  return std::ranges::find(invited, _userId) != invited.end();
}

void FriendListItem::OnInviteButtonClick() {
  // Needed although MayBeInvited checks the level too: the event handlers below show the button
  // again by mode alone, without asking it.
  if (_level < Client::MinPvPLevelGM()) {
    return ShowLevelNotification("Social/FriendLowLevel", "Social/FriendLowLevel_Desc");
  }
  // Only a player on the amateur leaderboard is held to the league's upper level. With a maximum
  // of 10, say, a friend at level 10 passes and one at 11 gets the notice. If the friend is not in
  // the list or the league is not configured, the check is skipped.
  if (Client::PlayerProfile.CurrentLeaderboard == LeaderboardId::Amateur) {
    const std::vector<PlayerProfile>& friends = Social().UserFriendList;
    const auto found = std::ranges::find(friends, _userId, &PlayerProfile::UserId);
    const League* amateur = Client::GameConfig.Leagues.Find(LeagueId::Amateur);
    if (found != friends.end() && amateur && found->Level > amateur->MaxLevelRequirement) {
      return ShowLevelNotification("Social/FriendHighLevel", "Social/FriendHighLevel_Desc");
    }
  }
  Social().InviteToParty(_userId);
  // Hidden at once, without waiting for the server, so that the same row cannot send a second
  // invitation by another tap.
  _inviteButton->Host().SetActive(false);
  const std::shared_ptr<PartyLobbyClient> party = Client::PartyLobby;
  if (!party || !party->LobbySummary) return;
  const PartyLobbySummary& lobby = *party->LobbySummary;
  // Invited players who have not joined yet count towards the room taken, along with peers and
  // bots. One pending, one peer and no bots make 2, and the popup stays open; one more of any kind
  // makes 3 and closes it.
  const int pending =
      Nav::Panel()->GetDefinition<PvPLobbyPanelView>().LobbyManager().GetPendingPlayerCount();
  const size_t total =
      static_cast<size_t>(pending) + lobby.LobbyPeers.size() + lobby.LobbyBots.size();
  if (total > FullEnoughToClose) Nav::Popup()->Close();
}

void FriendListItem::ShowLevelNotification(std::string_view titleTerm,
                                           std::string_view descriptionTerm) const {
  LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  // The name must be set before the description is translated, since the translation takes these
  // parameters.
  parameters.Set("PlayerID", _row.Name->Text());
  Nav::Notification()->Register(GeneralInformationNotificationParams(
      {}, Localization::Translate(titleTerm), Localization::Translate(descriptionTerm, parameters),
      ColorTemplates::Background::Blue, ColorTemplates::UI::LightRed));
}

// The question opens once the friends popup has made way for it, and brings it back either way.
void FriendListItem::OnDeleteButtonClick() {
  // Copied out of the row, because the answer may come after this row has been recycled for
  // another friend or destroyed; capturing `this` could remove the wrong one.
  const int64_t userId = _userId;
  Nav::Popup()->Register(GeneralInformationParams(
      "", Localization::Translate("GeneralInformations/Social/DeleteFriend"), true,
      {{.Text = Localization::Translate("GeneralInformations/Yes"),
        .Color = ColorTemplates::UI::LightGreen,
        .Action =
            [userId] {
              Client::Game()->RemoveFriend(userId);
              // Same order as below: the list is registered first, then the question closes and
              // makes way for it.
              ReopenFriendsList();
              Nav::Popup()->Close();
            }},
       {.Text = Localization::Translate("GeneralInformations/No"),
        .Color = ColorTemplates::UI::Red,
        .Action = [] {
          ReopenFriendsList();
          Nav::Popup()->Close();
        }}}));
  Nav::Popup()->Close();
}

// After a cancelled invitation the friend can be invited again, but only in invite mode. On
// failure the button is left as it was and the error is logged.
void FriendListItem::OnPartyInviteCancelSent(OpResult result, int64_t userId) {
  if (userId != _userId) return;
  if (result != OpResult::Success) {
    return _log.Error(fmt::format("Error at PartyInviteCancelSent. {}", result));
  }
  _inviteButton->Host().SetActive(_inviteMode);
}

void FriendListItem::OnPartyInvitationRespondedByInvitedUser(const PlayerProfile& profile,
                                                             bool accepted) {
  if (profile.UserId != _userId) return;
  // A refusal brings the button back for another try; an acceptance keeps it hidden.
  _inviteButton->Host().SetActive(_inviteMode && !accepted);
}

}  // namespace zubo
