// Keeps the player's friends, the friend requests waiting for an answer and the players invited to
// the party, follows the server's friend events, and tells the player of them.
#pragma once

#include <vector>

#include "foundation/comparers/player_profile_comparer.h"
#include "foundation/prelude.h"
#include "models/account/player_profile.h"

namespace zubo {

enum class ConnectionStatus : int32_t;
enum class OpResult : uint8_t;
struct FriendInvitationRespondEvent;
struct InvitedAsFriendEvent;
struct RemovedFromFriendsEvent;

class SocialController : public Component {
 public:
  // `UserFriendRequestsList` changed, and as a rule `UserFriendList` with it.
  Event<> RequestsUpdated;
  static inline const PlayerProfileComparer::PlayerProfileTimewiseComparer TimewiseComparer{};

  // Online first, then the most recently seen. Copies: `Client::SocialInfo` stays as it is.
  std::vector<PlayerProfile> UserFriendList;
  // In the server's order, with new ones at the end.
  std::vector<PlayerProfile> UserFriendRequestsList;
  // Invited to the party, and not yet answered, cancelled or changed.
  std::vector<int64_t> PartyInvitationSentList;

  // Into the league of the party lobby.
  void InviteToParty(int64_t userId);
  // The friends popup, in its mode for inviting to the lobby.
  static void OpenInviteFriendsList();

  static std::vector<PlayerProfile> GetFriendListSortedByState();
  // Sorts the account's own list, and returns it.
  static const std::vector<PlayerProfile>& GetLatestPlayedByLastSeen();
  static std::vector<PlayerProfile> GetFriendListSortedByMaxAchievedLevel();

  // Before the first that it precedes, so after those equal to it. Makes no check for the same id.
  static void InsertToTheListOrdered(std::vector<PlayerProfile>& list,
                                     const PlayerProfile& profile);
  // The first with that id.
  static bool RemoveFromListByUserId(std::vector<PlayerProfile>& list, int64_t userId);

 private:
  void OnCreate() override;
  void OnStart() override;

  void ReadSocialInfo();
  void OnInvitedAsFriend(const InvitedAsFriendEvent& invitation);
  void OnFriendInviteSent(OpResult result, const std::string& userName);
  void OnFriendInvitationRespondedByInvitedUser(const FriendInvitationRespondEvent& response);
  void OnRemovedFromFriends(const RemovedFromFriendsEvent& removal);
  void OnFriendRemoved(const PlayerProfile* profile);
  void OnPlatformFriendsAdded(const std::vector<PlayerProfile>& profiles);
  void OnAddedAsPlatformFriend(const PlayerProfile& profile);
  void OnFriendInvitationRespond(const PlayerProfile& profile,
                                 const FriendInvitationRespondEvent& response);
  void OnFriendProfileUpdated(const PlayerProfile& profile);
  void OnPartyInvitationRespondedByInvitedUser(const PlayerProfile& profile, bool accepted);
  void OnPartyInviteCancelSent(OpResult result, int64_t userId);
  void OnConnectionStatusChanged(ConnectionStatus status);
  void OnAuthenticated(bool success);

  const QenLog _log{"SocialController", DebugLevels::Info};
};

}  // namespace zubo
