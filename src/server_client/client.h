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

  // The cached account, to read. Each authentication replaces it whole through `SetAccount`, and
  // all else changes it through `Ledger`, so keep no pointer into it. Subscriptions to the events
  // of `AccountInfo.Resource` last. Each login or push replaces the configuration.
  static const zubo::PlayerProfile& PlayerProfile;
  static const zubo::SocialInfo& SocialInfo;
  static const zubo::AccountInfo& AccountInfo;
  static zubo::GameConfig GameConfig;

  static ConnectionInfo GameServerInfo;
  // Null outside a party.
  static std::shared_ptr<PartyLobbyClient> PartyLobby;

 private:
  // The game client's reply handlers mirror what the server did; tests arrange a scenario.
  friend class GameClient;
  friend struct CachedAccountAccess;

  static zubo::PlayerProfile& CachedProfile();
  static zubo::SocialInfo& CachedSocial();
  static zubo::AccountInfo& CachedAccount();

  void OnCreate() override;
};

}  // namespace zubo
