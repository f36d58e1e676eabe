// The messages that make, list and end friendships.
#pragma once

#include "models/account/player_profile.h"
#include "models/enums/account_enums.h"

namespace zubo {

// Names the player either by id or by name; the other field stays empty.
struct InviteFriendRequest {
  std::int64_t UserId = 0;
  std::string UserName;

  void Fields(Wire& wire);
};

struct InvitedAsFriendEvent {
  PlayerProfile InviterPlayerProfile;

  void Fields(Wire& wire);
};

struct RespondFriendInvitationRequest {
  std::int64_t InviterUserId = 0;
  // True accepts.
  bool InvitedUserResponse = false;

  void Fields(Wire& wire);
};

struct FriendInvitationRespondEvent {
  // The other player.
  zubo::PlayerProfile PlayerProfile;
  bool IsAccepted = false;

  void Fields(Wire& wire);
};

struct AddPlatformFriendsRequest {
  std::vector<std::string> PlatformUserIds;

  void Fields(Wire& wire);
};

struct AddPlatformFriendsResponse {
  // The players who became friends.
  std::vector<PlayerProfile> PlayerProfiles;

  void Fields(Wire& wire);
};

struct AddedAsPlatformFriendEvent {
  zubo::PlayerProfile PlayerProfile;

  void Fields(Wire& wire);
};

struct GetFriendsRequest {
  FriendFilter Filter{};

  void Fields(Wire& wire);
};

struct PlayerProfilesResponse {
  std::vector<PlayerProfile> PlayerProfiles;

  void Fields(Wire& wire);
};

struct FriendProfileUpdatedEvent {
  PlayerProfile Friend;

  void Fields(Wire& wire);
};

struct RemovedFromFriendsEvent {
  // The player who ended the friendship.
  std::int64_t UserId = 0;

  void Fields(Wire& wire);
};

}  // namespace zubo
