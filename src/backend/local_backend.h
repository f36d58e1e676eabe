// Stands in for every server that the game talks to, and keeps its data in one folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/folder_lock.h"
#include "backend/settings.h"
#include "backend/web/certificate.h"
#include "backend/web/web_server.h"
#include "engine/net/server_loop.h"
#include "models/messages/connection_info.h"

namespace zubo::backend {

class AdWatches;
class GameManagementService;
class GameServer;
class Leaderboards;
class LobbyService;
class MasterServer;
struct Realm;

// It serves from construction to destruction. All of its services run under `Loop().Lock()`, which
// any other thread takes before it looks into one.
class LocalBackend {
 public:
  struct Options {
    std::filesystem::path DataDir;
    std::string ListenAddress = "127.0.0.1";
    // The HTTPS port; 0 picks a free one.
    uint16_t Port = 0;
    // Without one, the owner drives `Loop()`, as tests do through `Network::Attach`, and the
    // lobbies keep to the physics steps of the thread that made the backend.
    bool HasOwnThread = true;
    // The file "settings.json" in the data folder, if there is one, holds over these.
    backend::Settings Settings = {};
  };

  // Throws, with a message for the user, when the folder, the database or a port cannot be had.
  explicit LocalBackend(Options options);
  ~LocalBackend();

  const Options& GetOptions() const { return _options; }

  // The HTTPS server's base address, ending in "/".
  std::string Url() const;
  // The certificate that a client must trust for `Url()`.
  const std::filesystem::path& CertificateFile() const { return _certificate.PublicFile; }
  // The same from run to run, unless something else has taken the port.
  ConnectionInfo MasterAddress() const;

  backend::Settings& Settings() { return _options.Settings; }
  // The accounts and the sessions; `Turn::Run` changes them.
  backend::Realm& Realm() { return *_realm; }
  engine::ServerLoop& Loop() { return _loop; }
  WebServer& Web() { return _web; }
  GameManagementService& GameManagement() { return *_gameManagement; }

 private:
  void StartGameServers();

  Options _options;
  FolderLock _folderLock;
  std::vector<std::string> _addresses;
  Certificate _certificate;
  engine::ServerLoop _loop;
  WebServer _web;

  // The services. They are made before any thread starts, and destroyed after all have stopped.
  std::unique_ptr<GameManagementService> _gameManagement;
  std::unique_ptr<backend::Realm> _realm;
  std::unique_ptr<MasterServer> _master;
  std::unique_ptr<GameServer> _game;
  std::unique_ptr<AdWatches> _adWatches;
  std::unique_ptr<Leaderboards> _leaderboards;
  std::unique_ptr<LobbyService> _lobbies;
};

}  // namespace zubo::backend
