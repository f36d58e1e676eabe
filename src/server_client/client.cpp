/*
 * Holds one session's state in file-local statics, which other code reaches through static
 * functions and read-only references. A login fills the configuration, then an authentication
 * fills the account and the clock difference. That order matters, because `SetAccount` binds the
 * account to the achievements of the configuration already held. `Ledger` and the private
 * accessors work on the same cached objects that the public references show.
 */
#include "server_client/client.h"

#include "engine/storage/preferences.h"
#include "engine/storage/protected_storage.h"
#include "game_management/remote_settings/remote_variable.h"
#include "models/account/account_ledger.h"
#include "server_client/disconnect_handler.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "server_client/master_client.h"
#include "server_client/race_session_link.h"

namespace zubo {

namespace {

PlayerProfile cachedProfile;
SocialInfo cachedSocial;
AccountInfo cachedAccount;

}  // namespace

const PlayerProfile& Client::PlayerProfile = cachedProfile;
const SocialInfo& Client::SocialInfo = cachedSocial;
const AccountInfo& Client::AccountInfo = cachedAccount;
GameConfig Client::GameConfig;
ConnectionInfo Client::GameServerInfo;
std::shared_ptr<PartyLobbyClient> Client::PartyLobby;

namespace {

// The name in protected storage, and the key under which older versions kept it in the clear.
constexpr std::string_view TokenKey = "token";

struct Session {
  Handle<MasterClient> Master;
  Handle<GameClient> Game;
  std::string Token;
  DateTime ServerTime;
  // The device's clock minus the server's.
  TimeSpan ServerClientTimeDifference;
  // Neither flag goes back to false when the connection drops, so they tell whether data was ever
  // received, not whether it is current.
  bool HasGameConfig = false;
  bool HasAccount = false;
};

Session session;
// Whenever the session is part of the program, the race reads it.
const bool raceSessionInstalled = (InstallRaceSession(), true);
const StaticReset reset(Client::PartyLobby, cachedProfile, cachedSocial, cachedAccount,
                        Client::GameConfig, Client::GameServerInfo, session);

}  // namespace

Client& Client::Create() {
  return Object::Instantiate("Client", nullptr, [](Object& host) -> Client& {
    host.KeepAcrossScenes();
    // `OnCreate` looks up the two clients added below, so it has to run after this callback has
    // added them.
    Client& client = host.Add<Client>();
    // Every second reconnect goes through the master client, so it must not give up either.
    host.Add<GameClient>().AutoConnectOnTrouble = true;
    host.Add<MasterClient>().AutoConnectOnTrouble = true;
    host.Add<DisconnectHandler>();
    return client;
  });
}

void Client::OnCreate() {
  session.Master = Host().Find<MasterClient>();
  session.Game = Host().Find<GameClient>();
}

Handle<MasterClient> Client::Master() { return session.Master; }

Handle<GameClient> Client::Game() { return session.Game; }

DateTime Client::ServerTime() { return session.ServerTime; }

// If the device shows 12:00:05 when the server says 12:00:00, the difference is +5 s. A minute
// later `ServerTimeNow` takes 5 s from 12:01:05 and gives 12:01:00.
void Client::SetServerTime(DateTime serverTime) {
  session.ServerTime = serverTime;
  session.ServerClientTimeDifference = Clock::UtcNow() - serverTime;
}

DateTime Client::ServerTimeNow() { return Clock::UtcNow() - session.ServerClientTimeDifference; }

// A device that is 5 s ahead gets its own clock plus 5000 ms here, so do not compare this value
// with `ServerTimeNow`.
int64_t Client::GetSyncedTimestamp() {
  // Added, not subtracted: the other clients of a race count this way.
  return Clock::UtcNow().Ticks() / TimeSpan::TicksPerMillisecond +
         session.ServerClientTimeDifference.Ticks() / TimeSpan::TicksPerMillisecond;
}

// Stops at the first non-empty value: memory, protected storage, then the old preference. An empty
// result is not remembered, so without a token each call searches again.
const std::string& Client::Token() {
  if (session.Token.empty()) session.Token = ProtectedStorage::Get(TokenKey).value_or("");
  if (session.Token.empty()) session.Token = Preferences::GetString(TokenKey);
  return session.Token;
}

void Client::SetToken(std::string token) {
  session.Token = std::move(token);
  ProtectedStorage::Set(TokenKey, session.Token);
  Preferences::DeleteKey(TokenKey);
}

int Client::MinPvPLevelGM() {
  static TollikGM::RemoteInt level(zubo::GameConfig::MinPvPLevelGMKey,
                                   zubo::GameConfig::MinPvPLevelGMDefault);
  return level.Value();
}

bool Client::HasGameConfig() { return session.HasGameConfig; }

bool Client::HasAccount() { return session.HasAccount; }

void Client::SetGameConfig(zubo::GameConfig config) {
  GameConfig = std::move(config);
  session.HasGameConfig = true;
}

void Client::SetAccount(zubo::PlayerProfile profile, zubo::AccountInfo account,
                        zubo::SocialInfo social) {
  cachedProfile = std::move(profile);
  cachedAccount = std::move(account);
  cachedSocial = std::move(social);
  // Binding follows the assignments because it must act on the new account, not on the one being
  // replaced.
  cachedAccount.BindAchievements(GameConfig.Achievements);
  session.HasAccount = true;
}

AccountLedger Client::Ledger() {
  // The time is taken once, here, so make a new ledger for each use instead of keeping one.
  return {cachedAccount, cachedProfile, GameConfig, ServerTimeNow(), &cachedSocial};
}

PlayerProfile& Client::CachedProfile() { return cachedProfile; }

SocialInfo& Client::CachedSocial() { return cachedSocial; }

AccountInfo& Client::CachedAccount() { return cachedAccount; }

}  // namespace zubo
