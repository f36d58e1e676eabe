// One piece of the game server's work, which takes effect whole or not at all.
//
// It works on copies of the accounts and holds its messages back. The copies that changed are then
// committed, and only after that does anybody hear of it.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "backend/servers/realm.h"
#include "models/account/account_ledger.h"
#include "models/wire/codec.h"

namespace zubo::backend {

class Turn {
 public:
  // False when the work threw or could not be committed, which is reported.
  static bool Run(backend::Realm& realm, const std::function<void(Turn&)>& work);

  // In whole seconds, as dates are stored and sent.
  DateTime Now() const { return _now; }
  backend::Realm& Realm() const { return _realm; }
  const GameConfig& Config() const { return _realm.Config.Game; }
  engine::Random& Random() const { return _realm.Random; }
  backend::Database& Database() const { return _realm.Database; }

  // The copy lasts for the turn. `Find` gives null, and `Get` throws, when there is no such player.
  Account* Find(UserId id);
  Account& Get(UserId id);
  void Delete(UserId id);
  AccountLedger LedgerOf(Account& account) const;
  // Lets queries of the database see the changes so far. It commits nothing.
  void SaveChanges();

  bool IsOnline(UserId id) const { return _realm.Sessions.contains(id); }
  // The profile as others see it now.
  PlayerProfile Presented(PlayerProfile profile) const;
  // Of players and bots alike.
  std::optional<UserId> FindByName(const std::string& userName) const;
  std::optional<PlayerProfile> ProfileOf(UserId id);
  std::vector<PlayerProfile> ProfilesOf(const std::vector<UserId>& ids);

  // Does nothing for a player who is offline.
  template <WireRecord T>
  void Send(UserId player, std::uint16_t type, const T& record,
            engine::Channel channel = engine::Channel::ReliableSequenced) {
    if (!IsOnline(player)) return;
    _outbox.push_back({_realm.Sessions.at(player).Connection, type, Encode(record), channel});
  }

  // Goes out before everything else of this turn.
  template <WireRecord T>
  void Reply(engine::ConnectionId client, std::uint16_t type, const T& record) {
    _outbox.insert(_outbox.begin(), {client, type, Encode(record)});
  }

 private:
  struct Copy {
    backend::Account Account;
    std::vector<std::uint8_t> AsSaved;
    std::vector<std::uint8_t> ProfileAsSaved;
  };

  struct Letter {
    engine::ConnectionId Client = 0;
    std::uint16_t Type = 0;
    std::vector<std::uint8_t> Body;
    engine::Channel Channel = engine::Channel::ReliableSequenced;
  };

  explicit Turn(backend::Realm& realm);

  void Deliver() const;

  backend::Realm& _realm;
  DateTime _now;
  std::map<UserId, Copy> _copies;
  std::vector<Letter> _outbox;
};

}  // namespace zubo::backend
