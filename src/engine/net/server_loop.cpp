/*
 * Runs a set of transport servers and timer callbacks under one recursive lock. An update serves
 * the servers in the order they were added, then calls the ticks. On its own thread the loop
 * repeats this, sleeping in `poll` between updates unless a server still has messages due.
 */
#include "engine/net/server_loop.h"

#include <poll.h>

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/internal/packet_host.h"
#include "engine/net/transport_server.h"

namespace engine {
namespace {

// Nothing wakes the thread for a stop request, so this also bounds how long an idle loop takes to
// notice one.
constexpr int LongestWaitMilliseconds = 10;

// How long each server may serve in one update before it looks at the network again.
constexpr std::chrono::milliseconds ServingBudget(10);

}  // namespace

void ServerLoop::OnTick(std::function<void()> tick) {
  const auto lock = Lock();
  _ticks.push_back(std::move(tick));
}

void ServerLoop::Update() {
  const auto lock = Lock();
  Serve();
  // Walks a copy, because a tick may call `OnTick`, which could move the vector's elements. A tick
  // added that way first runs in the next update.
  for (const auto& tick : std::vector(_ticks)) {
    Guarded(tick);
  }
}

void ServerLoop::Start() {
  // Set before the thread exists, since the thread reads it without further precaution.
  _budget = ServingBudget;
  _thread = std::jthread([this](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      Update();
      if (!HasWaiting()) WaitForPackets();
    }
  });
}

void ServerLoop::Stop() {
  // Assigning an empty `jthread` requests the stop and joins, so the budget is cleared only once
  // nobody reads it. A caller that holds `Lock()` would wait for ever.
  _thread = {};
  _budget.reset();
}

void ServerLoop::Add(TransportServer& server) {
  const auto lock = Lock();
  _servers.push_back(&server);
}

void ServerLoop::Remove(TransportServer& server) {
  const auto lock = Lock();
  std::erase(_servers, &server);
}

void ServerLoop::Serve() {
  const auto lock = Lock();
  for (TransportServer* server : _servers) {
    // Taken afresh for each server, so a busy one does not use up the next one's time.
    const auto start = std::chrono::steady_clock::now();
    server->Serve(Clock::Uptime(), _conditions,
                  _budget ? std::optional(start + *_budget) : std::nullopt);
  }
}

bool ServerLoop::HasWaiting() const {
  const auto lock = Lock();
  return std::ranges::any_of(_servers, [now = Clock::Uptime()](const TransportServer* server) {
    return server->HasWaiting(now);
  });
}

bool ServerLoop::SettleWith(PacketHost& client, uint16_t port) {
  const auto lock = Lock();
  const auto server = std::ranges::find(_servers, port, &TransportServer::Port);
  // A port that none of these servers has counts as settled.
  return server == _servers.end() || client.SettleWith(*(*server)->_host);
}

void ServerLoop::WaitForPackets() const {
  // The sockets are gathered under the lock but waited on without it, so other threads can get in
  // meanwhile.
  std::vector<pollfd> sockets;
  {
    const auto lock = Lock();
    sockets.reserve(_servers.size());
    for (const TransportServer* server : _servers) {
      sockets.push_back({.fd = server->_host->Socket(), .events = POLLIN, .revents = 0});
    }
  }
  ::poll(sockets.data(), sockets.size(), LongestWaitMilliseconds);
}

}  // namespace engine
