/*
 * Fixes the field order of the friendship messages and limits the length of an invited name.
 */
#include "models/messages/friend_messages.h"

#include "models/wire/field_forms.h"

namespace zubo {

void InviteFriendRequest::Fields(Wire& wire) {
  wire(Packed(UserId), UserName);
  // The check follows the transfer, so it also covers a name the wire has just filled in. size()
  // counts bytes, so a name with accented UTF-8 letters reaches the limit in fewer characters.
  wire.Require(UserName.size() <= MostUserNameBytes, "InviteFriendRequest.UserName is too long");
}

void InvitedAsFriendEvent::Fields(Wire& wire) { wire(InviterPlayerProfile); }

void RespondFriendInvitationRequest::Fields(Wire& wire) {
  wire(Packed(InviterUserId), InvitedUserResponse);
}

void FriendInvitationRespondEvent::Fields(Wire& wire) { wire(PlayerProfile, IsAccepted); }

void AddPlatformFriendsRequest::Fields(Wire& wire) { wire(PlatformUserIds); }

void AddPlatformFriendsResponse::Fields(Wire& wire) { wire(PlayerProfiles); }

void AddedAsPlatformFriendEvent::Fields(Wire& wire) { wire(PlayerProfile); }

void GetFriendsRequest::Fields(Wire& wire) { wire(Filter); }

// The count is sent as a 32-bit integer, unlike the plain list in AddPlatformFriendsResponse.
void PlayerProfilesResponse::Fields(Wire& wire) { wire(Counted<std::int32_t>(PlayerProfiles)); }

void FriendProfileUpdatedEvent::Fields(Wire& wire) { wire(Friend); }

void RemovedFromFriendsEvent::Fields(Wire& wire) { wire(Packed(UserId)); }

}  // namespace zubo
