/*
 * Builds the services around one loop and one web server, and takes them down again. The realm
 * comes before the game servers and the routes, which all refer to it. The web server starts last,
 * when everything that its routes reach exists. After that the loop either gets a thread of its
 * own or waits for the owner to drive it.
 */
#include "backend/local_backend.h"

#include <fmt/format.h>

#include <utility>

#include "backend/game_management/game_management_service.h"
#include "backend/leagues/leaderboards.h"
#include "backend/lobbies/lobby_service.h"
#include "backend/operations/ad_watches.h"
#include "backend/operations/operations.h"
#include "backend/servers/game_server.h"
#include "backend/servers/master_server.h"
#include "backend/servers/server_clock.h"
#include "backend/web/addresses.h"
#include "backend/web/content_routes.h"
#include "backend/web/helper_routes.h"
#include "backend/web/page_routes.h"
#include "backend/web/sign_in_routes.h"

namespace zubo::backend {

// Members are initialised in the order of their declaration: `_options` comes first because the
// others read from it, and the folder is locked before a certificate is loaded from it or made in
// it.
LocalBackend::LocalBackend(Options options)
    : _options(std::move(options)),
      _folderLock(_options.DataDir),
      _addresses(AddressesServedBy(_options.ListenAddress)),
      _certificate(Certificate::LoadOrMake(_options.DataDir, _addresses)),
      _web(_loop, _certificate, _options.ListenAddress, _options.Port) {
  _gameManagement = std::make_unique<GameManagementService>(_web, _options.DataDir);
  StartGameServers();
  AddHelperRoutes(_web, *_realm);
  AddSignInRoutes(_web, *_realm);
  AddContentRoutes(_web);
  AddPageRoutes(_web);

  _web.Start();
  if (_options.HasOwnThread) {
    _loop.Start();
  } else {
    ServerClock::KeepToSteps(true);
  }
}

LocalBackend::~LocalBackend() {
  // Both stop before the members are destroyed; otherwise a handler could still run in a service
  // that is already gone.
  _web.Stop();
  _loop.Stop();
  if (!_options.HasOwnThread) ServerClock::KeepToSteps(false);
}

void LocalBackend::StartGameServers() {
  // Must come before the realm is made, which is handed these settings.
  _options.Settings.ApplyFile(_options.DataDir / "settings.json");
  _realm = std::make_unique<backend::Realm>(_loop, _options.DataDir, _options.ListenAddress,
                                            _addresses.front(), _options.Settings);
  _realm->MinPvPLevel = [this] {
    return _gameManagement->RemoteSetting(GameConfig::MinPvPLevelGMKey,
                                          GameConfig::MinPvPLevelGMDefault);
  };
  _master = std::make_unique<MasterServer>(_loop, *_realm);
  _game = std::make_unique<GameServer>(_loop, *_realm);
  ServeAllOperations(*_game);
  _adWatches = std::make_unique<AdWatches>(_loop, *_realm, *_game);
  _leaderboards = std::make_unique<Leaderboards>(_loop, *_realm, *_game);
  _lobbies = std::make_unique<LobbyService>(_loop, *_realm, *_game);
}

ConnectionInfo LocalBackend::MasterAddress() const { return _realm->MasterAddress(); }

std::string LocalBackend::Url() const {
  // The port is asked of the web server, as the one in the options may be 0.
  return fmt::format("https://{}:{}/", _addresses.front(), _web.Port());
}

}  // namespace zubo::backend
