// Drives a group of transport servers: on a thread of its own, or from the game's frames when a
// test hands it to `Network::Attach`.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/net/link_conditions.h"

namespace engine {

class PacketHost;
class TransportServer;

class ServerLoop {
 public:
  // Handlers and ticks run under this lock. Other threads take it to touch what they touch.
  [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const {
    return std::unique_lock(_mutex);
  }

  // Calls `tick` in every update, for as long as the loop runs: the place for a server's timers.
  void OnTick(std::function<void()> tick);

  // Serves what has arrived, then ticks. Never blocks.
  void Update();

  // Updates on a new thread, as packets arrive and at least 100 times a second, until `Stop`.
  void Start();
  void Stop();

 private:
  friend class ClientConnection;
  friend class NetworkSystem;
  friend class TransportServer;

  void Add(TransportServer& server);
  void Remove(TransportServer& server);
  void Serve();
  bool HasWaiting() const;
  bool SettleWith(PacketHost& client, uint16_t port);
  void WaitForPackets() const;

  mutable std::recursive_mutex _mutex;
  std::vector<TransportServer*> _servers;
  std::vector<std::function<void()>> _ticks;
  LinkConditions _conditions;
  // Only a loop on its own thread keeps to a real-time budget: one driven by frames repeats
  // exactly, whatever the machine's speed.
  std::optional<std::chrono::steady_clock::duration> _budget;
  std::jthread _thread;
};

}  // namespace engine
