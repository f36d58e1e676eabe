// What the master server and the game server share.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "backend/accounts/database.h"
#include "backend/accounts/social_sign_ins.h"
#include "backend/leagues/bot_roster.h"
#include "backend/settings.h"
#include "engine/core/random.h"
#include "engine/net/transport_server.h"
#include "models/catalogue/spell_drops.h"
#include "models/config/server_config.h"
#include "models/messages/connection_info.h"

namespace zubo::backend {

// An authenticated connection to the game server.
struct Session {
  engine::ConnectionId Connection = 0;
  std::string DeviceIdHash;
};

struct Realm {
  // Listens on `listenAddress`, and tells clients to come to `publicAddress`.
  Realm(engine::ServerLoop& loop, const std::filesystem::path& folder,
        const std::string& listenAddress, std::string publicAddress,
        const backend::Settings& settings);

  ConnectionInfo MasterAddress() const { return AddressOf(*Master); }
  ConnectionInfo GameAddress() const { return AddressOf(*Game); }

  const backend::Settings& Settings;
  const ServerConfig Config;
  const SpellDropTable SpellDrops{Config.Game.Spells};
  const BotRoster Bots{Config.Game};
  // The level that opens online play: a remote setting, which testers may change at any time.
  std::function<int()> MinPvPLevel;
  backend::Database Database;
  engine::Random Random;
  std::unique_ptr<engine::TransportServer> Master;
  std::unique_ptr<engine::TransportServer> Game;
  // The players who are online.
  std::map<UserId, Session> Sessions;
  // The energy payments that no finished stage has used yet, for each player: a stage is paid
  // for before it is played, so a finish without one was never played. Kept across sessions,
  // since a stage played while the link is cut is reported after the next login.
  std::map<UserId, int> PaidAttempts;
  backend::SocialSignIns SocialSignIns;

 private:
  ConnectionInfo AddressOf(const engine::TransportServer& server) const;

  std::string _publicAddress;
};

}  // namespace zubo::backend
