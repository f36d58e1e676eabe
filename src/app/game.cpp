/*
 * Runs the client and, when no server address is given, a local backend beside it. Creating the
 * backend writes its address and certificate into the options, which the launch of the client then
 * reads, so the backend comes first. In lockstep the backend's loop is also attached to the
 * network.
 */
#include "app/game.h"

#include "app/entrance_scene.h"
#include "backend/local_backend.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/scene/frame_loop.h"
#include "engine/storage/data_folder.h"
#include "foundation/prelude.h"

namespace zubo {

Game::Game(Options options) : _options(std::move(options)) {
  if (!_options.DataDir.empty()) DataFolder::SetPath(_options.DataDir);
  if (_options.ServerUrl.empty()) CreateBackend();
  LaunchClient();
}

// The body runs before the members are destroyed, so the client quits while the backend still
// exists.
Game::~Game() { QuitClient(); }

void Game::QuitClient() {
  FrameLoop::NotifyQuit();
  ResetEngine();
}

void Game::LaunchClient() {
  if (!_options.CertificateFile.empty()) {
    Http::TrustCertificate(_options.ServerUrl, _options.CertificateFile);
  }
  AttachBackend();
  LoadEntranceScene(_options.ServerUrl, _options.IsDeveloper);
}

void Game::StopBackend() {
  if (_backend && _options.IsLockstep) Network::Detach(_backend->Loop());
  _backend.reset();
}

void Game::StartBackend() {
  if (_backend) return;
  CreateBackend();
  AttachBackend();
}

void Game::CreateBackend() {
  // The port is 0 at the first start and afterwards the one obtained, so a restart asks for the
  // same port.
  _backend = std::make_unique<backend::LocalBackend>(backend::LocalBackend::Options{
      .DataDir = DataFolder::Path() / "backend",
      .Port = _backendPort,
      .HasOwnThread = !_options.IsLockstep,
      .Settings = {.AllowsTesterOperations = _options.IsLockstep},
  });
  _backendPort = _backend->Web().Port();
  _options.ServerUrl = _backend->Url();
  _options.CertificateFile = _backend->CertificateFile();
}

void Game::AttachBackend() {
  if (_backend && _options.IsLockstep) Network::Attach(_backend->Loop());
}

}  // namespace zubo
