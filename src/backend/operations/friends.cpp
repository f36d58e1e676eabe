/*
 * Keeps friendships and invitations between accounts and serves the requests that change them. A
 * relation is written on both accounts: an invitation is in the sender's sent list and the
 * receiver's received list, and a friendship is in both friend lists. Answering an invitation
 * turns the pair of entries into a friendship or removes it, and the other side is told by an
 * event. The helpers at the top edit the lists, and the handlers check their conditions before
 * calling them.
 */
#include "backend/operations/friends.h"

#include <algorithm>

#include "backend/operations/operations.h"
#include "backend/operations/tasks.h"
#include "models/messages/friend_messages.h"

namespace zubo::backend {
namespace {

bool Lists(const std::vector<UserId>& ids, UserId id) { return std::ranges::count(ids, id) != 0; }

// Invitations count too, so that there is always room to accept one.
bool HasRoom(const Account& account) {
  // The three lists share one limit. With 200 friends, 30 sent and 24 received invitations the sum
  // is 254 and one more fits; at 255 the account is full. Accepting moves an entry from one list
  // to another, so the sum does not grow.
  return account.Friends.size() + account.SentInvitations.size() +
             account.ReceivedInvitations.size() <
         MostListEntries;
}

// Clears one side only, whatever the relation was; an id that is in none of the lists changes
// nothing. Use Separate when both accounts have to agree.
void Forget(Account& account, UserId other) {
  for (auto* ids : {&account.Friends, &account.SentInvitations, &account.ReceivedInvitations}) {
    std::erase(*ids, other);
  }
}

void Separate(Account& first, Account& second) {
  Forget(first, second.Id());
  Forget(second, first.Id());
}

void Befriend(Account& first, Account& second) {
  // Clearing first removes the invitation that led here, and one that might stand in the other
  // direction, so neither account lists the other twice.
  Separate(first, second);
  first.Friends.push_back(second.Id());
  second.Friends.push_back(first.Id());
}

// The specific reasons are tested first, so the client hears of an existing relation even when the
// list is also full. Inviting oneself and having no room share the plain Fail.
OpResult ObjectionToInviting(const Account& account, UserId other) {
  if (AreFriends(account, other)) return OpResult::FriendAlreadyExists;
  if (Lists(account.SentInvitations, other)) return OpResult::FriendAlreadyInInvitationList;
  if (Lists(account.ReceivedInvitations, other)) return OpResult::FriendAlreadyInvited;
  return other != account.Id() && HasRoom(account) ? OpResult::Success : OpResult::Fail;
}

// A bot can be invited, and never answers.
Outcome<PlayerProfile> Invite(Call call, const InviteFriendRequest& request) {
  Account& account = call.Player();
  // An id of 0 means that the player typed a name. A name that nobody has leaves the id at 0 for
  // the profile lookup.
  const UserId id =
      request.UserId != 0 ? request.UserId : call.Turn.FindByName(request.UserName).value_or(0);
  const std::optional<PlayerProfile> profile = call.Turn.ProfileOf(id);
  if (!profile) return {OpResult::NoUserFound};
  if (const OpResult objection = ObjectionToInviting(account, id); objection != OpResult::Success) {
    return {objection, profile};
  }
  // A bot has a profile but no account here, so its invitation is recorded on the sender's side
  // alone.
  if (Account* invited = call.Turn.Find(id)) {
    // The receiver's room is tested before either list is touched; a refusal after the first push
    // would leave an invitation that one side does not know of.
    if (!HasRoom(*invited)) return {OpResult::Fail, profile};
    invited->ReceivedInvitations.push_back(call.Sender);
    call.Turn.Send(id, ClientGameOps::InvitedAsFriend, InvitedAsFriendEvent{account.Profile});
  }
  account.SentInvitations.push_back(id);
  return {OpResult::Success, profile};
}

// As the player's client counts an answer to an invitation, given or received.
void CountInvitationAnswer(Turn& turn, Account& account, const Account& other, bool isInviter,
                           bool isAccepted) {
  InviteFriendsTaskEvent answer;
  answer.UserIsInviter = isInviter;
  answer.OtherUser = other.Id();
  answer.Response = isAccepted;
  // Taken from the list as it is now, so the answer has to be applied to both accounts before it
  // is counted.
  answer.FriendCount = static_cast<std::uint32_t>(account.Friends.size());
  CountTask(turn, account, TaskType::InviteFriends, answer);
}

Outcome<FriendInvitationRespondEvent> Respond(Call call,
                                              const RespondFriendInvitationRequest& request) {
  Account& account = call.Player();
  // Without this test a player could become the friend of somebody who never sent an invitation.
  if (!Lists(account.ReceivedInvitations, request.InviterUserId)) {
    return {OpResult::FriendInvitationNotFound};
  }
  Account& inviter = call.Turn.Get(request.InviterUserId);
  const bool isAccepted = request.InvitedUserResponse;
  (isAccepted ? Befriend : Separate)(account, inviter);
  call.Turn.Send(inviter.Id(), ClientGameOps::FriendInviteRespondedByInvitedUser,
                 FriendInvitationRespondEvent{account.Profile, isAccepted});
  // The inviter's progress is counted only while online; the answering player's is counted in
  // either case.
  if (call.Turn.IsOnline(inviter.Id()))
    CountInvitationAnswer(call.Turn, inviter, account, true, isAccepted);
  CountInvitationAnswer(call.Turn, account, inviter, false, isAccepted);
  return {OpResult::Success,
          FriendInvitationRespondEvent{call.Turn.Presented(inviter.Profile), isAccepted}};
}

// Tells the other player but not the account itself, whose own request is answered by its reply.
void EndFriendship(Turn& turn, Account& account, UserId other) {
  Separate(account, turn.Get(other));
  turn.Send(other, ClientGameOps::RemovedFromFriends, RemovedFromFriendsEvent{account.Id()});
}

Outcome<LongResponse> Remove(Call call, const LongRequest& request) {
  if (!AreFriends(call.Player(), request.Value)) return {OpResult::NoFriendFound};
  EndFriendship(call.Turn, call.Player(), request.Value);
  return {OpResult::Success, request};
}

Outcome<PlayerProfilesResponse> GetFriends(Call call, const GetFriendsRequest& request) {
  std::vector<PlayerProfile> friends = call.Turn.ProfilesOf(call.Player().Friends);
  // Any other filter value returns the whole list.
  if (request.Filter == FriendFilter::Online) {
    std::erase_if(friends, std::not_fn(&PlayerProfile::IsOnline));
  }
  return {OpResult::Success, PlayerProfilesResponse{friends}};
}

AddPlatformFriendsResponse AddPlatformFriends(Call call, const AddPlatformFriendsRequest& request) {
  Account& account = call.Player();
  AddPlatformFriendsResponse added;
  // An account without a platform identity gets an empty answer, and the ids it sent are not
  // looked up.
  if (account.Profile.PlatformUserId.empty()) return added;
  for (const std::string& platformId : request.PlatformUserIds) {
    const auto id = call.Turn.Database().FindByLink(AccountType::Facebook, platformId);
    // Skips unknown ids and the player's own. An id sent twice is skipped the second time, since
    // the first pass has made the friendship.
    if (!id || *id == call.Sender || AreFriends(account, *id)) continue;
    Account& other = call.Turn.Get(*id);
    // Tested anew for each id because Befriend may lengthen the list: from 254 entries, one new
    // friend fills it and the later ones are skipped. No invitation is needed on this path.
    if (!HasRoom(account) || !HasRoom(other)) continue;
    Befriend(account, other);
    added.PlayerProfiles.push_back(call.Turn.Presented(other.Profile));
    call.Turn.Send(*id, ClientGameOps::AddedAsPlatformFriend,
                   AddedAsPlatformFriendEvent{account.Profile});
  }
  return added;
}

}  // namespace

bool AreFriends(const Account& account, UserId other) { return Lists(account.Friends, other); }

// Each EndFriendship erases the last friend from the account, which is what ends the loop. Walking
// the list with an iterator would break, as the list shrinks underneath.
void EndAllRelations(Turn& turn, Account& account) {
  while (!account.Friends.empty()) EndFriendship(turn, account, account.Friends.back());
  // Here only the other accounts' lists change, so plain iteration is fine. The account's own
  // invitation lists keep their entries. Invited bots have no account and are passed over.
  for (const auto* ids : {&account.SentInvitations, &account.ReceivedInvitations}) {
    for (const UserId id : *ids) {
      if (Account* other = turn.Find(id)) Forget(*other, account.Id());
    }
  }
}

void ServeFriends(GameServer& server) {
  server.Serve(ClientGameOps::FriendInvite, Invite);
  server.Serve(ClientGameOps::RespondFriendInvite, Respond);
  server.Serve(ClientGameOps::RemoveFriend, Remove);
  server.Serve(ClientGameOps::GetFriends, GetFriends);
  server.Serve(ClientGameOps::AddPlatformFriends, AddPlatformFriends);
}

}  // namespace zubo::backend
