// The base of tests that run the real client against the real local backend.
#pragma once

#include "server_client/client.h"
#include "server_client/game_client.h"
#include "support/backend_test.h"

namespace zubo {

class ClientTest : public BackendTest {
 protected:
  static GameClient& Game() { return *Client::Game(); }

  // Makes the session if there is none, and runs until this device's account is cached.
  void LogIn();
  // Restarts the client first, so that the cache holds only what the server sends.
  void LogInAfresh();
  // Runs until what has been sent is answered, and what the answers led to as well.
  void Settle() { RunFrames(3); }
};

}  // namespace zubo
