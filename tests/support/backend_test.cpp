#include "support/backend_test.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/core/statics.h"
#include "engine/net/http.h"
#include "engine/net/network.h"

namespace zubo {

BackendTest::BackendTest() { StartBackend(); }

BackendTest::~BackendTest() { engine::ResetEngine(); }

void BackendTest::StartBackend() {
  backend::LocalBackend::Options options{.DataDir = _backendFolder.Path(),
                                         .Port = _port,
                                         .HasOwnThread = false,
                                         .Settings = {.AllowsTesterOperations = true}};
  try {
    _backend = std::make_unique<backend::LocalBackend>(options);
  } catch (const std::runtime_error&) {
    if (_port == 0) throw;
    // Tests run side by side, and another one may have taken the port while this backend was down.
    options.Port = 0;
    _backend = std::make_unique<backend::LocalBackend>(std::move(options));
  }
  _port = _backend->Web().Port();
  _url = _backend->Url();
  _certificate = _backend->CertificateFile();
  Connect();
}

void BackendTest::ExecuteOnDatabase(const char* sql) {
  sqlite3* database = nullptr;
  sqlite3_open((_backendFolder.Path() / "accounts.db").c_str(), &database);
  char* error = nullptr;
  const int result = sqlite3_exec(database, sql, nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(database);
  if (result != SQLITE_OK) throw std::runtime_error(message);
}

void BackendTest::StopBackend() {
  engine::Network::Detach(_backend->Loop());
  _backend.reset();
}

void BackendTest::RestartClient() {
  engine::ResetEngine();
  Connect();
}

void BackendTest::Connect() {
  engine::Http::TrustCertificate(_url, _certificate);
  if (_backend) engine::Network::Attach(_backend->Loop());
}

}  // namespace zubo
