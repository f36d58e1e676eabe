/*
 * Ties accounts to the ids of outside services. The requests that use such an id first check the
 * service and that the sender's device has signed in as that user. They differ in what happens
 * when another account holds the id: a conversion is refused, `UseCurrentAccount` takes the link
 * away from the other account, and `UseExistingAccount` leaves the link alone and binds the device
 * to its holder. Logging out clears the link of the sender.
 */
#include "backend/operations/grants.h"
#include "backend/operations/operations.h"
#include "engine/storage/crypto.h"
#include "models/account/account_conversion.h"
#include "models/messages/account_messages.h"

namespace zubo::backend {
namespace {

// The ids travel in every profile, and so to other players.
constexpr std::size_t LongestId = 128;

bool IsService(AccountType type) {
  return type == AccountType::Facebook || type == AccountType::GameService;
}

// An empty id has to be refused here, because `SetLink` would take it as an order to remove the
// link. An id of 128 bytes still passes, one of 129 does not.
bool IsValid(const BaseConvertAccountRequest& link) {
  return IsService(link.AccountType) && !link.Id.empty() && link.Id.size() <= LongestId;
}

// An empty id removes the link.
void SetLink(Account& account, AccountType service, const std::string& id) {
  ApplyAccountConversion(OpResult::Success, service, id, account.Profile, account.Info);
}

// The sender's device has signed in as the user, through the web server.
bool HasSignedIn(Call call, AccountType service, const std::string& userId) {
  const std::string& device = call.Turn.Realm().Sessions.at(call.Sender).DeviceIdHash;
  return call.Turn.Realm().SocialSignIns.Holds(service, device, userId);
}

// Null both when nobody holds the id and when the sender does, so linking the same id again is no
// conflict.
Account* OtherHolderOf(Call call, const BaseConvertAccountRequest& link) {
  const auto holder = call.Turn.Database().FindByLink(link.AccountType, link.Id);
  return holder && *holder != call.Sender ? &call.Turn.Get(*holder) : nullptr;
}

// Checks nothing itself: callers have made sure of the id, the sign-in and the other holder
// before.
Outcome<BaseConvertAccountResponse> Link(Call call, const BaseConvertAccountRequest& link) {
  Account& account = call.Player();
  SetLink(account, link.AccountType, link.Id);
  // The service is tested first, so that a link to the game service does not use up the reward.
  // `exchange` reads the flag and sets it at once: the first Facebook link finds false and pays, a
  // later one finds true and does not.
  if (link.AccountType == AccountType::Facebook &&
      !std::exchange(account.Info.ClaimedFacebookReward, true)) {
    GrantReward(call.Turn, account, Reward(call.Config().FacebookLoginReward));
  }
  return {OpResult::Success, link};
}

// The template argument binds each operation to one service: a request for `GameService` that
// arrives as `ConvertAccountWithPlatform` fails. `UserExists` is given only to a sender whose
// sign-in has been confirmed.
template <AccountType Service>
Outcome<BaseConvertAccountResponse> Convert(Call call, const BaseConvertAccountRequest& link) {
  if (link.AccountType != Service || !IsValid(link)) return {OpResult::Fail, link};
  if (!HasSignedIn(call, link.AccountType, link.Id)) return {OpResult::Fail, link};
  if (OtherHolderOf(call, link)) return {OpResult::UserExists, link};
  return Link(call, link);
}

Outcome<UseCurrentAccountResponse> UseCurrentAccount(Call call,
                                                     const UseCurrentAccountRequest& link) {
  if (!IsValid(link) || !HasSignedIn(call, link.AccountType, link.Id)) {
    return {OpResult::Fail, link};
  }
  if (Account* other = OtherHolderOf(call, link)) {
    // The other account loses the link before the sender gets it, so that the two never hold the
    // same id together. Its player is then told to log in again.
    SetLink(*other, link.AccountType, "");
    call.Turn.Send(other->Id(), ClientGameOps::ForceToReLoginEvent, BoolEvent{true});
  }
  return Link(call, link);
}

// From its next login on, the device plays the account that holds the link.
Outcome<ByteResponse> UseExistingAccount(Call call, const UseExistingAccountRequest& request) {
  Database& database = call.Turn.Database();
  const ByteResponse type{static_cast<std::uint8_t>(request.AccountType)};
  const std::string& ownDevice = call.Turn.Realm().Sessions.at(call.Sender).DeviceIdHash;
  const auto device = database.DeviceWithToken(request.Token);
  // The device of the session, the device of the token and the device id in the request must be
  // one and the same. The id is compared by its hash, as the session keeps no more than that here,
  // while `BindDevice` below takes the id itself.
  const bool isOwnDevice =
      device && device->IdHash == ownDevice && engine::HashOf(request.DeviceId) == ownDevice;
  if (!isOwnDevice || !IsService(request.AccountType)) return {OpResult::Fail, type};

  const bool isFacebook = request.AccountType == AccountType::Facebook;
  const std::string& userId = isFacebook ? request.PlatformUserId : request.GameServiceId;
  if (!HasSignedIn(call, request.AccountType, userId)) return {OpResult::Fail, type};
  const auto holder = database.FindByLink(request.AccountType, userId);
  // With no holder there is no account to move to, and the device stays bound as it was.
  if (!holder) return {OpResult::Fail, type};
  database.BindDevice(request.DeviceId, *holder, request.Token);
  return {OpResult::Success, type};
}

void LogOutFromPlatform(Call call, const ByteRequest&) {
  SetLink(call.Player(), AccountType::Facebook, "");
}

void LogOutFromGameService(Call call, const BasicRequest&) {
  SetLink(call.Player(), AccountType::GameService, "");
}

}  // namespace

// `AddFacebookUserProfile` needs no operation: it has no reply, and only repeats the linked id.
void ServeAccountLinks(GameServer& server) {
  server.Serve(ClientGameOps::ConvertAccountWithPlatform, &Convert<AccountType::Facebook>);
  server.Serve(ClientGameOps::ConvertAccountWithGameService, &Convert<AccountType::GameService>);
  server.Serve(ClientGameOps::UseCurrentAccount, UseCurrentAccount);
  server.Serve(ClientGameOps::UseExistingAccount, UseExistingAccount);
  server.Serve(ClientGameOps::LogoutFromPlatform, LogOutFromPlatform);
  server.Serve(ClientGameOps::LogoutFromGameService, LogOutFromGameService);
}

}  // namespace zubo::backend
