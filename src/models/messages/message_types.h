// The type numbers of the messages between the client and its servers. A request is answered, if at
// all, by a message of the same type.
#pragma once

#include <cstdint>

namespace zubo {

// The master server.
namespace ClientMasterOps {
// Both ends must agree on these values, so changing one breaks any peer that still uses the old
// number. The compiler accepts two constants with equal values without a word, so a new entry has
// to be compared with its neighbours by hand.
inline constexpr std::uint16_t Login = 201;
inline constexpr std::uint16_t GameServerAvailable = 209;
inline constexpr std::uint16_t AddToMatchQueue = 250;
// A reply reuses the number of its request, so an answer to `AddToMatchQueue` carries 250; 251 is
// a message in its own right.
inline constexpr std::uint16_t MatchFound = 251;
}  // namespace ClientMasterOps

// The game server.
namespace ClientGameOps {
// The numbers ascend, with gaps between the groups. A new one must be unused in this namespace, or
// a receiver could not tell the two messages apart by type.
inline constexpr std::uint16_t Authentication = 400;
inline constexpr std::uint16_t GameConfigUpdated = 401;
inline constexpr std::uint16_t CampaignLevelFinish = 412;
inline constexpr std::uint16_t DoubleEarnings = 413;
inline constexpr std::uint16_t IncreaseWatchAd = 414;
inline constexpr std::uint16_t UserNameChange = 450;
inline constexpr std::uint16_t EquipEquipment = 451;
inline constexpr std::uint16_t UserChangeLobbyId = 452;
inline constexpr std::uint16_t ChangeUseProfilePic = 453;
inline constexpr std::uint16_t ClaimDailyReward = 454;
inline constexpr std::uint16_t ClaimHourlyReward = 455;
inline constexpr std::uint16_t ClaimUnclaimedReward = 456;
inline constexpr std::uint16_t ClaimAllUnclaimedRewards = 457;
// Its own number keeps this apart from the replies to 456 and 457, which come back under those
// numbers.
inline constexpr std::uint16_t UnclaimedRewardGiven = 458;
inline constexpr std::uint16_t ChangePvPRank = 459;
inline constexpr std::uint16_t RefreshDailyQuests = 460;
inline constexpr std::uint16_t ClaimQuestReward = 461;
inline constexpr std::uint16_t ClaimAchievementReward = 462;
inline constexpr std::uint16_t SetPushInformation = 463;
inline constexpr std::uint16_t CompleteTutorial = 464;
inline constexpr std::uint16_t LobbyEvent = 480;
// The answer to a `LobbyRequest` is numbered 481 as well, so a message numbered 480 is not that
// answer.
inline constexpr std::uint16_t LobbyRequest = 481;
inline constexpr std::uint16_t GetDetailedPlayerProfile = 491;
// Party invitations take 500 to 505. Since a reply to 500 carries 500, 501 is a separate message,
// and so are 503 beside 502 and 505 beside 504.
inline constexpr std::uint16_t PartyInvite = 500;
inline constexpr std::uint16_t InvitedToParty = 501;
inline constexpr std::uint16_t RespondPartyInvite = 502;
inline constexpr std::uint16_t PartyInviteRespondedByInvitedUser = 503;
inline constexpr std::uint16_t CancelPartyInvite = 504;
inline constexpr std::uint16_t PartyInviteCancelled = 505;
// The same pattern as for parties: 511 does not answer 510, nor does 513 answer 512.
inline constexpr std::uint16_t FriendInvite = 510;
inline constexpr std::uint16_t InvitedAsFriend = 511;
inline constexpr std::uint16_t RespondFriendInvite = 512;
inline constexpr std::uint16_t FriendInviteRespondedByInvitedUser = 513;
inline constexpr std::uint16_t AddPlatformFriends = 514;
inline constexpr std::uint16_t AddedAsPlatformFriend = 515;
inline constexpr std::uint16_t GetFriends = 520;
inline constexpr std::uint16_t FriendProfileUpdate = 521;
inline constexpr std::uint16_t RemoveFriend = 530;
inline constexpr std::uint16_t RemovedFromFriends = 531;
inline constexpr std::uint16_t RemovedFromReceivedInvitation = 532;
inline constexpr std::uint16_t GetLeaderboard = 540;
// Not the answer to `GetLeaderboard`, which comes back as 540.
inline constexpr std::uint16_t LeaderboardTimerUpdated = 541;
inline constexpr std::uint16_t UsePowerUp = 600;
inline constexpr std::uint16_t BuyEquipment = 601;
inline constexpr std::uint16_t BuyCardPack = 605;
inline constexpr std::uint16_t OpenCardPack = 606;
inline constexpr std::uint16_t InsertToSpellDeck = 607;
inline constexpr std::uint16_t RemoveFromSpellDeck = 608;
inline constexpr std::uint16_t IncreaseEnergy = 611;
inline constexpr std::uint16_t DecreaseEnergy = 612;
inline constexpr std::uint16_t RefillEnergy = 613;
// Going alone and going as a party have separate numbers, both for entering (621, 622) and for
// leaving (625, 626), so a handler for one does not see the other.
inline constexpr std::uint16_t RegisterToMatchMaking = 621;
inline constexpr std::uint16_t RegisterToMatchMakingAsParty = 622;
inline constexpr std::uint16_t RemoveFromMatchMaking = 625;
inline constexpr std::uint16_t RemoveFromMatchMakingAsParty = 626;
inline constexpr std::uint16_t PartyLobbyFound = 627;
inline constexpr std::uint16_t JoinPartyLobby = 630;
inline constexpr std::uint16_t LeaveLobby = 631;
inline constexpr std::uint16_t EnterLeague = 651;
inline constexpr std::uint16_t ExchangeCrystalForBanana = 661;
inline constexpr std::uint16_t StartWatchingAd = 670;
// Distinct from the reply to `StartWatchingAd`, which is numbered 670.
inline constexpr std::uint16_t WatchedAd = 671;
inline constexpr std::uint16_t BuyInAppProduct = 680;
inline constexpr std::uint16_t ValidateSubscription = 681;
inline constexpr std::uint16_t SubscriptionRenewed = 682;
inline constexpr std::uint16_t BuyStoreProduct = 683;
inline constexpr std::uint16_t OfferActivated = 684;
inline constexpr std::uint16_t OfferExpired = 685;
inline constexpr std::uint16_t ConvertAccountWithPlatform = 690;
inline constexpr std::uint16_t ConvertAccountWithGameService = 691;
inline constexpr std::uint16_t UseExistingAccount = 692;
inline constexpr std::uint16_t UseCurrentAccount = 693;
inline constexpr std::uint16_t ForceToReLoginEvent = 694;
inline constexpr std::uint16_t AddFacebookUserProfile = 695;
inline constexpr std::uint16_t LogoutFromPlatform = 696;
inline constexpr std::uint16_t LogoutFromGameService = 697;
inline constexpr std::uint16_t SetMainHand = 698;
// Shares 740 with `ClientMatchOps::UserLeaveFromLobby`. Take the constant from this namespace when
// testing a received type; a switch that names both would not compile, because its case labels
// would be equal.
inline constexpr std::uint16_t KeepAlive = 740;
// Three numbers, 741 to 743, separate the kinds of forced disconnect, so the type alone tells them
// apart.
inline constexpr std::uint16_t ForceDisconnect = 741;
inline constexpr std::uint16_t ForceDisconnectForMatchmaking = 742;
inline constexpr std::uint16_t ForceDisconnectForParty = 743;
// Shares 750 with `ClientMatchOps::AddUser`. The debug numbers run from here to 760, with 756
// unassigned.
inline constexpr std::uint16_t DebugUpdateCampaignProgresses = 750;
inline constexpr std::uint16_t DebugDeleteAccount = 751;
inline constexpr std::uint16_t DebugUpdatePvpScore = 752;
inline constexpr std::uint16_t DebugUpdateResource = 753;
inline constexpr std::uint16_t DebugUpdatePlayerLevel = 754;
inline constexpr std::uint16_t DebugResetDailyReward = 755;
inline constexpr std::uint16_t DebugTestPaymentValidationServer = 757;
inline constexpr std::uint16_t DebugCompleteTutorial = 758;
inline constexpr std::uint16_t DebugTest = 759;
// A tester's own: the spell cards and the items of a `Reward`, answered as a claimed reward. No
// screen sends it.
inline constexpr std::uint16_t DebugGiveItems = 760;
// Stands apart from the debug numbers, which stop at 760.
inline constexpr std::uint16_t KickedEvent = 799;
}  // namespace ClientGameOps

// Reserved by an older protocol and never sent: two of the numbers now belong to the game server.
namespace ClientMatchOps {
// This value and the next three, 710, 720 and 730, are not used by `ClientGameOps`.
inline constexpr std::uint16_t UpdateSnapshot = 700;
inline constexpr std::uint16_t GameReady = 710;
inline constexpr std::uint16_t GetUserProfile = 720;
inline constexpr std::uint16_t UserConnectToLobby = 730;
// The same value as `ClientGameOps::KeepAlive`, so a received 740 is to be read as that message.
inline constexpr std::uint16_t UserLeaveFromLobby = 740;
// The same value as `ClientGameOps::DebugUpdateCampaignProgresses`.
inline constexpr std::uint16_t AddUser = 750;
}  // namespace ClientMatchOps

}  // namespace zubo
