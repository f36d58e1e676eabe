// The session: the two server clients, the token, the server's clock and the cached account.
#pragma once

#include <memory>
#include <string>

#include "foundation/prelude.h"
#include "models/account/account_helper.h"
#include "models/account/account_info.h"
#include "models/account/social_info.h"
#include "models/config/game_config.h"
#include "models/messages/connection_info.h"

namespace zubo {

class AccountLedger;
class GameClient;
class MasterClient;
class PartyLobbyClient;

class Client : public Component {
 public:
  // Makes the object that carries the session, both clients and the `DisconnectHandler`. It
  // outlives every scene, and connects to nothing yet.
  static Client& Create();

  // Unset until the session's object exists.
  static Handle<MasterClient> Master();
  static Handle<GameClient> Game();

  // The server's time at the last authentication.
  static DateTime ServerTime();
  static void SetServerTime(DateTime serverTime);
  // The device's clock moved onto the server's: what every countdown and expiry goes by.
  static DateTime ServerTimeNow();
  // Milliseconds, on the scale that racers stamp their snapshots with.
  static int64_t GetSyncedTimestamp();

  // Never log it.
  static const std::string& Token();
  static void SetToken(std::string token);

  // The player level that opens online play, a remote setting.
  static int MinPvPLevelGM();

  // Whether a login, and an authentication, have filled the records below.
  static bool HasGameConfig();
  static bool HasAccount();
  static void SetGameConfig(zubo::GameConfig config);
  static void SetAccount(zubo::PlayerProfile profile, zubo::AccountInfo account,
                         zubo::SocialInfo social);
  // The rules of the account, applied to the cached one at this moment. They raise no event of the
  // game client.
  static AccountLedger Ledger();

  // Each authentication overwrites these three, and each login or push the configuration, so keep
  // no pointer into them. Subscriptions to the events of `AccountInfo.Resource` last.
  static zubo::PlayerProfile PlayerProfile;
  static zubo::SocialInfo SocialInfo;
  static zubo::AccountInfo AccountInfo;
  static zubo::GameConfig GameConfig;

  static ConnectionInfo GameServerInfo;
  // Null outside a party.
  static std::shared_ptr<PartyLobbyClient> PartyLobby;

 private:
  void OnCreate() override;
};

}  // namespace zubo
