/*
 * Looks up and edits three separate maps of player profiles: friends, received invitations and
 * sent invitations. Lookups by id use the map's key, while lookups by name scan the entries. No
 * method moves a profile from one map to another, so adding a friend leaves the invitations in
 * place until they are removed, for instance with `ClearAllInvitations`.
 */
#include "models/account/social_info.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/log/qen_log.h"
#include "models/common/letter_case.h"
#include "models/wire/field_forms.h"

namespace zubo {

namespace {

const QenLog Log("SocialInfo", DebugLevels::Info);

// The result is a copy, so it stays valid after the entry is removed, and changing it does not
// change the map.
std::optional<PlayerProfile> FindById(const SocialInfo::Profiles& profiles, std::int64_t userId) {
  const PlayerProfile* profile = profiles.Find(userId);
  return profile ? std::optional(*profile) : std::nullopt;
}

// Both sides are folded, so neither the stored name nor the one asked for needs a particular case.
bool HasName(const PlayerProfile& profile, std::string_view userName) {
  return FoldCase(profile.UserName) == FoldCase(userName);
}

bool AnyHasName(const SocialInfo::Profiles& profiles, std::string_view userName) {
  return std::ranges::any_of(profiles,
                             [&](const auto& entry) { return HasName(entry.second, userName); });
}

}  // namespace

std::optional<PlayerProfile> SocialInfo::GetFriend(std::int64_t userId) const {
  return FindById(Friends, userId);
}

bool SocialInfo::IsFriendWith(std::string_view userName) const {
  return AnyHasName(Friends, userName);
}

std::optional<PlayerProfile> SocialInfo::GetSentInvitation(std::int64_t userId) const {
  return FindById(SentInvitations, userId);
}

bool SocialInfo::InvitedPlayerAsFriend(std::string_view userName, std::int64_t ownUserId) const {
  for (const auto& [userId, profile] : SentInvitations) {
    // An entry without a name is logged and passed over, and the search goes on. An empty
    // `userName` therefore never matches here, unlike in `AnyHasName`, which compares empty names
    // too.
    if (profile.UserName.empty()) {
      Log.Error(fmt::format("{} has null friend invitation", ownUserId));
    } else if (HasName(profile, userName)) {
      return true;
    }
  }
  return false;
}

bool SocialInfo::AddSentInvitation(const PlayerProfile& profile) {
  // The key is taken from the profile itself, which keeps the two ids in agreement for the lookups
  // by id.
  return SentInvitations.Add(profile.UserId, profile);
}

bool SocialInfo::RemoveSentInvitation(const PlayerProfile& profile) {
  return RemoveSentInvitation(profile.UserId);
}

std::vector<PlayerProfile> SocialInfo::GetAllReceivedInvitations() const {
  return ReceivedInvitations.Values();
}

std::optional<PlayerProfile> SocialInfo::GetReceivedInvitation(std::int64_t userId) const {
  return FindById(ReceivedInvitations, userId);
}

bool SocialInfo::HasFriendInvitationFrom(std::int64_t userId) const {
  return ReceivedInvitations.Contains(userId);
}

bool SocialInfo::HasFriendInvitationFrom(std::string_view userName) const {
  return AnyHasName(ReceivedInvitations, userName);
}

bool SocialInfo::AddReceivedInvitation(const PlayerProfile& profile) {
  return ReceivedInvitations.Add(profile.UserId, profile);
}

void SocialInfo::ClearAllInvitations(const PlayerProfile& profile) {
  // The profile may be one of the entries that go.
  const std::int64_t userId = profile.UserId;
  // Both removals run whatever the first returns, so an invitation in just one direction, or in
  // none, is fine.
  RemoveSentInvitation(userId);
  RemoveReceivedInvitation(userId);
}

void SocialInfo::Fields(Wire& wire) {
  // The order of this list is the order in which the maps pass through the wire, so it is part of
  // the format.
  for (Profiles* profiles : {&Friends, &ReceivedInvitations, &SentInvitations}) {
    wire(KeyedBy<std::int16_t>(*profiles, &PlayerProfile::UserId));
  }
}

}  // namespace zubo
