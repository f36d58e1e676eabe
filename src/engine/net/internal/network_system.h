// Services every transport client, and the attached servers, in the frame's network phase; the
// attached servers also before each physics step.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/net/link_conditions.h"

namespace engine {

class ClientConnection;
class ServerLoop;

class NetworkSystem : public System {
 public:
  void Add(const std::shared_ptr<ClientConnection>& connection);

  void Run(Phase phase) override;
  bool AwaitTraffic(std::chrono::steady_clock::time_point until, bool endsOnArrival);

  LinkConditions Conditions;
  std::vector<ServerLoop*> AttachedLoops;

 private:
  using Connections = std::vector<std::shared_ptr<ClientConnection>>;

  Connections LiveConnections();
  void Receive();
  bool Exchange(const Connections& connections, TimeSpan now);

  std::vector<std::weak_ptr<ClientConnection>> _connections;
  // The step that the frame's exchange came just before.
  int64_t _servedStep = -1;
};

}  // namespace engine
