/*
 * Ties connections to players and runs what they ask for as turns. A connection starts with
 * OnAuthentication, which leads through Authenticate to LogIn and leaves a session in the realm;
 * from then on Handle finds the player by that session and passes their messages on. A session
 * ends through Release, either in a turn of its own by way of LogOut or within the turn of an
 * operation. The sessions live in memory, outside the database transaction, so a failed turn does
 * not restore them.
 */
#include "backend/servers/game_server.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/server_loop.h"
#include "models/messages/basic_messages.h"
#include "models/messages/message_types.h"

namespace zubo::backend {
namespace {

using engine::ConnectionId;
using engine::NetworkMessage;

SocialInfo::Profiles ById(const std::vector<PlayerProfile>& profiles) {
  SocialInfo::Profiles map;
  for (const PlayerProfile& profile : profiles) map.Add(profile.UserId, profile);
  return map;
}

// Ids for which the turn finds no profile are left out of the maps.
SocialInfo SocialInfoOf(Turn& turn, const Account& account) {
  return {.Friends = ById(turn.ProfilesOf(account.Friends)),
          .ReceivedInvitations = ById(turn.ProfilesOf(account.ReceivedInvitations)),
          .SentInvitations = ById(turn.ProfilesOf(account.SentInvitations))};
}

// Must run before LogIn stores the new version and login time, since it judges by the old ones.
// With a least version of 1.5, an account last seen with 1.4 that returns with 1.5 gets the
// reward; at its next login with 1.5 the stored version is no longer below the least, so it gets
// none. An account that has not logged in before gets none either.
void GivePrizeForUpdating(Turn& turn, Account& account, double newVersion) {
  const double least = turn.Realm().Settings.LeastClientVersion;
  const bool hasPlayed = account.Info.LastLoggedOn != DateTime::MinValue();
  if (hasPlayed && account.ClientVersion < least && newVersion >= least) {
    turn.LedgerOf(account).AddUnclaimedReward({RewardSource::ForcedUpdate},
                                              turn.Config().ForcedUpdateReward);
  }
}

}  // namespace

GameServer::GameServer(engine::ServerLoop& loop, Realm& realm) : _realm(realm) {
  // Registered directly and not through Handle, which drops messages from connections without a
  // session.
  realm.Game->RegisterHandler(ClientGameOps::Authentication,
                              [this](NetworkMessage& message) { OnAuthentication(message); });
  Handle(engine::TransportMessage::Disconnect, [this](UserId player, auto&) { LogOut(player); });
  loop.OnTick([this] { EnforceMaintenance(); });
}

void GameServer::ServeRaw(std::uint16_t type,
                          std::function<void(Call, engine::MessageReader&)> operation) {
  Handle(type, [this, operation = std::move(operation)](UserId sender, NetworkMessage& message) {
    Turn::Run(_realm, [&](Turn& turn) { operation({turn, sender}, message.Reader); });
  });
}

void GameServer::Handle(std::uint16_t type, Handler handler) {
  _realm.Game->RegisterHandler(static_cast<std::int16_t>(type),
                               [this, handler = std::move(handler)](auto& message) {
                                 if (const auto player = PlayerOn(message.Sender))
                                   handler(*player, message);
                               });
}

std::optional<UserId> GameServer::PlayerOn(ConnectionId client) const {
  for (const auto& [player, session] : _realm.Sessions) {
    if (session.Connection == client) return player;
  }
  return std::nullopt;
}

void GameServer::OnAuthentication(NetworkMessage& message) {
  // A connection that has a session already gets no reply to a further request.
  if (PlayerOn(message.Sender)) return;
  if (_realm.Settings.IsUnderMaintenance) {
    SendToMaster(message.Sender);
    return;
  }
  OpResult result = OpResult::Fail;
  if (const auto request = Decode<AuthenticationRequest>(message.Reader)) {
    // Set beforehand, so that it is what remains if Authenticate throws.
    result = OpResult::DatabaseError;
    engine::Guarded([&] { result = Authenticate(message.Sender, *request); });
  }
  // A success has been answered by the turn, with the whole body.
  if (result != OpResult::Success) ReplyBare(message.Sender, ClientGameOps::Authentication, result);
}

OpResult GameServer::Authenticate(ConnectionId client, const AuthenticationRequest& request) {
  const auto device = _realm.Database.DeviceWithToken(request.Token);
  if (!device) return OpResult::NoUserFound;
  const UserId player = device->Owner;

  // A device that comes back has given its old connection up, whether or not that was noticed here.
  if (const auto old = _realm.Sessions.find(player); old != _realm.Sessions.end()) {
    // A session held by another device is not taken over; the newcomer is refused and the session
    // goes on.
    if (old->second.DeviceIdHash != device->IdHash) return OpResult::AccountAlreadyInMemory;
    _realm.Game->Disconnect(old->second.Connection);
    // Logging out is a turn of its own, finished before the login begins. It has to come first,
    // because it adds the hours played since LastLoggedOn, which LogIn overwrites.
    LogOut(player);
  }

  const bool isDone = Turn::Run(_realm, [&](Turn& turn) {
    const Outcome<AuthenticationResponse> reply{OpResult::Success, LogIn(turn, player, request)};
    turn.Reply(client, ClientGameOps::Authentication, reply);
    // Stored after LogIn, whose hooks expect a player who is not online yet, but before the turn
    // saves its changes and presents the profile to friends.
    _realm.Sessions[player] = {client, device->IdHash};
  });
  // The transaction does not cover the sessions, so a failed login has to take its own back.
  if (!isDone) _realm.Sessions.erase(player);
  return isDone ? OpResult::Success : OpResult::DatabaseError;
}

AuthenticationResponse GameServer::LogIn(Turn& turn, UserId player,
                                         const AuthenticationRequest& request) {
  Account& account = turn.Get(player);
  GivePrizeForUpdating(turn, account, request.ClientVersion);
  account.ClientVersion = request.ClientVersion;
  account.Info.PlatformType = request.PlatformType;
  account.Info.LastLoggedOn = turn.Now();
  account.Profile.LastSeenAt = turn.Now();
  account.Profile.IsOnline = true;
  for (const PlayerHook& hook : _loginHooks) hook(turn, player);
  return {account.Profile, SocialInfoOf(turn, account), account.Info, engine::Clock::UtcNow()};
}

void GameServer::LogOut(UserId player) {
  Turn::Run(_realm, [&](Turn& turn) { Release(turn, player); });
  // Repeated outside the turn, which may fail before it gets to Release. EnforceMaintenance loops
  // until no session is left, and would not end if one stayed behind.
  _realm.Sessions.erase(player);
}

void GameServer::Release(Turn& turn, UserId player) {
  // Comes before the hooks, so that they find the player offline.
  _realm.Sessions.erase(player);
  for (const PlayerHook& hook : _logoutHooks) hook(turn, player);
  Account& account = turn.Get(player);
  const TimeSpan played = turn.Now() - account.Info.LastLoggedOn;
  // Adds the session's length: from 10:00 to 11:30 makes 1.5 hours. If the clock was set back
  // meanwhile, nothing is added, and the total does not shrink.
  account.Info.HoursPlayed += std::max(0.0, played.TotalHours());
  account.Profile.LastSeenAt = turn.Now();
  account.Profile.IsOnline = false;
}

// The master server tells of the maintenance. A refused authentication would lead there too, but
// it makes the client clear its settings.
void GameServer::SendToMaster(ConnectionId client) {
  _realm.Game->Send(client, ClientGameOps::ForceToReLoginEvent, Encode(BoolEvent{false}));
  _realm.Game->Disconnect(client);
}

void GameServer::EnforceMaintenance() {
  while (_realm.Settings.IsUnderMaintenance && !_realm.Sessions.empty()) {
    // Copies the entry, since LogOut erases it from the map while its player is still in use.
    const auto [player, session] = *_realm.Sessions.begin();
    SendToMaster(session.Connection);
    LogOut(player);
  }
}

void GameServer::ReplyBare(ConnectionId client, std::uint16_t type, OpResult result) {
  _realm.Game->Send(client, static_cast<std::int16_t>(type), Encode(Outcome<BasicEvent>{result}));
}

}  // namespace zubo::backend
