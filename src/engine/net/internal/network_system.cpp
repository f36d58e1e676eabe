#include "engine/net/internal/network_system.h"

#include <chrono>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/internal/client_connection.h"
#include "engine/net/internal/http_system.h"
#include "engine/net/network.h"
#include "engine/net/server_loop.h"

namespace engine {
namespace {

// In real time: how long one frame waits for loopback, where only a resend takes any time.
constexpr auto Patience = std::chrono::seconds(20);
constexpr int RoundsBeforeResting = 16;
constexpr auto Rest = std::chrono::microseconds(200);

}  // namespace

void Network::Attach(ServerLoop& loop) {
  GetSystem<NetworkSystem>().AttachedLoops.push_back(&loop);
}

void Network::Detach(ServerLoop& loop) {
  std::erase(GetSystem<NetworkSystem>().AttachedLoops, &loop);
}

LinkConditions& Network::Conditions() { return GetSystem<NetworkSystem>().Conditions; }

bool Network::AwaitTraffic(std::chrono::steady_clock::time_point until, bool endsOnArrival) {
  return GetSystem<NetworkSystem>().AwaitTraffic(until, endsOnArrival);
}

void NetworkSystem::Add(const std::shared_ptr<ClientConnection>& connection) {
  _connections.push_back(connection);
}

void NetworkSystem::Run(Phase phase) {
  // A step sees what the servers have answered by then, whatever the frames around it. The
  // frame's own exchange has just served the first step of the frame.
  if (phase == Phase::Network) {
    Receive();
    _servedStep = Time::StepCount() + 1;
  } else if (phase == Phase::StepTweens && !AttachedLoops.empty() &&
             Time::StepCount() != _servedStep) {
    Receive();
  } else if (phase == Phase::Layout) {
    // The frame's state updates are final by now, and need not wait for the drawing.
    for (const auto& connection : LiveConnections()) {
      connection->Flush();
    }
  }
}

// What the frame has sent goes out first. It waits on the sockets in whole milliseconds and sleeps
// the rest, so that the next frame is not late.
bool NetworkSystem::AwaitTraffic(std::chrono::steady_clock::time_point until, bool endsOnArrival) {
  HttpSystem& http = GetSystem<HttpSystem>();
  const Connections connections = AttachedLoops.empty() ? LiveConnections() : Connections{};
  std::vector<int> sockets;
  for (const auto& connection : connections) {
    if (const int socket = connection->Socket(); socket >= 0) sockets.push_back(socket);
  }
  while (!sockets.empty() || http.IsBusy()) {
    bool hasArrival = http.MoveAlong();
    const TimeSpan now = Clock::Uptime();
    for (const auto& connection : connections) {
      connection->Service(now, Conditions);
      hasArrival |= connection->HasWaiting(now);
    }
    if (hasArrival && endsOnArrival) return true;
    const auto left =
        std::chrono::floor<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    http.Await(sockets, left);
  }
  std::this_thread::sleep_until(until);
  return false;
}

NetworkSystem::Connections NetworkSystem::LiveConnections() {
  std::erase_if(_connections, [](const auto& connection) { return connection.expired(); });
  return {_connections.begin(), _connections.end()};
}

void NetworkSystem::Receive() {
  const TimeSpan now = Clock::Uptime();
  const Connections connections = LiveConnections();
  for (ServerLoop* loop : AttachedLoops) {
    loop->_conditions.Loss = Conditions.Loss;
    loop->Update();
  }
  const auto deadline = std::chrono::steady_clock::now() + Patience;
  for (int round = 0; !Exchange(connections, now); ++round) {
    if (std::chrono::steady_clock::now() > deadline) {
      Log::Warning("The loopback network did not settle; this run may not repeat exactly.");
      break;
    }
    if (round >= RoundsBeforeResting) std::this_thread::sleep_for(Rest);
  }
  for (const auto& connection : connections) {
    connection->Deliver(now);
  }
}

// One round of both ends sending and receiving. True when nothing is left on its way.
bool NetworkSystem::Exchange(const Connections& connections, TimeSpan now) {
  for (const auto& connection : connections) {
    connection->Service(now, Conditions);
  }
  bool isSettled = true;
  for (ServerLoop* loop : AttachedLoops) {
    loop->Serve();
    for (const auto& connection : connections) {
      isSettled &= connection->SettleWith(*loop);
    }
  }
  return isSettled;
}

}  // namespace engine
