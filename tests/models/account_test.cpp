/*
 * Checks the account models by calling them directly, with no client or server. Linking a service
 * writes its id into the profile and then works out the account type from the ids present, so the
 * outcome depends on the links made before. The other tests cover campaign progress, the identity
 * of a profile, favourites in the statistics, and the lists of friends and invitations, mostly at
 * their edges: ties, zero counts, missing entries and empty names.
 */
#include <gtest/gtest.h>

#include "models/account/account_conversion.h"
#include "models/account/social_info.h"

namespace zubo {

namespace {

TEST(AccountConversion, OnlySuccessLinksTheAccount) {
  // Going through the whole enum means that a result added later is checked as well, and has to
  // leave both profile and account untouched.
  for (const OpResult result : engine::ValuesOf<OpResult>()) {
    PlayerProfile profile;
    AccountInfo account;
    const bool isSuccess = result == OpResult::Success;
    SCOPED_TRACE(NameOf(result));
    EXPECT_EQ(ApplyAccountConversion(result, AccountType::Facebook, "id", profile, account),
              isSuccess);
    EXPECT_EQ(profile.PlatformUserId, isSuccess ? "id" : "");
    EXPECT_EQ(account.AccountType, isSuccess ? AccountType::Facebook : AccountType::Guest);
  }
}

TEST(AccountConversion, TheTypeFollowsTheIds) {
  // The steps build on one another, since profile and account are kept between them. Facebook
  // gives the combined type only because the game service was linked just before. The starting
  // type Psn is gone after the first step, which shows that the type is worked out anew.
  const std::pair<AccountType, AccountType> steps[] = {
      {AccountType::Steam, AccountType::Guest},
      {AccountType::GameService, AccountType::GameService},
      {AccountType::Facebook, AccountType::FacebookAndGameService},
  };
  PlayerProfile profile;
  AccountInfo account{.AccountType = AccountType::Psn};
  for (const auto& [service, expected] : steps) {
    ApplyAccountConversion(OpResult::Success, service, "id", profile, account);
    EXPECT_EQ(account.AccountType, expected);
  }
}

TEST(AccountInfo, OnlyAnUnlockedStageTakesProgress) {
  AccountInfo account{.CampaignProgresses = {{1, {.LevelId = 1}}}};
  const CampaignProgress finished{1, 0, 500, 2};
  // Stage 2 has no entry, which means it is locked. The refused update must not create one either.
  EXPECT_FALSE(account.UpdateCampaignProgress(2, finished));
  EXPECT_FALSE(account.GetCampaignProgress(2));
  EXPECT_TRUE(account.UpdateCampaignProgress(1, finished));
  EXPECT_EQ(account.GetCampaignProgress(1), finished);
  EXPECT_EQ(account.MaxAchievedLevel(), 1);
}

TEST(PlayerProfile, IsIdentifiedByItsId) {
  const PlayerProfile guest{.UserId = 1, .UserName = "guest42"};
  const PlayerProfile renamed{.UserId = 1, .UserName = "Guest42"};
  EXPECT_EQ(guest, renamed);
  // The dummy name is recognised by its lower-case "guest", so changing one letter makes it a
  // chosen name.
  EXPECT_TRUE(guest.HasDummyName());
  EXPECT_FALSE(renamed.HasDummyName());
  EXPECT_EQ(guest.GetHashCode(), 5160);
  // Both halves of the 64-bit id go into the hash alike, so a 1 in the upper half gives the same
  // value as a 1 in the lower.
  EXPECT_EQ(PlayerProfile{.UserId = 1LL << 32}.GetHashCode(), 5160);
}

TEST(PvpStats, TheFirstOfTheHighestCountsIsTheFavourite) {
  const PvpStats stats{
      .Matches = {{LeagueId::Legendary, 1}, {LeagueId::Novice, 3}, {LeagueId::Amateur, 3}},
      .Spells = {{SpellEffectType::Ice, 0}},
  };
  EXPECT_EQ(stats.FavoriteLeague(), LeagueId::Novice);
  EXPECT_EQ(stats.TotalMatchesPlayed(), 7);
  // A spell type that was never used is no favourite, even when it is the only entry.
  EXPECT_EQ(stats.FavoriteSpellType(), SpellEffectType::None);
}

TEST(SocialInfo, FindsPlayersByIdAndByNameInAnyCase) {
  SocialInfo social;
  EXPECT_TRUE(social.AddFriend({.UserId = 1, .UserName = "Émile"}));
  EXPECT_FALSE(social.AddFriend({.UserId = 1, .UserName = "Other"}));
  // This player has no name, so the search for an empty name below must not find him.
  social.AddSentInvitation({.UserId = 2});
  social.AddSentInvitation({.UserId = 3, .UserName = "Kim"});
  social.AddReceivedInvitation({.UserId = 3, .UserName = "Kim"});

  EXPECT_TRUE(social.IsFriendWith("éMILE"));
  EXPECT_FALSE(social.IsFriendWith("Kim"));
  EXPECT_TRUE(social.InvitedPlayerAsFriend("KIM"));
  EXPECT_FALSE(social.InvitedPlayerAsFriend(""));
  EXPECT_TRUE(social.HasFriendInvitationFrom("kim"));

  // Clearing removes player 3 from the sent and the received invitations, and leaves the one sent
  // to player 2.
  social.ClearAllInvitations(social.SentInvitations.At(3));
  EXPECT_FALSE(social.GetSentInvitation(3));
  EXPECT_FALSE(social.GetReceivedInvitation(3));
  EXPECT_TRUE(social.InvitedPlayerAsFriend(2));
  EXPECT_TRUE(social.RemoveFriend(1));
  EXPECT_FALSE(social.RemoveFriend(1));
}

}  // namespace

}  // namespace zubo
