/*
 * Sets up the state that both servers share and opens their two listening ports, each remembered
 * in the database from one run to the next.
 */
#include "backend/servers/realm.h"

#include <stdexcept>
#include <utility>

namespace zubo::backend {
namespace {

using engine::TransportServer;

// Takes the port of the last run again if it can, so that running clients find their way back.
std::unique_ptr<TransportServer> Listen(engine::ServerLoop& loop, const std::string& address,
                                        Database& database, const std::string& portName) {
  // Zero if no port has been recorded yet.
  const auto lastPort = static_cast<std::uint16_t>(database.Property(portName).value_or(0));
  std::unique_ptr<TransportServer> server;
  try {
    server = std::make_unique<TransportServer>(loop, address, lastPort);
  } catch (const std::runtime_error&) {
    // The old port could not be had, perhaps because another program holds it, so the server
    // starts without asking for one. The new port is then recorded for the next run.
    server = std::make_unique<TransportServer>(loop, address);
  }
  if (server->Port() != lastPort) database.SetProperty(portName, server->Port());
  return server;
}

}  // namespace

// Members are made in the order of their declaration, not of this list. The database has to be
// declared before the two servers, since Listen reads and writes their ports in it.
Realm::Realm(engine::ServerLoop& loop, const std::filesystem::path& folder,
             const std::string& listenAddress, std::string publicAddress,
             const backend::Settings& settings)
    : Settings(settings),
      Config(LoadServerConfig()),
      Database(folder / "accounts.db"),
      Master(Listen(loop, listenAddress, Database, "MasterPort")),
      Game(Listen(loop, listenAddress, Database, "GamePort")),
      _publicAddress(std::move(publicAddress)) {}

ConnectionInfo Realm::AddressOf(const TransportServer& server) const {
  // The message holds the port as a signed number with the same 16 bits: 40000 goes out as -25536.
  return {.Address = _publicAddress, .Port = static_cast<std::int16_t>(server.Port())};
}

}  // namespace zubo::backend
