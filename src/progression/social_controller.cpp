/*
 * Keeps local copies of the player's friends and received friend requests, together with the ids
 * of players invited to the party. The lists are filled from the account's social information at
 * start, then adjusted one entry at a time as game client events arrive. Handlers that change the
 * requests raise an event for the listeners, and several also register a notification. After a
 * disconnection, the next successful login replaces both profile lists with what the account then
 * holds. The friend list has to stay sorted by one comparer, since insertions look for their place
 * in it.
 */
#include "progression/social_controller.h"

#include <algorithm>

#include "engine/text/localization.h"
#include "foundation/display/color_templates.h"
#include "models/account/account_ledger.h"
#include "models/messages/friend_messages.h"
#include "progression/party_lobby_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/notification_params.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

// Every friend event is told the same way, about the other player `userName`.
void Notify(std::string_view titleTerm, std::string_view descriptionTerm,
            const std::string& userName, Color accent, NavigationType navigation) {
  // This parameters object belongs to the game's root and is shared, so the name has to be set
  // just before the description is translated with it. The title is translated without parameters.
  LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  parameters.Set("PlayerID", userName);
  GeneralInformationNotificationParams notice({}, Localization::Translate(titleTerm),
                                              Localization::Translate(descriptionTerm, parameters),
                                              ColorTemplates::Background::Blue, accent);
  notice.NavigationType = navigation;
  Nav::Notification()->Register(std::move(notice));
}

}  // namespace

void SocialController::OnCreate() {
  GameClient::InvitedAsFriend.Subscribe(this, &SocialController::OnInvitedAsFriend);
  GameClient::FriendInviteSent.Subscribe(this, &SocialController::OnFriendInviteSent);
  GameClient::FriendInvitationRespondedByInvitedUser.Subscribe(
      this, &SocialController::OnFriendInvitationRespondedByInvitedUser);
  GameClient::FriendRemoved.Subscribe(this, &SocialController::OnFriendRemoved);
  GameClient::RemovedFromFriends.Subscribe(this, &SocialController::OnRemovedFromFriends);
  GameClient::FriendProfileUpdated.Subscribe(this, &SocialController::OnFriendProfileUpdated);
  GameClient::FriendInvitationRespond.Subscribe(this, &SocialController::OnFriendInvitationRespond);
  GameClient::PlatformFriendsAdded.Subscribe(this, &SocialController::OnPlatformFriendsAdded);
  GameClient::AddedAsPlatformFriend.Subscribe(this, &SocialController::OnAddedAsPlatformFriend);
  GameClient::PartyInviteCancelSent.Subscribe(this, &SocialController::OnPartyInviteCancelSent);
  GameClient::PartyInvitationRespondedByInvitedUser.Subscribe(
      this, &SocialController::OnPartyInvitationRespondedByInvitedUser);
  // The connection status is an event of one client object, unlike the static events above, so it
  // is followed only if a client exists by now.
  if (const Handle<GameClient> game = Client::Game()) {
    game->ConnectionStatusChanged.Subscribe(this, &SocialController::OnConnectionStatusChanged);
  }
}

void SocialController::OnStart() {
  PartyInvitationSentList.clear();
  ReadSocialInfo();
  // Without waiting requests there is no notice. With three of them the text receives "3" as its
  // InviteCount.
  if (UserFriendRequestsList.empty()) return;
  LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  parameters.Set("InviteCount", std::to_string(UserFriendRequestsList.size()));
  Nav::Notification()->Register(GeneralInformationNotificationParams(
      {}, Localization::Translate("Social/HaveFriendRequests"),
      Localization::Translate("Social/HaveFriendRequests_Desc", parameters),
      ColorTemplates::UI::LightGreen, NavigationType::Queue));
}

// Replaces both lists whole, so local changes made since the last reading are dropped in favour of
// the account's state. The party invitations are not part of it and stay as they are.
void SocialController::ReadSocialInfo() {
  UserFriendList = GetFriendListSortedByState();
  UserFriendRequestsList = Client::SocialInfo.GetAllReceivedInvitations();
}

void SocialController::InviteToParty(int64_t userId) {
  Client::Game()->InviteToParty(userId, ZuBo::Instance()->PartyLobbyController->CurrentLeague);
  // Recorded at once, without waiting for the server's answer. The id leaves the list when the
  // invited player responds, a cancellation succeeds or that friend's profile is updated.
  PartyInvitationSentList.push_back(userId);
}

void SocialController::OpenInviteFriendsList() {
  Nav::Popup()->Register(FriendsParams(FriendsParams::Tab::Invite));
}

// Sorts with the same comparer that InsertToTheListOrdered uses. The two must agree, or later
// insertions would land in the wrong place.
std::vector<PlayerProfile> SocialController::GetFriendListSortedByState() {
  std::vector<PlayerProfile> friends = Client::SocialInfo.GetAllFriends();
  std::ranges::sort(friends, TimewiseComparer);
  return friends;
}

const std::vector<PlayerProfile>& SocialController::GetLatestPlayedByLastSeen() {
  Client::Ledger().SortPlayersFromLatestMatches(
      PlayerProfileComparer::PlayerProfileTimewiseLastOnlineComparer());
  // The reference is to the account's own vector, so a caller that needs a lasting snapshot must
  // copy it.
  return Client::AccountInfo.PlayersFromLatestMatches;
}

std::vector<PlayerProfile> SocialController::GetFriendListSortedByMaxAchievedLevel() {
  std::vector<PlayerProfile> friends = Client::SocialInfo.GetAllFriends();
  std::ranges::sort(friends, PlayerProfileComparer::PlayerProfileMaxAchievedLevelwiseComparer());
  return friends;
}

void SocialController::InsertToTheListOrdered(std::vector<PlayerProfile>& list,
                                              const PlayerProfile& profile) {
  // The list must already be sorted by TimewiseComparer. If the entries ranked 1, 3, 3, 5 and the
  // new one 3, the first entry it precedes would be 5, giving 1, 3, 3, 3, 5. If it precedes none,
  // or the list is empty, the search yields the end and the profile is appended.
  const auto before = std::ranges::find_if(
      list, [&](const PlayerProfile& other) { return TimewiseComparer(profile, other); });
  list.insert(before, profile);
}

// The result tells the caller whether anything was removed, which the platform friend handlers use
// to decide if the requests changed. An unknown id leaves the list untouched.
bool SocialController::RemoveFromListByUserId(std::vector<PlayerProfile>& list, int64_t userId) {
  const auto found = std::ranges::find(list, userId, &PlayerProfile::UserId);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

void SocialController::OnInvitedAsFriend(const InvitedAsFriendEvent& invitation) {
  UserFriendRequestsList.push_back(invitation.InviterPlayerProfile);
  Notify("Social/NewFriendRequest", "Social/NewFriendRequest_Desc",
         invitation.InviterPlayerProfile.UserName, ColorTemplates::UI::LightGreen,
         NavigationType::Queue);
  // Raised after the list has grown, so that listeners reading it find the new request.
  RequestsUpdated.Raise();
}

// Each refusal says what stands in the way, so that the player knows what to do next.
void SocialController::OnFriendInviteSent(OpResult result, const std::string& userName) {
  struct Notice {
    OpResult Result;
    std::string_view TitleTerm;
    std::string_view DescriptionTerm;
    Color Accent;
  };
  // One row for each result with a text of its own. The results differ from row to row, so the
  // order of the rows does not matter.
  static constexpr std::array Notices{
      Notice{OpResult::Success, "Social/FriendInviteSuccess", "Social/FriendInviteSuccess_Desc",
             ColorTemplates::UI::LightGreen},
      Notice{OpResult::FriendAlreadyExists, "Social/FriendInviteSuccess",
             "Social/FriendAlreadyExists_Desc", ColorTemplates::UI::LightRed},
      Notice{OpResult::FriendAlreadyInInvitationList, "Social/FriendInviteSuccess",
             "Social/FriendAlreadyAsked_Desc", ColorTemplates::UI::LightRed},
      Notice{OpResult::FriendAlreadyInvited, "Social/FriendInviteSuccess",
             "Social/FriendAlreadyAsking_Desc", ColorTemplates::UI::LightRed},
      Notice{OpResult::NoUserFound, "Social/FriendInviteFailed", "Social/FriendNotFound_Desc",
             ColorTemplates::UI::LightRed},
  };
  const auto* found = std::ranges::find(Notices, result, &Notice::Result);
  // Any result without a row ends up here with the general failure text, so a new OpResult value
  // still produces a notice.
  if (found == Notices.end()) {
    return Notify("Social/FriendInviteFailed", "Social/FriendInviteFailed_Desc", userName,
                  ColorTemplates::UI::LightRed, NavigationType::Queue);
  }
  Notify(found->TitleTerm, found->DescriptionTerm, userName, found->Accent, NavigationType::Queue);
}

void SocialController::OnFriendInvitationRespondedByInvitedUser(
    const FriendInvitationRespondEvent& response) {
  if (response.IsAccepted) {
    // Only the friend list changes in this handler, so RequestsUpdated is not raised. A rejection
    // changes no list and is merely told.
    InsertToTheListOrdered(UserFriendList, response.PlayerProfile);
    return Notify("Social/FriendInvitationAccepted", "Social/FriendInvitationAccepted_Desc",
                  response.PlayerProfile.UserName, ColorTemplates::UI::LightGreen,
                  NavigationType::Stack);
  }
  Notify("Social/FriendInvitationRejected", "Social/FriendInvitationRejected_Desc",
         response.PlayerProfile.UserName, ColorTemplates::UI::LightRed, NavigationType::Stack);
}

void SocialController::OnRemovedFromFriends(const RemovedFromFriendsEvent& removal) {
  // Leaves the player without a notification; the friend just disappears from the list. An id that
  // is not there is ignored.
  RemoveFromListByUserId(UserFriendList, removal.UserId);
}

void SocialController::OnFriendRemoved(const PlayerProfile* profile) {
  // The event may carry no profile, in which case nothing is removed.
  if (profile) RemoveFromListByUserId(UserFriendList, profile->UserId);
}

void SocialController::OnPlatformFriendsAdded(const std::vector<PlayerProfile>& profiles) {
  bool hadRequest = false;
  for (const PlayerProfile& profile : profiles) {
    // The compound assignment calls the removal for every profile. A short-circuiting "hadRequest
    // || ..." would skip it after the first hit and leave later requests in the list.
    hadRequest |= RemoveFromListByUserId(UserFriendRequestsList, profile.UserId);
    InsertToTheListOrdered(UserFriendList, profile);
  }
  // Raised once after the loop, when both lists are complete: three new friends of whom two had
  // requests waiting cause one event, not two.
  if (hadRequest) RequestsUpdated.Raise();
}

void SocialController::OnAddedAsPlatformFriend(const PlayerProfile& profile) {
  if (RemoveFromListByUserId(UserFriendRequestsList, profile.UserId)) RequestsUpdated.Raise();
  InsertToTheListOrdered(UserFriendList, profile);
}

void SocialController::OnFriendInvitationRespond(const PlayerProfile& profile,
                                                 const FriendInvitationRespondEvent& response) {
  // The request is answered either way, so it goes whether it was accepted or refused. Listeners
  // are told after both lists have been brought up to date.
  RemoveFromListByUserId(UserFriendRequestsList, profile.UserId);
  if (response.IsAccepted) InsertToTheListOrdered(UserFriendList, profile);
  RequestsUpdated.Raise();
}

// A friend whose state changed may invite or be invited again.
void SocialController::OnFriendProfileUpdated(const PlayerProfile& profile) {
  // A changed state can change the friend's place in the order, so the entry is taken out and
  // inserted anew. The removal has to come first, as the insertion does not look for the same id
  // and would leave the friend listed twice.
  RemoveFromListByUserId(UserFriendList, profile.UserId);
  std::erase(PartyInvitationSentList, profile.UserId);
  InsertToTheListOrdered(UserFriendList, profile);
}

void SocialController::OnPartyInvitationRespondedByInvitedUser(const PlayerProfile& profile,
                                                               bool /*accepted*/) {
  // Accepted or not, the invitation is no longer pending. Every entry with this id is erased, so a
  // player invited twice is cleared by one answer.
  std::erase(PartyInvitationSentList, profile.UserId);
}

void SocialController::OnPartyInviteCancelSent(OpResult result, int64_t userId) {
  // After a failed cancellation the invitation still counts as sent.
  if (result == OpResult::Success) std::erase(PartyInvitationSentList, userId);
}

// What changed while the link was down is in the account that the next login brings.
void SocialController::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected) return;
  // Unsubscribing first keeps one subscription when the link drops several times before a login
  // succeeds.
  GameClient::Authenticated.Unsubscribe(this, &SocialController::OnAuthenticated);
  GameClient::Authenticated.Subscribe(this, &SocialController::OnAuthenticated);
}

void SocialController::OnAuthenticated(bool success) {
  // A failed login leaves the subscription in place for the next attempt.
  if (!success) return;
  GameClient::Authenticated.Unsubscribe(this, &SocialController::OnAuthenticated);
  ReadSocialInfo();
  // Raised without comparing old and new lists, so listeners refresh after each reconnection even
  // if nothing changed.
  RequestsUpdated.Raise();
}

}  // namespace zubo
