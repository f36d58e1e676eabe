// The game client's operations on the player's own account and profile.
#include "foundation/coroutine_controller.h"
#include "game_management/utils/device_utility.h"
#include "models/account/account_conversion.h"
#include "models/account/detailed_player_profile.h"
#include "models/messages/account_messages.h"
#include "models/messages/message_types.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/reply.h"

namespace zubo {
namespace {

constexpr float MainHandRetryDelay = 5;

// What differs between linking the account to the social network and to the game service.
struct Conversion {
  // Passed on to `ApplyAccountConversion`, which is told by it which link to change.
  AccountType Service;
  std::string_view ServiceName;
  std::string_view HandlerName;
  // A reference, so the event must outlive this object. Here the object is a temporary that lasts
  // for one call of `OnAccountConverted`.
  const Event<OpResult, const std::string&>& Converted;
};

// Handles the reply for both services. Success changes the cached profile and account, while
// `UserExists` leaves them alone and reports the id. Everything else is reported as a plain
// `Fail`.
void OnAccountConverted(NetworkMessage& message, const Conversion& conversion, const QenLog& log,
                        PlayerProfile& profile, AccountInfo& account) {
  const auto [result, body] = ReadReply<ConvertAccountToFacebookResponse>(message);
  if (result == OpResult::Success) {
    log.Info(fmt::format("Account conversion with {} SUCCESS with id: {}", conversion.ServiceName,
                         body->Id));
    // Applied before the event, so subscribers already see the converted account.
    ApplyAccountConversion(result, conversion.Service, body->Id, profile, account);
    conversion.Converted.Raise(result, body->Id);
  } else if (result == OpResult::UserExists && body) {
    log.Warning(fmt::format("User already EXISTS with id: {}", body->Id));
    // Subscribers get the id that is already taken, with `UserExists` as the result, so they can
    // tell this case from a failure.
    conversion.Converted.Raise(result, body->Id);
  } else {
    log.Error(fmt::format("{} FAILED!!!", conversion.HandlerName), conversion.HandlerName);
    // Also reached by `UserExists` without a body, since there is no id to report. The server's
    // own result is not passed on.
    conversion.Converted.Raise(OpResult::Fail, "");
  }
}

bool HasCompletedTutorial(uint8_t tutorialId) {
  return std::ranges::count(Client::AccountInfo.CompletedTutorials, tutorialId) != 0;
}

}  // namespace

// Takes a message whose body is already encoded. With no transport, the message goes to
// `CacheUndeliveredMessage` and is not dropped here.
void GameClient::SendDirectly(const MessageCache& message) {
  if (NetworkClient()) {
    NetworkClient()->Send(message.MessageType, message.MessageBase);
  } else {
    CacheUndeliveredMessage(message);
  }
}

// The cached name stays as it is until the server confirms the new one in `OnUserNameChanged`.
void GameClient::ChangeUserName(const std::string& userName) {
  _log.Debug(fmt::format("Change UserName: {}", userName));
  Send(ClientGameOps::UserNameChange, StringRequest{userName});
}

void GameClient::OnUserNameChanged(NetworkMessage& message) {
  const auto [result, body] = ReadReply<StringResponse>(message);
  // Empty if the reply has no body, so that the event below can be raised in either case.
  const std::string userName = body ? body->Value : "";
  if (result == OpResult::Success) {
    PlayerProfile().UserName = userName;
    _log.Info(fmt::format("Username changed to {}", userName));
  } else {
    _log.Error(fmt::format("OnUserNameChanged: {}", result));
  }
  // Raised after a failure too; the name is then whatever the reply carried, not the cached one.
  UserNameChanged.Raise(result, userName);
}

void GameClient::ClearLobbyId() {
  _log.Debug("Clear Lobby ID");
  // Asks for lobby id 0. The cached id changes only when the answer reaches `OnChangeLobbyId`.
  Send(ClientGameOps::UserChangeLobbyId, IntRequest{0});
}

// Takes over whatever id the server sends, whether or not `ClearLobbyId` asked for it. No event is
// raised.
void GameClient::OnChangeLobbyId(NetworkMessage& message) {
  const auto lobbyId = ReadMessage<LongResponse>(message);
  if (!lobbyId) return;
  _log.Debug(fmt::format("OnChangeLobbyId Set to: {}", lobbyId->Value));
  AccountInfo().LobbyId = lobbyId->Value;
}

void GameClient::ChangeUseProfilePic(bool shouldUseProfilePic) {
  _log.Debug(fmt::format("Should use profile pic: {}", shouldUseProfilePic));
  Send(ClientGameOps::ChangeUseProfilePic, BoolRequest{shouldUseProfilePic});
}

void GameClient::OnChangeUseProfilePic(NetworkMessage& message) {
  const auto isUsed = ReadMessage<BoolResponse>(message);
  // This reply has no result to check. One that cannot be read leaves the cached setting alone and
  // raises nothing, so a subscriber may wait in vain.
  if (!isUsed) return;
  PlayerProfile().UseProfilePic = isUsed->Value;
  UseProfilePicChanged.Raise(isUsed->Value);
}

void GameClient::SetPushInformation(const std::string& pushUserId, const std::string& pushToken) {
  _log.Debug(fmt::format("Setting push information. PushUserId: {}", pushUserId));
  Send(ClientGameOps::SetPushInformation, SetPushInformationRequest{pushUserId, pushToken});
}

void GameClient::OnPushInformationSet(NetworkMessage& message) {
  const auto push = ReadMessage<SetPushInformationResponse>(message);
  if (!push) return;
  // The server's copy is stored, not the values that were sent, so the cache holds what the reply
  // confirms.
  AccountInfo().PushUserId = push->PushUserId;
  AccountInfo().PushToken = push->PushToken;
  _log.Debug(fmt::format("Push information is set. PushUserId: {}", push->PushUserId));
  PushInformationSet.Raise(push->PushUserId, push->PushToken);
}

void GameClient::CompleteTutorial(uint8_t tutorialId) {
  _log.Debug(fmt::format("Complete tutorial with id: {}", tutorialId));
  // Answered from the cached account: for a tutorial already done, nothing is sent and no event
  // follows.
  if (HasCompletedTutorial(tutorialId)) {
    _log.Error("Player already completed tutorial!");
    return;
  }
  Send(ClientGameOps::CompleteTutorial, ByteRequest{tutorialId});
}

void GameClient::OnTutorialCompleted(NetworkMessage& message) {
  const auto reply = ReadReply<ByteResponse>(message);
  const auto tutorialId = IdIn<uint8_t>(reply);
  if (reply.Result != OpResult::Success) {
    _log.Error(fmt::format("Tutorial already completed with id: {}", tutorialId));
    // A failure ends here without an event, unlike a failed name change.
    return;
  }
  // Checked again because two requests may be under way: calling `CompleteTutorial(3)` twice
  // before the first reply passes the earlier check both times. If both replies succeed, the
  // second must not add 3 again, though it does raise the event again.
  if (!HasCompletedTutorial(tutorialId)) AccountInfo().CompletedTutorials.push_back(tutorialId);
  TutorialCompleted.Raise(tutorialId);
}

void GameClient::SetMainHand(bool isLeft) {
  _log.Debug("Setting main hand");
  if (!NetworkClient()) {
    _log.Warning("NetworkClient is NULL", "SetMainHand");
    // Runs the whole method again later, so it keeps trying until there is a transport. `isLeft`
    // is captured by value because the argument is gone by then.
    CoroutineController::DoAfterGivenTime(MainHandRetryDelay, this,
                                          [this, isLeft] { SetMainHand(isLeft); });
    return;
  }
  SendDirectly({ClientGameOps::SetMainHand, Encode(BoolRequest{isLeft})});
}

// The event carries the cached hand, not the requested one. If a left-handed player asks for the
// right hand and the server refuses with true in the body, the cache stays true and subscribers
// get the failure together with true. Without a body, the cached value is reported unchanged.
void GameClient::OnSetMainHand(NetworkMessage& message) {
  const auto [result, isLeft] = ReadReply<BoolResponse>(message);
  if (result != OpResult::Success) _log.Error("ERROR! Could NOT set MainHand");
  // With a failure, this is the hand that the server keeps.
  if (isLeft) AccountInfo().IsLeftHanded = isLeft->Value;
  MainHandSet.Raise(result, AccountInfo().IsLeftHanded);
}

void GameClient::GetDetailedPlayerProfile(int64_t userId) {
  _log.Debug(fmt::format("Requesting user profile. UserId: {}", userId));
  Send(ClientGameOps::GetDetailedPlayerProfile, LongRequest{userId});
}

void GameClient::OnDetailedPlayerProfileReceived(NetworkMessage& message) {
  const auto [result, profile] = ReadReply<DetailedPlayerProfile>(message);
  if (result != OpResult::Success) _log.Error("ERROR! Could NOT get DetailedPlayerProfile");
  // Null if the reply has no profile. Otherwise the pointer leads to a local object, so
  // subscribers must copy the profile if they need it after the call. Nothing is cached here.
  DetailedPlayerProfileReceived.Raise(result, profile ? &*profile : nullptr);
}

AccountType GameClient::GetNewAccountType() const {
  // The qualifier is needed: inside the class, the plain name would find this member, which hides
  // the free function.
  return zubo::GetNewAccountType(PlayerProfile());
}

void GameClient::ConvertAccountWithFacebook(const std::string& platformUserId) {
  _log.Debug(fmt::format("Adding platformUserId to user: {} AccountType: {}", platformUserId,
                         AccountType::Facebook));
  // The request goes out under the general platform type and names the service in its body,
  // whereas the game service has a type of its own.
  Send(ClientGameOps::ConvertAccountWithPlatform,
       ConvertAccountToPlatformRequest{AccountType::Facebook, platformUserId});
}

void GameClient::OnAccountConvertedWithFacebook(NetworkMessage& message) {
  // Both conversion replies share one function; what differs is packed into the `Conversion`,
  // including the event to raise.
  OnAccountConverted(message,
                     {AccountType::Facebook, "facebook", "OnAccountConvertedWithFacebook",
                      AccountConvertedWithFacebook},
                     _log, PlayerProfile(), AccountInfo());
}

void GameClient::ConvertAccountWithGameServiceId(const std::string& gameServiceId) {
  _log.Debug(fmt::format("Adding GameServiceId to User: {} AccountType: {}", gameServiceId,
                         AccountType::GameService));
  Send(ClientGameOps::ConvertAccountWithGameService,
       ConvertAccountToGameServiceRequest(gameServiceId));
}

void GameClient::OnAccountConvertedWithGameService(NetworkMessage& message) {
  OnAccountConverted(message,
                     {AccountType::GameService, "GameService", "OnAccountConvertedWithGameService",
                      AccountConvertedWithGameService},
                     _log, PlayerProfile(), AccountInfo());
}

void GameClient::UseExistingAccount(AccountType accountType, const std::string& platformUserId,
                                    const std::string& gameServiceId) {
  _log.Debug(fmt::format("Use existing account with PlatformId:{} GameServiceId:{} AccountType:{}",
                         platformUserId, gameServiceId, accountType),
             "UseExistingAccount");
  // Sends the device id and token as well, the same pair that the master client sends at login.
  Send(ClientGameOps::UseExistingAccount,
       UseExistingAccountRequest{accountType, platformUserId, gameServiceId,
                                 TollikUtils::DeviceUtility::GetDeviceUniqueId(), Client::Token()});
}

void GameClient::OnExistingAccountUsed(NetworkMessage& message) {
  const auto reply = ReadReply<ByteResponse>(message);
  if (reply.Result != OpResult::Success) {
    _log.Error("OnExistingAccountUsed FAILED!!!");
    // The server's result is replaced by `Fail`, but the account type from the reply is still
    // passed on, so subscribers can tell which service it concerned.
    ExistingAccountUsed.Raise(OpResult::Fail, IdIn<AccountType>(reply));
    return;
  }
  _log.Info("Use existing account SUCCESS");
  // The cached profile and account are not touched here; what follows from the switch is left to
  // the subscribers.
  ExistingAccountUsed.Raise(OpResult::Success, IdIn<AccountType>(reply));
}

void GameClient::UseCurrentAccount(AccountType accountType, const std::string& id) {
  _log.Debug(fmt::format("Use current account with Id:{} AccountType:{}", id, accountType),
             "UseCurrentAccount");
  Send(ClientGameOps::UseCurrentAccount, UseCurrentAccountRequest{accountType, id});
}

void GameClient::OnCurrentAccountUsed(NetworkMessage& message) {
  const auto [result, body] = ReadReply<UseCurrentAccountResponse>(message);
  // With no body, a default response stands in, so the type and id can be used below without a
  // further check.
  const auto [accountType, id] = body.value_or(UseCurrentAccountResponse{});
  // Gets the server's result too, and its return value decides between failure and success, so
  // there is no separate test of `result`.
  if (!ApplyAccountConversion(result, accountType, id, PlayerProfile(), AccountInfo())) {
    _log.Error("OnCurrentAccountUsed failed!!!");
    // Subscribers get an empty id, even if the reply carried one.
    CurrentAccountUsed.Raise(OpResult::Fail, accountType, "");
    return;
  }
  _log.Info(fmt::format("Use current account SUCCESS with Id:{} AccountType:{}", id, accountType));
  CurrentAccountUsed.Raise(OpResult::Success, accountType, id);
}

void GameClient::AddFacebookUserProfile(const FacebookUserProfile& facebookUserProfile) {
  _log.Debug("Adding facebook user profile");
  // Goes through `SendDirectly`, so with no transport the encoded profile is put in the cache of
  // undelivered messages.
  SendDirectly({ClientGameOps::AddFacebookUserProfile,
                Encode(AddFacebookProfileRequest{facebookUserProfile})});
}

// Does not wait for the server: the cached account changes first, then the message is sent.
// Without a connection the logout therefore still takes effect locally, and the message is cached.
void GameClient::LogoutFromPlatform(AccountType accountType) {
  _log.Debug(fmt::format("Logout From Platform: {}", accountType));
  ApplyAccountConversion(OpResult::Success, AccountType::Facebook, "", PlayerProfile(),
                         AccountInfo());
  SendDirectly({ClientGameOps::LogoutFromPlatform, Encode(RequestFor(accountType))});
}

void GameClient::LogoutFromGameService() {
  _log.Debug("Logout From GameService.");
  // Must come before `GetNewAccountType`, which works from the profile: with the old id still in
  // place, the new type would be worked out from a link that is about to go.
  PlayerProfile().GameServiceUserId.clear();
  AccountInfo().AccountType = GetNewAccountType();
  // Sent last and without a reply handler in the game client's table, so the local change is not
  // undone if the server refuses.
  SendDirectly({ClientGameOps::LogoutFromGameService, Encode(BasicRequest{})});
}

}  // namespace zubo
