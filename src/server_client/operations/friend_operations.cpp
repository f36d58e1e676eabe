// The game client's operations on friends and leaderboards.
#include "models/messages/friend_messages.h"
#include "models/messages/league_messages.h"
#include "models/messages/message_types.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/reply.h"

namespace zubo {
namespace {

// Keeps the cached friends, invitations and standings in step with the server. Request methods
// refuse what the cache already rules out, such as inviting a friend again, and send the rest.
// Handlers of replies test a result code, while handlers of events pushed by the server have none
// and drop a message that cannot be read. Handlers that change the cache do so before raising
// their event, so a listener sees the new state. A leaderboard reply may also rewrite the local
// player's own rank and score.
std::string StandingOf(const PlayerProfile& player) {
  return fmt::format("Player {} : Leaderboard: {}, PvPScore: {}, PvPRank: {}", player.UserName,
                     player.CurrentLeaderboard, player.PvPScore, player.PvPRank);
}

// Platform friends skip the invite and answer steps, so pending invitations with this player are
// cleared first. Otherwise the same player could be both a friend and an open invitation.
void AddPlatformFriend(SocialInfo& social, const PlayerProfile& profile) {
  social.ClearAllInvitations(profile);
  social.AddFriend(profile);
}

// The profile has to be fetched before the removal, as it cannot be looked up afterwards. The
// result is empty when the user was not a friend, which is logged and not treated as an error.
std::optional<PlayerProfile> TakeFriend(SocialInfo& social, int64_t userId, const QenLog& log) {
  auto profile = social.GetFriend(userId);
  if (!social.RemoveFriend(userId)) log.Warning("No user found in friends");
  return profile;
}

// Copies the local player's rank and score from a received board. If the board lists the player's
// id with rank 3 and score 120, those are taken over. If the id is absent, both become 0, but
// CurrentLeaderboard still moves to the new board.
void AdoptOwnStanding(PlayerProfile& player, const GetLeaderboardResponse& board,
                      const QenLog& log) {
  const auto own = std::ranges::find(board.PlayerProfiles, player.UserId, &PlayerProfile::UserId);
  const bool isListed = own != board.PlayerProfiles.end();
  player.CurrentLeaderboard = board.LeaderboardId;
  player.PvPRank = isListed ? own->PvPRank : 0;
  player.PvPScore = isListed ? own->PvPScore : 0;
  if (isListed) {
    log.Debug("Local " + StandingOf(player));
  } else {
    log.Warning(fmt::format("Could NOT get user profile with id: {} from leaderboard list!",
                            player.UserId));
  }
}

}  // namespace

// Checks friends, then sent invitations, then received ones, and the first match decides the code.
// A match raises the event at once with the cached name; otherwise the event waits for the reply
// in OnFriendInviteSent.
void GameClient::InviteAsFriend(int64_t userId) {
  _log.Debug(fmt::format("Invite Friend By Id: {}", userId));
  if (const auto known = SocialInfo().GetFriend(userId)) {
    FriendInviteSent.Raise(OpResult::FriendAlreadyExists, known->UserName);
  } else if (const auto invited = SocialInfo().GetSentInvitation(userId)) {
    FriendInviteSent.Raise(OpResult::FriendAlreadyInInvitationList, invited->UserName);
  } else if (const auto inviter = SocialInfo().GetReceivedInvitation(userId)) {
    // This player has already invited the local user, so the invitation should be answered with
    // RespondFriendInvite instead of crossed with a second one.
    FriendInviteSent.Raise(OpResult::FriendAlreadyInvited, inviter->UserName);
  } else {
    Send(ClientGameOps::FriendInvite, InviteFriendRequest{.UserId = userId});
  }
}

// Same order of checks as the overload by id, but the request carries only the name and leaves the
// user id at its default.
void GameClient::InviteAsFriend(const std::string& userName) {
  _log.Debug(fmt::format("Invite Friend By Name: {}", userName));
  if (SocialInfo().IsFriendWith(userName)) {
    FriendInviteSent.Raise(OpResult::FriendAlreadyExists, userName);
  } else if (SocialInfo().InvitedPlayerAsFriend(userName, PlayerProfile().UserId)) {
    FriendInviteSent.Raise(OpResult::FriendAlreadyInInvitationList, userName);
  } else if (SocialInfo().HasFriendInvitationFrom(userName)) {
    FriendInviteSent.Raise(OpResult::FriendAlreadyInvited, userName);
  } else {
    Send(ClientGameOps::FriendInvite, InviteFriendRequest{.UserName = userName});
  }
}

// Reports a successful invite without sending anything or recording a sent invitation.
void GameClient::FireFriendInviteSentEvent(const std::string& username) {
  FriendInviteSent.Raise(OpResult::Success, username);
}

void GameClient::OnFriendInviteSent(NetworkMessage& message) {
  // The body is optional here. A Success without a profile records no sent invitation and raises
  // the event with an empty name.
  const auto [result, invited] = ReadReplyWithOptionalBody<zubo::PlayerProfile>(message);
  if (result != OpResult::Success) {
    _log.Error("Friend invite ERROR!");
  } else if (invited) {
    SocialInfo().AddSentInvitation(*invited);
  }
  FriendInviteSent.Raise(result, invited ? invited->UserName : "");
}

void GameClient::OnInvitedAsFriend(NetworkMessage& message) {
  const auto event = ReadMessage<InvitedAsFriendEvent>(message);
  if (!event) return;
  SocialInfo().AddReceivedInvitation(event->InviterPlayerProfile);
  _log.Debug(fmt::format("Invited as Friend by {}", event->InviterPlayerProfile.UserName));
  InvitedAsFriend.Raise(*event);
}

void GameClient::RespondFriendInvite(int64_t inviterUserId, bool invitedUserResponse) {
  _log.Debug(fmt::format("Respond Friend Invite: {}", inviterUserId));
  Send(ClientGameOps::RespondFriendInvite,
       RespondFriendInvitationRequest{inviterUserId, invitedUserResponse});
}

// Reply to the local user's own answer, so the received invitation is the one to drop. On failure
// it stays in the cache and no event is raised.
void GameClient::OnFriendInviteRespond(NetworkMessage& message) {
  const auto [result, answer] = ReadReply<FriendInvitationRespondEvent>(message);
  if (result != OpResult::Success) {
    _log.Error(fmt::format("OnFriendInviteRespond: {}", result));
    return;
  }
  // The invitation goes whether it was accepted or declined; only an accepted one adds a friend.
  SocialInfo().RemoveReceivedInvitation(answer->PlayerProfile.UserId);
  if (answer->IsAccepted) SocialInfo().AddFriend(answer->PlayerProfile);
  FriendInvitationRespond.Raise(answer->PlayerProfile, *answer);
}

// The mirror case of OnFriendInviteRespond: the other player has answered, so the sent invitation
// is removed.
void GameClient::OnFriendInviteRespondedByInvitedUser(NetworkMessage& message) {
  const auto answer = ReadMessage<FriendInvitationRespondEvent>(message);
  if (!answer) return;
  _log.Debug(fmt::format("OnFriendInviteRespond: User:{}, Response: {}",
                         answer->PlayerProfile.UserName, answer->IsAccepted));
  SocialInfo().RemoveSentInvitation(answer->PlayerProfile.UserId);
  if (answer->IsAccepted) SocialInfo().AddFriend(answer->PlayerProfile);
  FriendInvitationRespondedByInvitedUser.Raise(*answer);
}

void GameClient::RemoveFriend(int64_t userId) {
  _log.Debug(fmt::format("Remove Friend: {}", userId));
  // An unknown id ends here with a log line. FriendRemoved is not raised, so a caller should not
  // wait for it.
  if (!SocialInfo().IsFriendWith(userId)) {
    _log.Warning(fmt::format("Friend NOT found. userId: {}", userId));
    return;
  }
  Send(ClientGameOps::RemoveFriend, LongRequest{userId});
}

void GameClient::OnFriendRemoved(NetworkMessage& message) {
  const auto [result, userId] = ReadReply<LongResponse>(message);
  if (result != OpResult::Success) {
    _log.Error(fmt::format("OnFriendRemovedRespond: {}", result));
    return;
  }
  _log.Debug(fmt::format("Friend removed. UserId: {}", userId->Value));
  const auto removed = TakeFriend(SocialInfo(), userId->Value, _log);
  // The pointer leads to a local copy that ends with this method, so listeners must not keep it.
  // It is null when the removed user was not in the cache.
  FriendRemoved.Raise(removed ? &*removed : nullptr);
}

void GameClient::OnOtherPlayerRemovedFromFriends(NetworkMessage& message) {
  const auto event = ReadMessage<RemovedFromFriendsEvent>(message);
  if (!event) return;
  _log.Debug(fmt::format("OnFriendRemoved: User:{} removed you from friends", event->UserId));
  // The returned profile is not needed, as the event carries the user id. The event is raised even
  // if the cache held no such friend.
  TakeFriend(SocialInfo(), event->UserId, _log);
  RemovedFromFriends.Raise(*event);
}

void GameClient::GetFriends(FriendFilter filter) {
  _log.Debug(fmt::format("Get Friends: {}", filter));
  Send(ClientGameOps::GetFriends, GetFriendsRequest{filter});
}

void GameClient::OnFriendsReceived(NetworkMessage& message) {
  const auto [result, friends] = ReadReply<PlayerProfilesResponse>(message);
  if (result != OpResult::Success) {
    _log.Error(fmt::format("OnFriendsReceived: {}", result));
    return;
  }
  _log.Debug("OnFriendsReceived");
  // The list is only handed to listeners; the cached friends are not replaced by it.
  FriendsReceived.Raise(friends->PlayerProfiles);
}

void GameClient::OnFriendProfileUpdated(NetworkMessage& message) {
  const auto event = ReadMessage<FriendProfileUpdatedEvent>(message);
  if (!event) return;
  // Points into the cached list, so the assignment below updates the entry in place. A profile for
  // someone who is not a friend is never added; it is logged and dropped without an event.
  zubo::PlayerProfile* cached = SocialInfo().Friends.Find(event->Friend.UserId);
  if (!cached) {
    _log.Error(fmt::format("Friend could NOT be found!ID: {}", event->Friend.UserId),
               "OnFriendProfileUpdated");
    return;
  }
  *cached = event->Friend;
  FriendProfileUpdated.Raise(event->Friend);
}

void GameClient::AddPlatformFriends(const std::vector<std::string>& platformUserIds) {
  _log.Debug("Adding platform friends!");
  Send(ClientGameOps::AddPlatformFriends, AddPlatformFriendsRequest{platformUserIds});
}

void GameClient::OnPlatformFriendsAdded(NetworkMessage& message) {
  const auto added = ReadMessage<AddPlatformFriendsResponse>(message);
  // An unreadable message and an empty list are treated alike: nothing is added and no event is
  // raised.
  if (!added || added->PlayerProfiles.empty()) {
    _log.Debug("No friend to add as platform friend!");
    return;
  }
  for (const zubo::PlayerProfile& profile : added->PlayerProfiles) {
    _log.Debug(fmt::format("Added platform friend with user id: {}", profile.UserId));
    AddPlatformFriend(SocialInfo(), profile);
  }
  // Raised once for the whole list, after the loop, so listeners find all the new friends already
  // cached.
  PlatformFriendsAdded.Raise(added->PlayerProfiles);
}

void GameClient::OnAddedAsPlatformFriend(NetworkMessage& message) {
  const auto event = ReadMessage<AddedAsPlatformFriendEvent>(message);
  if (!event) return;
  _log.Debug(fmt::format("Added as platform friend by userId: {}", event->PlayerProfile.UserId));
  AddPlatformFriend(SocialInfo(), event->PlayerProfile);
  AddedAsPlatformFriend.Raise(event->PlayerProfile);
}

void GameClient::GetLeaderboard(LeaderboardId leaderboardId, bool shouldUpdateUserInfo) {
  _log.Debug("GetLeaderboard");
  Send(ClientGameOps::GetLeaderboard, GetLeaderboardRequest{leaderboardId, shouldUpdateUserInfo});
}

void GameClient::OnLeaderboardReceived(NetworkMessage& message) {
  const auto board = ReadMessage<GetLeaderboardResponse>(message);
  if (!board) return;
  // Runs only if the reply asks for it, and before LeaderboardReceived, so listeners see the
  // updated standing.
  if (board->ShouldUpdateUserInfo) AdoptOwnStanding(PlayerProfile(), *board, _log);
  for (const zubo::PlayerProfile& player : board->PlayerProfiles) _log.Debug(StandingOf(player));
  LeaderboardReceived.Raise(board->LeaderboardId, board->PlayerProfiles);
}

void GameClient::OnLeaderboardTimerUpdated(NetworkMessage& message) {
  const auto event = ReadMessage<LeaderboardTimerUpdatedEvent>(message);
  // A missing event gives a null board as well, so the one test below covers both an unreadable
  // message and an unknown leaderboard.
  Leaderboard* board = event ? Client::GameConfig.Leaderboards.Find(event->LeaderboardId) : nullptr;
  if (!board) return;
  // Changes the entry in the shared game config itself. No event is raised, so interested code has
  // to read the time from there.
  board->ExpiresAt = event->Date;
  _log.Debug(fmt::format("Leaderboard timer updated! ID: {}", event->LeaderboardId));
}

void GameClient::OnPvPRankChanged(NetworkMessage& message) {
  const auto changed = ReadMessage<PlayerProfilesResponse>(message);
  if (!changed) return;
  const Profiles& players = changed->PlayerProfiles;
  _log.Debug(fmt::format("OnPvPRankChanged New Profiles Count: {}", players.size()));
  for (const zubo::PlayerProfile& player : players) _log.Debug(StandingOf(player));
  // The profiles are logged and passed on; neither the local player's rank nor the cached friends
  // change here.
  PvPRankChanged.Raise(players);
}

}  // namespace zubo
