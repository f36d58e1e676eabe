// The base of tests that talk to the real local backend, over loopback and on the virtual clock.
#pragma once

#include <memory>

#include "backend/local_backend.h"
#include "support/engine_test.h"

namespace zubo {

// The backend runs from the test's frames with its certificate trusted: what is sent in one frame
// is answered in the next, and between frames the test may look into it without a lock.
class BackendTest : public engine::EngineTest {
 protected:
  BackendTest();
  ~BackendTest() override;

  backend::LocalBackend& Backend() { return *_backend; }

  // Runs SQL on the backend's database from outside it, as another program could; a trigger that
  // raises a failure stands in for a full disk or a broken file.
  void ExecuteOnDatabase(const char* sql);

  // The backend comes back with the same data and the same HTTPS address.
  void StopBackend();
  void StartBackend();

  // Ends the client's run and begins another on the same data folder. The backend stays up.
  void RestartClient();

 private:
  void Connect();

  engine::TempFolder _backendFolder;
  std::unique_ptr<backend::LocalBackend> _backend;
  uint16_t _port = 0;
  std::string _url;
  std::filesystem::path _certificate;
};

}  // namespace zubo
