#include "backend/servers/server_clock.h"

#include <atomic>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/time.h"

namespace zubo::backend {
namespace {

// The game's thread, while a backend runs on it. Another thread, such as the web server's, reads
// the clock as it is, and never the game's time.
std::atomic<std::thread::id> gameThread;

}  // namespace

engine::TimeSpan ServerClock::Uptime() {
  const engine::TimeSpan now = engine::Clock::Uptime();
  if (gameThread.load() != std::this_thread::get_id()) return now;
  return now - engine::Time::AheadOfStep();
}

void ServerClock::KeepToSteps(bool keeps) {
  gameThread = keeps ? std::this_thread::get_id() : std::thread::id();
}

}  // namespace zubo::backend
