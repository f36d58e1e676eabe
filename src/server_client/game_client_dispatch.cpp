/*
 * Ties the game server's message types to the game client methods that handle them. One function
 * holds a fixed table of type and handler pairs, and registers every row on the current transport,
 * bound to this client. An incoming message is then routed by its type alone, and the handler
 * decodes the body itself, as the account handlers do with `ReadReply` or `ReadMessage`. The types
 * `LobbyRequest` and `LeaveLobby` have no row, because `LobbyClient` registers them for itself.
 */
#include "models/messages/message_types.h"
#include "server_client/game_client.h"

namespace zubo {

// The handlers go to whichever transport `NetworkClient()` returns during this call, and that
// pointer is used without a check, so a transport must exist by then. A new connection brings a
// new transport that has none of these handlers, so the registration has to be repeated for it.
void GameClient::RegisterGameOperations() {
  namespace Ops = ClientGameOps;
  // Declared inside the member function, so the rows may name private handlers of `GameClient`.
  // The loop below unpacks the fields by position: a new or reordered field means changing the
  // loop as well.
  struct Operation {
    // The rows are brace-initialized, so a constant that does not fit into 16 signed bits fails to
    // compile and is not cut short.
    int16_t Type;
    // A pointer to a non-static member: it says which method to call, but not on which object. The
    // object is added when the row is registered.
    void (GameClient::*Handler)(NetworkMessage&);
  };
  // To handle a new message, declare a method with this signature and add a row. Several types may
  // share a handler: both ways of leaving matchmaking end in `OnRemovedFromMatchMaking`, which is
  // not told by its arguments which row led to it. `LobbyEvent` has a row here, and `LobbyClient`
  // registers the same type on the same transport. Some messages that the account operations send,
  // such as `LogoutFromPlatform`, have no row, so no reply to them is handled through this table.
  static constexpr Operation Operations[] = {
      {Ops::Authentication, &GameClient::OnAuthenticate},
      {Ops::GameConfigUpdated, &GameClient::OnGameConfigUpdated},
      {Ops::CampaignLevelFinish, &GameClient::OnCampaignLevelFinished},
      {Ops::DoubleEarnings, &GameClient::OnDoubledEarnings},
      {Ops::IncreaseWatchAd, &GameClient::OnWatchAdIncreased},
      {Ops::UserNameChange, &GameClient::OnUserNameChanged},
      {Ops::EquipEquipment, &GameClient::OnEquipmentEquipped},
      {Ops::UserChangeLobbyId, &GameClient::OnChangeLobbyId},
      {Ops::ChangeUseProfilePic, &GameClient::OnChangeUseProfilePic},
      {Ops::ClaimDailyReward, &GameClient::OnDailyRewardClaimed},
      {Ops::ClaimHourlyReward, &GameClient::OnHourlyRewardClaimed},
      {Ops::ClaimUnclaimedReward, &GameClient::OnUnclaimedRewardClaimed},
      {Ops::ClaimAllUnclaimedRewards, &GameClient::OnAllUnclaimedRewardsClaimed},
      {Ops::UnclaimedRewardGiven, &GameClient::OnUnclaimedRewardGiven},
      {Ops::ChangePvPRank, &GameClient::OnPvPRankChanged},
      {Ops::RefreshDailyQuests, &GameClient::OnDailyQuestsRefreshed},
      {Ops::ClaimQuestReward, &GameClient::OnQuestRewardClaimed},
      {Ops::ClaimAchievementReward, &GameClient::OnAchievementRewardClaimed},
      {Ops::SetPushInformation, &GameClient::OnPushInformationSet},
      {Ops::CompleteTutorial, &GameClient::OnTutorialCompleted},
      {Ops::LobbyEvent, &GameClient::OnLobbyEvent},
      {Ops::GetDetailedPlayerProfile, &GameClient::OnDetailedPlayerProfileReceived},
      {Ops::PartyInvite, &GameClient::OnPartyInviteSent},
      {Ops::InvitedToParty, &GameClient::OnInvitedToParty},
      {Ops::RespondPartyInvite, &GameClient::OnPartyInviteRespond},
      {Ops::PartyInviteRespondedByInvitedUser, &GameClient::OnPartyInviteRespondedByInvitedUser},
      {Ops::CancelPartyInvite, &GameClient::OnPartyInviteCancelSent},
      {Ops::PartyInviteCancelled, &GameClient::OnPartyInviteCancelled},
      {Ops::FriendInvite, &GameClient::OnFriendInviteSent},
      {Ops::InvitedAsFriend, &GameClient::OnInvitedAsFriend},
      {Ops::RespondFriendInvite, &GameClient::OnFriendInviteRespond},
      {Ops::FriendInviteRespondedByInvitedUser, &GameClient::OnFriendInviteRespondedByInvitedUser},
      {Ops::AddPlatformFriends, &GameClient::OnPlatformFriendsAdded},
      {Ops::AddedAsPlatformFriend, &GameClient::OnAddedAsPlatformFriend},
      {Ops::GetFriends, &GameClient::OnFriendsReceived},
      {Ops::FriendProfileUpdate, &GameClient::OnFriendProfileUpdated},
      {Ops::RemoveFriend, &GameClient::OnFriendRemoved},
      {Ops::RemovedFromFriends, &GameClient::OnOtherPlayerRemovedFromFriends},
      {Ops::GetLeaderboard, &GameClient::OnLeaderboardReceived},
      {Ops::LeaderboardTimerUpdated, &GameClient::OnLeaderboardTimerUpdated},
      {Ops::UsePowerUp, &GameClient::OnPowerUpUsed},
      {Ops::BuyEquipment, &GameClient::OnEquipmentBought},
      {Ops::BuyCardPack, &GameClient::OnCardPackBought},
      {Ops::OpenCardPack, &GameClient::OnCardPackOpened},
      {Ops::InsertToSpellDeck, &GameClient::OnSpellInsertedToDeck},
      {Ops::RemoveFromSpellDeck, &GameClient::OnSpellRemovedFromDeck},
      {Ops::IncreaseEnergy, &GameClient::OnEnergyIncreased},
      {Ops::DecreaseEnergy, &GameClient::OnEnergyDecreased},
      {Ops::RefillEnergy, &GameClient::OnRefillEnergyUsed},
      {Ops::RegisterToMatchMaking, &GameClient::OnRegisteredToMatchMaking},
      {Ops::RemoveFromMatchMaking, &GameClient::OnRemovedFromMatchMaking},
      {Ops::RemoveFromMatchMakingAsParty, &GameClient::OnRemovedFromMatchMaking},
      {Ops::PartyLobbyFound, &GameClient::OnPartyLobbyFound},
      {Ops::JoinPartyLobby, &GameClient::OnJoinedToPartyLobby},
      {Ops::ExchangeCrystalForBanana, &GameClient::OnExchangeCrystalForBanana},
      {Ops::WatchedAd, &GameClient::OnWatchedAd},
      {Ops::BuyInAppProduct, &GameClient::OnInAppProductBought},
      {Ops::ValidateSubscription, &GameClient::OnSubscriptionValidated},
      {Ops::SubscriptionRenewed, &GameClient::OnSubscriptionRenewed},
      {Ops::BuyStoreProduct, &GameClient::OnStoreProductBought},
      {Ops::OfferActivated, &GameClient::OnOfferActivated},
      {Ops::ConvertAccountWithPlatform, &GameClient::OnAccountConvertedWithFacebook},
      {Ops::ConvertAccountWithGameService, &GameClient::OnAccountConvertedWithGameService},
      {Ops::UseExistingAccount, &GameClient::OnExistingAccountUsed},
      {Ops::UseCurrentAccount, &GameClient::OnCurrentAccountUsed},
      {Ops::ForceToReLoginEvent, &GameClient::OnForcedToRelogin},
      {Ops::SetMainHand, &GameClient::OnSetMainHand},
      {Ops::ForceDisconnect, &GameClient::OnForceDisconnect},
      {Ops::ForceDisconnectForMatchmaking, &GameClient::OnForceDisconnectForMatchmaking},
      {Ops::ForceDisconnectForParty, &GameClient::OnForceDisconnectForParty},
      {Ops::DebugUpdateCampaignProgresses, &GameClient::OnDebugCampaignProgressesUpdated},
      {Ops::DebugDeleteAccount, &GameClient::OnDebugAccountDeleted},
      {Ops::DebugUpdateResource, &GameClient::OnDebugResourceUpdated},
      {Ops::DebugUpdatePlayerLevel, &GameClient::OnDebugPlayerLevelUpdated},
      {Ops::DebugResetDailyReward, &GameClient::OnDebugResetDailyReward},
      {Ops::DebugTestPaymentValidationServer, &GameClient::OnDebugTestPaymentValidationServer},
      {Ops::DebugCompleteTutorial, &GameClient::OnDebugTutorialCompleted},
      {Ops::KickedEvent, &GameClient::OnKicked},
  };
  // Rows are registered from top to bottom, so if two had the same type, the lower one would be
  // registered second.
  for (const auto& [type, handler] : Operations) {
    // `bind_front` stores the raw `this` pointer and leaves the message as the one open argument.
    // For `ClaimDailyReward`, the transport thus gets a callable that runs
    // `this->OnDailyRewardClaimed(message)`. It does not keep the client alive, so the client must
    // outlive the registration.
    NetworkClient()->RegisterHandler(type, std::bind_front(handler, this));
  }
}

}  // namespace zubo
