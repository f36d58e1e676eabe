// A player's friends, and the invitations that wait for an answer.
#pragma once

#include <optional>
#include <string_view>

#include "models/account/player_profile.h"

namespace zubo {

// Adding what is there, or removing what is not, gives false and changes nothing. Names are
// compared without regard to case.
struct SocialInfo {
  // By user id.
  using Profiles = OrderedMap<std::int64_t, PlayerProfile>;

  Profiles Friends;
  Profiles ReceivedInvitations;
  Profiles SentInvitations;

  std::vector<PlayerProfile> GetAllFriends() const { return Friends.Values(); }
  std::optional<PlayerProfile> GetFriend(std::int64_t userId) const;
  bool IsFriendWith(std::int64_t userId) const { return Friends.Contains(userId); }
  bool IsFriendWith(std::string_view userName) const;
  bool AddFriend(const PlayerProfile& profile) { return Friends.Add(profile.UserId, profile); }
  bool RemoveFriend(std::int64_t userId) { return Friends.Remove(userId); }
  bool RemoveFriend(const PlayerProfile& profile) { return RemoveFriend(profile.UserId); }

  std::optional<PlayerProfile> GetSentInvitation(std::int64_t userId) const;
  bool InvitedPlayerAsFriend(std::int64_t userId) const { return SentInvitations.Contains(userId); }
  // The player's own id only names them in the log line about an invitation without a name.
  bool InvitedPlayerAsFriend(std::string_view userName, std::int64_t ownUserId = 0) const;
  bool AddSentInvitation(const PlayerProfile& profile);
  bool RemoveSentInvitation(std::int64_t userId) { return SentInvitations.Remove(userId); }
  bool RemoveSentInvitation(const PlayerProfile& profile);

  std::vector<PlayerProfile> GetAllReceivedInvitations() const;
  std::optional<PlayerProfile> GetReceivedInvitation(std::int64_t userId) const;
  bool HasFriendInvitationFrom(std::int64_t userId) const;
  bool HasFriendInvitationFrom(std::string_view userName) const;
  bool AddReceivedInvitation(const PlayerProfile& profile);
  bool RemoveReceivedInvitation(std::int64_t userId) { return ReceivedInvitations.Remove(userId); }

  // In both directions.
  void ClearAllInvitations(const PlayerProfile& profile);

  void Fields(Wire& wire);
};

}  // namespace zubo
