/*
 * Carries out one piece of work on accounts as a whole: it is saved and its messages go out, or
 * neither happens. Run loads accounts on demand through Find, lets the work change the turn's
 * copies, saves those that differ from what was loaded, and delivers the outbox after the
 * transaction. Within a turn, every look at an account gives the same copy, and the time stands
 * still.
 */
#include "backend/servers/turn.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "models/common/date_time_extensions.h"
#include "models/messages/friend_messages.h"
#include "models/messages/message_types.h"

namespace zubo::backend {
namespace {

using DateTimeExtensions::FromUnixTimestamp;
using DateTimeExtensions::ToUnixTimestamp;

// False when there is nothing new.
bool Renew(std::vector<std::uint8_t>& known, const std::vector<std::uint8_t>& current) {
  // The exchange stores the current bytes and hands back the old ones for the comparison, so a
  // second call with the same bytes gives false.
  return std::exchange(known, current) != current;
}

}  // namespace

bool Turn::Run(backend::Realm& realm, const std::function<void(Turn&)>& work) {
  return engine::Guarded([&] {
    Turn turn(realm);
    realm.Database.InTransaction([&] {
      work(turn);
      turn.SaveChanges();
    });
    // Outside the transaction, so that no client hears of a change that was rolled back. If the
    // work or the saving throws, this is not reached.
    turn.Deliver();
  });
}

// The trip through a Unix timestamp trims the time to what that format can hold.
Turn::Turn(backend::Realm& realm)
    : _realm(realm), _now(FromUnixTimestamp(ToUnixTimestamp(engine::Clock::UtcNow()))) {}

Account* Turn::Find(UserId id) {
  if (const auto known = _copies.find(id); known != _copies.end()) return &known->second.Account;
  std::optional<Account> account = Database().Load(id);
  if (!account) return nullptr;
  account->Info.BindAchievements(Config().Achievements);
  // The encodings are taken after the achievements are bound, so that the binding alone does not
  // count as a change to save.
  Copy& copy = _copies[id] = {*account, Encode(*account), Encode(account->Profile)};
  return &copy.Account;
}

Account& Turn::Get(UserId id) {
  if (Account* account = Find(id)) return *account;
  // Unless the work catches it, this ends the turn without saving, and Run returns false.
  throw std::out_of_range(fmt::format("There is no player {}", id));
}

void Turn::Delete(UserId id) {
  // Without this, SaveChanges could write the deleted account back from its copy.
  _copies.erase(id);
  Database().Delete(id);
}

AccountLedger Turn::LedgerOf(Account& account) const {
  return {account.Info, account.Profile, Config(), _now};
}

PlayerProfile Turn::Presented(PlayerProfile profile) const {
  // The stored flag gives way to a fresh answer for players; profiles with ids below FirstPlayerId
  // keep theirs.
  if (profile.UserId >= FirstPlayerId) profile.IsOnline = IsOnline(profile.UserId);
  return profile;
}

std::optional<UserId> Turn::FindByName(const std::string& userName) const {
  // Bots come first, here and in ProfileOf, and are not looked for in the database.
  if (const Bot* bot = _realm.Bots.FindByName(userName)) return bot->Id();
  return Database().FindByName(userName);
}

std::optional<PlayerProfile> Turn::ProfileOf(UserId id) {
  if (const Bot* bot = _realm.Bots.Find(id)) return bot->ProfileAt(_now);
  const Account* account = Find(id);
  return account ? std::optional(Presented(account->Profile)) : std::nullopt;
}

std::vector<PlayerProfile> Turn::ProfilesOf(const std::vector<UserId>& ids) {
  std::vector<PlayerProfile> profiles;
  for (const UserId id : ids) {
    if (auto profile = ProfileOf(id)) profiles.push_back(std::move(*profile));
  }
  return profiles;
}

void Turn::SaveChanges() {
  for (auto& [id, copy] : _copies) {
    const Account& account = copy.Account;
    if (!Renew(copy.AsSaved, Encode(account))) continue;
    Database().Save(account);
    // Friends are told just when the profile itself has changed: spending money alters the
    // account's Info, so the account is saved but no update is sent.
    if (!Renew(copy.ProfileAsSaved, Encode(account.Profile))) continue;
    const FriendProfileUpdatedEvent update{Presented(account.Profile)};
    for (const UserId other : account.Friends) {
      Send(other, ClientGameOps::FriendProfileUpdate, update);
    }
  }
}

void Turn::Deliver() const {
  for (const Letter& letter : _outbox) {
    _realm.Game->Send(letter.Client, static_cast<std::int16_t>(letter.Type), letter.Body,
                      letter.Channel);
  }
}

}  // namespace zubo::backend
