#include "support/client_test.h"

#include "server_client/master_client.h"

namespace zubo {

void ClientTest::LogIn() {
  if (!Client::Game()) Client::Create();
  Client::Master()->ConnectToServer(Backend().MasterAddress());
  if (!RunUntil(Client::HasAccount)) throw std::runtime_error("The client did not log in");
  Settle();
}

void ClientTest::LogInAfresh() {
  RestartClient();
  LogIn();
}

}  // namespace zubo
