// The game server's operations: a method for each request, and a static event for each outcome.
//
// Subscribe to the event, then call the method. A request that the cached account already rules out
// raises its event at once and sends nothing; one made offline waits for the next authentication.
// When an event is raised, the cached account (see `Client`) already shows the outcome.
//
// An event's pointer is null when there is nothing to point to, which is never so with `Success`
// unless noted. Pointers and references last for the call only.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "models/economy/reward.h"
#include "models/economy/reward_keys.h"
#include "models/enums/account_enums.h"
#include "models/enums/campaign_enums.h"
#include "models/enums/equipment_enums.h"
#include "models/enums/league_enums.h"
#include "models/enums/op_result.h"
#include "models/enums/spell_enums.h"
#include "models/enums/store_enums.h"
#include "models/lobby/matchmaking_messages.h"
#include "models/lobby/party_messages.h"
#include "server_client/base_client.h"

namespace zubo {

struct AccountInfo;
struct AchievementRewardClaimResponse;
struct CampaignProgress;
struct DailyQuest;
struct DetailedPlayerProfile;
struct FacebookUserProfile;
struct FinishCampaignLevelResponse;
struct FriendInvitationRespondEvent;
struct InAppProduct;
struct InvitedAsFriendEvent;
struct PartyLobbySummary;
struct QuestRewardClaimResponse;
struct RemovedFromFriendsEvent;
struct SocialInfo;
struct StoreProduct;

class GameClient : public BaseClient {
 public:
  using Profiles = std::vector<zubo::PlayerProfile>;

  // The preference, a float, that the authentication reports as the client's version.
  static constexpr std::string_view ClientVersionKey = "ClientVersion";

  // The session.
  static inline Event<bool> Authenticated;
  // The game server turned the token down for a reason that a retry may mend, which it gets.
  static inline Event<OpResult> AuthenticationRefused;
  static inline Event<> ForcedToReLoginAndRestart;

  bool ConnectToServer() override;
  void ConnectToServer(const ConnectionInfo& connectionInfo) override;
  // Alternates between the same game server and a fresh login at the master server.
  void ReConnect(bool disconnectFirst) override;

  // The account and the profile.
  static inline Event<OpResult, const std::string&> UserNameChanged;
  static inline Event<bool> UseProfilePicChanged;
  // The push user id and the push token.
  static inline Event<const std::string&, const std::string&> PushInformationSet;
  static inline Event<uint8_t> TutorialCompleted;
  static inline Event<OpResult, bool> MainHandSet;
  static inline Event<OpResult, const DetailedPlayerProfile*> DetailedPlayerProfileReceived;
  static inline Event<const Profiles&> PvPRankChanged;
  // These four report every failure but `UserExists` as `Fail`.
  static inline Event<OpResult, const std::string&> AccountConvertedWithFacebook;
  static inline Event<OpResult, const std::string&> AccountConvertedWithGameService;
  static inline Event<OpResult, AccountType, const std::string&> CurrentAccountUsed;
  static inline Event<OpResult, AccountType> ExistingAccountUsed;

  void ChangeUserName(const std::string& userName);
  void ClearLobbyId();
  void ChangeUseProfilePic(bool shouldUseProfilePic);
  void SetPushInformation(const std::string& pushUserId, const std::string& pushToken);
  void CompleteTutorial(uint8_t tutorialId);
  void SetMainHand(bool isLeft);
  void GetDetailedPlayerProfile(int64_t userId);
  void ConvertAccountWithFacebook(const std::string& platformUserId);
  void ConvertAccountWithGameServiceId(const std::string& gameServiceId);
  void UseExistingAccount(AccountType accountType, const std::string& platformUserId,
                          const std::string& gameServiceId);
  void UseCurrentAccount(AccountType accountType, const std::string& id);
  void AddFacebookUserProfile(const FacebookUserProfile& facebookUserProfile);
  void LogoutFromPlatform(AccountType accountType);
  void LogoutFromGameService();
  AccountType GetNewAccountType() const;

  // The campaign, quests, rewards and ads.
  // `Success` means that the next stage is unlocked. Any other finish comes as `Fail`, with its
  // response all the same; that is null only if the finish was not recorded. The last argument is
  // the stage's progress before the run.
  static inline Event<OpResult, const FinishCampaignLevelResponse*, const CampaignProgress&>
      CampaignLevelUpdated;
  // Earned, and collected. They are not in the cached account until `EarnResource` is called.
  static inline Event<OpResult, uint8_t, uint8_t> BananaCollected;
  // The cached account still holds the old quest.
  static inline Event<const DailyQuest&> NewDailyQuestAcquired;
  static inline Event<OpResult, const Reward*> DailyRewardClaimed;
  static inline Event<OpResult, const Reward*> HourlyRewardClaimed;
  static inline Event<OpResult, const QuestRewardClaimResponse*> QuestRewardClaimed;
  static inline Event<OpResult, const AchievementRewardClaimResponse*> AchievementRewardClaimed;
  static inline Event<OpResult, const Reward*> UnclaimedRewardClaimed;
  // Whoever asked applies the rewards that it listed, with `ClaimReward`.
  static inline Event<OpResult, const Reward*> AllUnclaimedRewardsClaimed;
  static inline Event<const std::pair<UnclaimedRewardKey, Reward>&> UnclaimedRewardGiven;
  // With the `LeaderboardId` and the rank.
  static inline Event<const Reward&, uint8_t, uint8_t> LeaderboardRewardGiven;
  static inline Event<OpResult, AdReason, const Reward*> WatchedAd;

  void FinishCampaignLevel(uint8_t levelId, int16_t duration, uint8_t bananaCount,
                           uint8_t deathCount);
  void RequestNewDailyQuest();
  void ClaimHourlyReward();
  void ClaimDailyReward();
  void ClaimQuestReward(const QuestRewardKey& questRewardKey);
  void ClaimAchievementReward(const AchievementRewardKey& achievementRewardKey);
  void ClaimUnclaimedReward(const UnclaimedRewardKey& unclaimedRewardKey);
  void ClaimAllUnclaimedRewards();
  void StartWatchingAd(AdReason adReason);
  void FinishWatchingAd();
  void DoubleEarnings();
  void IncreaseWatchAds();

  // Mirroring what the server has granted or charged. These send nothing, and leave their
  // arguments as they are.
  // A premium reward comes twice: before its boosts are in place, and after.
  static inline Event<const Reward&> RewardClaimed;
  // The levels gained, perhaps none. After a stage, the profile still shows the old level.
  static inline Event<uint8_t> ExperienceGained;
  static inline Event<LeaderboardId, int32_t> ScoreChanged;
  static inline Event<const Resource&> ResourceSpent;
  static inline Event<> DoubledLastEarnings;

  // What claims and earnings return is what was really granted: doubled, and capped in energy.
  Reward ClaimReward(const Reward& reward);
  PremiumReward ClaimReward(const PremiumReward& reward);
  Currency ClaimReward(const Currency& currency);
  void ClaimFacebookReward();
  Resource EarnResource(const Resource& resource, bool shouldSaveAsLastEarned);
  Currency EarnResource(const Currency& currency, bool shouldSaveAsLastEarned);
  void EarnLastEarnedResource();
  // What the quest and achievement controllers mirror of a new daily set and of claims. The marks
  // give false, and change nothing, for a key that names nothing.
  void ReplaceDailyQuest(const DailyQuest& dailyQuest);
  bool MarkQuestClaimed(const QuestRewardKey& key);
  bool MarkAchievementClaimed(AchievementRewardKey key);
  bool SpendResource(const Resource& resource);
  bool SpendResource(const Currency& currency);
  void GainExperience(int experience);
  static int GetExperienceRequirementForLevel(uint8_t levelId);
  void IncreaseDuration(DateTime& expireDate, int duration);
  void EarnScore(uint16_t score);
  void EarnTicket(LeagueId leagueId, uint16_t ticketCount);
  bool UseTicket(LeagueId leagueId);
  bool CouldUseTicket(LeagueId leagueId) const;
  void AddEquipment(EquipmentId equipmentId);
  void AddSpellCard(SpellId spellId, bool shouldAddToDeck, uint16_t spellCardCount);
  void AddCardPack(CardPackId cardPackId, uint16_t cardPackCount);
  void AddUnclaimedReward(const UnclaimedRewardKey& key, const Reward& reward);

  // Energy, power-ups, equipment and cards.
  static inline Event<OpResult> EnergyDecreased;
  static inline Event<OpResult> EnergyRefillUsed;
  static inline Event<OpResult, PowerUpType> PowerUpUsed;
  static inline Event<OpResult, EquipmentId> EquipmentBought;
  static inline Event<OpResult, EquipmentSetId, EquipmentSlot, EquipmentId> EquipmentEquipped;
  static inline Event<OpResult, CardPackId> CardPackBought;
  static inline Event<OpResult, CardPackId, const std::vector<SpellId>&> CardPackOpened;
  static inline Event<OpResult, SpellId> SpellInsertedToDeck;
  static inline Event<OpResult, SpellId> SpellRemovedFromDeck;
  // Crystals, and bananas. Whoever asked spends the former and earns the latter.
  static inline Event<OpResult, uint32_t, uint32_t> ExchangedBananaForCrystal;

  void IncreaseEnergy(bool isDebug);
  void DecreaseEnergy(uint8_t amount);
  void RefillEnergy();
  void UsePowerUp(PowerUpType powerUpType, uint8_t levelId);
  void BuyEquipment(EquipmentId equipmentId);
  // `None` empties the slot.
  void EquipEquipment(EquipmentSlot equipmentSlot, EquipmentId equipmentId);
  void BuyCardPack(CardPackId cardPackId);
  void OpenCardPack(CardPackId cardPackId);
  void InsertToSpellDeck(SpellId spell);
  void RemoveFromSpellDeck(SpellId spell);
  void ExchangeCrystalForBanana(uint32_t crystalAmount);

  // The store.
  // A product that was bought carries its bonus in its reward, which is still to be claimed.
  static inline Event<OpResult, const InAppProduct*> InAppProductBought;
  static inline Event<OpResult, const StoreProduct*> StoreProductBought;
  static inline Event<> StoreProductPurchaseStarted;
  static inline Event<bool> SubscriptionValidated;
  static inline Event<bool> VipStateChanged;
  static inline Event<const std::vector<InAppProduct>&> InAppOffersActivated;
  static inline Event<const std::vector<StoreProduct>&> StoreOffersActivated;

  void BuyInAppProduct(const std::string& receipt, InAppProductType inAppProductType, double price,
                       const std::string& currency);
  void BuyStoreProduct(StoreProductType storeProductType);
  bool CheckIfStoreProductIsAvaliableForPurchase(const StoreProduct& product) const;
  void NotifyExpiredOffer();

  // Friends and leaderboards.
  // With the other player's name.
  static inline Event<OpResult, const std::string&> FriendInviteSent;
  static inline Event<const InvitedAsFriendEvent&> InvitedAsFriend;
  static inline Event<const zubo::PlayerProfile&, const FriendInvitationRespondEvent&>
      FriendInvitationRespond;
  static inline Event<const FriendInvitationRespondEvent&> FriendInvitationRespondedByInvitedUser;
  // Null for a friend who was not cached.
  static inline Event<const zubo::PlayerProfile*> FriendRemoved;
  static inline Event<const RemovedFromFriendsEvent&> RemovedFromFriends;
  static inline Event<const Profiles&> FriendsReceived;
  static inline Event<const zubo::PlayerProfile&> FriendProfileUpdated;
  static inline Event<const Profiles&> PlatformFriendsAdded;
  static inline Event<const zubo::PlayerProfile&> AddedAsPlatformFriend;
  static inline Event<LeaderboardId, const Profiles&> LeaderboardReceived;

  void InviteAsFriend(int64_t userId);
  void InviteAsFriend(const std::string& userName);
  // For an invitation that is only recorded locally.
  void FireFriendInviteSentEvent(const std::string& username);
  void RespondFriendInvite(int64_t inviterUserId, bool invitedUserResponse);
  void RemoveFriend(int64_t userId);
  void GetFriends(FriendFilter filter);
  void AddPlatformFriends(const std::vector<std::string>& platformUserIds);
  void GetLeaderboard(LeaderboardId leaderboardId, bool shouldUpdateUserInfo);

  // Parties and matchmaking.
  static inline Event<OpResult, const zubo::PlayerProfile&> PartyInviteSent;
  static inline Event<const InvitedToPartyEvent&> InvitedToParty;
  // Whether the party was joined.
  static inline Event<OpResult, bool> PartyInvitationRespond;
  static inline Event<const zubo::PlayerProfile&, bool> PartyInvitationRespondedByInvitedUser;
  // With the invited user's id, or -1.
  static inline Event<OpResult, int64_t> PartyInviteCancelSent;
  static inline Event<int32_t> PartyInviteCancelled;
  // The summary that `Client::PartyLobby` keeps up to date; null when joining failed.
  static inline Event<std::shared_ptr<PartyLobbySummary>> JoinedToParty;
  static inline Event<OpResult> LeftFromLobby;
  static inline Event<> ServerSwitchForPartyInviteStarted;
  static inline Event<> ServerSwitchForPartyInviteEnded;
  // With the estimated wait.
  static inline Event<OpResult, uint8_t> RegisteredToMatchMaking;
  static inline Event<> RegisteredToMatchMakingAsParty;
  static inline Event<OpResult> RemovedFromMatchMaking;

  void InviteToParty(int64_t userId, LeagueId leagueId);
  void RespondPartyInvite(int64_t inviterUserId, int64_t partyLobbyId,
                          const ConnectionInfo& inviterConnectionInfo, bool accept);
  void CancelPartyInvite(int64_t userId);
  void InitiatePartyLobby(const PartyLobbySummary& summary);
  void DestroyParty();
  void RegisterToMatchMaking(LeagueId leagueId);
  // The members are the others. Without any, the party is left, which ends in `LeftFromLobby`.
  void RegisterToMatchMakingAsParty(LeagueId leagueId, const Profiles& partyMembers);
  void RemoveFromMatchMaking(LeagueId leagueId);
  void JoinPartyLobby(int64_t partyLobbyId, bool isRejoin);
  // Tells a move to another game server from a lost connection.
  bool IsUserWaitingForForceDisconnect() const { return _isUserWaitingForForceDisconnect; }

  // For testers.
  static inline Event<int16_t> PlayerLevelChanged;
  static inline Event<> DailyRewardResetted;
  static inline Event<> DebugTutorialCompleted;

  void UpdateCampaignProgresses(int32_t level);
  void DeleteAccount();
  void DebugUpdateResource(uint32_t softCurrency, uint32_t hardCurrency, int32_t pvp,
                           uint8_t energy, uint8_t energyRefillCount);
  void UpdatePlayerLevel(uint8_t level);
  // They arrive as a claimed reward, into the deck.
  void GiveSpellCards(SpellId spell, uint16_t count);
  // Those already owned are skipped.
  void GiveEquipments(const std::vector<EquipmentId>& ids);
  void ResetDailyReward();
  void TestPaymentValidationServer();
  // Every tutorial.
  void CompleteTutorial();

 private:
  // The cached account, for the reply handlers, which mirror what the server did to it.
  zubo::PlayerProfile& PlayerProfile() const;
  zubo::SocialInfo& SocialInfo() const;
  zubo::AccountInfo& AccountInfo() const;

  void OnConnectToServer() override;
  void RegisterGameOperations();
  void Authenticate();
  void LoginAgain();
  void OnConnectionStatusChanged(zubo::ConnectionStatus status);
  void OnAuthenticate(NetworkMessage& message);
  void OnGameConfigUpdated(NetworkMessage& message);
  void OnLobbyEvent(NetworkMessage& message);
  void OnForcedToRelogin(NetworkMessage& message);
  void OnForceDisconnect(NetworkMessage& message);
  void OnKicked(NetworkMessage& message);

  void SendDirectly(const MessageCache& message);
  void OnUserNameChanged(NetworkMessage& message);
  void OnChangeLobbyId(NetworkMessage& message);
  void OnChangeUseProfilePic(NetworkMessage& message);
  void OnPushInformationSet(NetworkMessage& message);
  void OnTutorialCompleted(NetworkMessage& message);
  void OnSetMainHand(NetworkMessage& message);
  void OnDetailedPlayerProfileReceived(NetworkMessage& message);
  void OnAccountConvertedWithFacebook(NetworkMessage& message);
  void OnAccountConvertedWithGameService(NetworkMessage& message);
  void OnExistingAccountUsed(NetworkMessage& message);
  void OnCurrentAccountUsed(NetworkMessage& message);

  void OnCampaignLevelFinished(NetworkMessage& message);
  void OnDailyQuestsRefreshed(NetworkMessage& message);
  void OnHourlyRewardClaimed(NetworkMessage& message);
  void OnDailyRewardClaimed(NetworkMessage& message);
  void OnQuestRewardClaimed(NetworkMessage& message);
  void OnAchievementRewardClaimed(NetworkMessage& message);
  void OnUnclaimedRewardClaimed(NetworkMessage& message);
  void OnAllUnclaimedRewardsClaimed(NetworkMessage& message);
  void OnUnclaimedRewardGiven(NetworkMessage& message);
  void OnWatchedAd(NetworkMessage& message);
  void OnDoubledEarnings(NetworkMessage& message);
  void OnWatchAdIncreased(NetworkMessage& message);

  void OnEnergyIncreased(NetworkMessage& message);
  void OnEnergyDecreased(NetworkMessage& message);
  void OnRefillEnergyUsed(NetworkMessage& message);
  void OnPowerUpUsed(NetworkMessage& message);
  void OnEquipmentBought(NetworkMessage& message);
  void OnEquipmentEquipped(NetworkMessage& message);
  void OnCardPackBought(NetworkMessage& message);
  void OnCardPackOpened(NetworkMessage& message);
  void OnSpellInsertedToDeck(NetworkMessage& message);
  void OnSpellRemovedFromDeck(NetworkMessage& message);
  void OnExchangeCrystalForBanana(NetworkMessage& message);

  void OnInAppProductBought(NetworkMessage& message);
  void OnStoreProductBought(NetworkMessage& message);
  void OnSubscriptionValidated(NetworkMessage& message);
  void OnSubscriptionRenewed(NetworkMessage& message);
  void OnOfferActivated(NetworkMessage& message);

  void OnFriendInviteSent(NetworkMessage& message);
  void OnInvitedAsFriend(NetworkMessage& message);
  void OnFriendInviteRespond(NetworkMessage& message);
  void OnFriendInviteRespondedByInvitedUser(NetworkMessage& message);
  void OnFriendRemoved(NetworkMessage& message);
  void OnOtherPlayerRemovedFromFriends(NetworkMessage& message);
  void OnFriendsReceived(NetworkMessage& message);
  void OnFriendProfileUpdated(NetworkMessage& message);
  void OnPlatformFriendsAdded(NetworkMessage& message);
  void OnAddedAsPlatformFriend(NetworkMessage& message);
  void OnLeaderboardReceived(NetworkMessage& message);
  void OnLeaderboardTimerUpdated(NetworkMessage& message);
  void OnPvPRankChanged(NetworkMessage& message);

  void StartParty(const PartyLobbySummary& summary);
  void SwitchServer(const ConnectionInfo& server, void (GameClient::*onAuthenticated)(bool));
  void OnPartyInviteSent(NetworkMessage& message);
  void OnInvitedToParty(NetworkMessage& message);
  void OnPartyInviteRespond(NetworkMessage& message);
  void OnPartyInviteRespondedByInvitedUser(NetworkMessage& message);
  void OnPartyInviteCancelSent(NetworkMessage& message);
  void OnPartyInviteCancelled(NetworkMessage& message);
  void OnForceDisconnectForParty(NetworkMessage& message);
  void OnAuthenticatedAfterServerSwitchForParty(bool success);
  void OnLeftFromLobby(OpResult result);
  void OnRegisteredToMatchMaking(NetworkMessage& message);
  void OnRemovedFromMatchMaking(NetworkMessage& message);
  void OnPartyLobbyFound(NetworkMessage& message);
  void OnForceDisconnectForMatchmaking(NetworkMessage& message);
  void OnAuthenticatedAfterServerSwitchForMatchmaking(bool success);
  void OnJoinedToPartyLobby(NetworkMessage& message);

  void OnDebugCampaignProgressesUpdated(NetworkMessage& message);
  void OnDebugAccountDeleted(NetworkMessage& message);
  void OnDebugResourceUpdated(NetworkMessage& message);
  void OnDebugPlayerLevelUpdated(NetworkMessage& message);
  void OnDebugResetDailyReward(NetworkMessage& message);
  void OnDebugTestPaymentValidationServer(NetworkMessage& message);
  void OnDebugTutorialCompleted(NetworkMessage& message);

  int _retryCount = 0;
  bool _isRejoin = false;
  bool _isUserWaitingForForceDisconnect = false;
  // Where a move to another game server leads, and what is asked for there.
  ConnectionInfo _partyInviterConnectionInfo;
  RespondPartyInvitationRequest _lastRespondPartyInvitationRequest;
  PartyLobbyFoundEvent _lastPartyLobbyFoundEvent;
};

}  // namespace zubo
