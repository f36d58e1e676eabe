#include "backend/local_backend.h"

#include <fmt/format.h>

#include <utility>

#include "backend/game_management/game_management_service.h"
#include "backend/web/addresses.h"

namespace zubo::backend {

LocalBackend::LocalBackend(Options options)
    : _options(std::move(options)),
      _folderLock(_options.DataDir),
      _addresses(AddressesServedBy(_options.ListenAddress)),
      _certificate(Certificate::LoadOrMake(_options.DataDir, _addresses)),
      _web(_loop, _certificate, _options.ListenAddress, _options.Port) {
  _gameManagement = std::make_unique<GameManagementService>(_web, _options.DataDir);

  _web.Start();
  if (_options.HasOwnThread) _loop.Start();
}

LocalBackend::~LocalBackend() {
  _web.Stop();
  _loop.Stop();
}

std::string LocalBackend::Url() const {
  return fmt::format("https://{}:{}/", _addresses.front(), _web.Port());
}

}  // namespace zubo::backend
