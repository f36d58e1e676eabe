// What tests and journeys can do to the game's network.
#pragma once

#include <chrono>

#include "engine/net/link_conditions.h"

namespace engine {

class ServerLoop;

class Network {
 public:
  // Runs the loop's servers from the game's frames, and before each physics step. Each time waits
  // until nothing is on its way between them and the game, so a request is always answered before
  // the next step or frame, no time-out overtakes a reply, and a run repeats exactly, at any frame
  // rate. Lasts until `Detach` or `ResetEngine()`.
  static void Attach(ServerLoop& loop);
  static void Detach(ServerLoop& loop);

  // They hold for every transport client and HTTP request, from the next frame on.
  static LinkConditions& Conditions();

  // For the window's wait between frames: until `until`, moves along what is on its way, so that
  // an answer that comes meanwhile is ready when the next frame begins rather than a frame later,
  // and a handshake of several round trips takes one frame. It delivers nothing: handlers run in
  // the frames, as ever. With `endsOnArrival`, it returns as soon as something is there for them,
  // and says so. With servers attached, it only waits.
  static bool AwaitTraffic(std::chrono::steady_clock::time_point until, bool endsOnArrival);
};

}  // namespace engine
