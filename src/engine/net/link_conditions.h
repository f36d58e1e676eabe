// A bad network on demand, for tests.
#pragma once

#include "engine/core/date_time.h"

namespace engine {

struct LinkConditions {
  // The share of datagrams, 0 to 1, that is lost on arrival.
  float Loss = 0;

  // How much later than otherwise every message and HTTP answer arrives.
  TimeSpan Delay;

  // Nothing gets through either way, and nobody is told: only time-outs notice.
  bool IsCut = false;

  // How long, in real time, one virtual frame waits for an HTTP server that does not answer.
  std::chrono::milliseconds Patience = std::chrono::seconds(10);
};

}  // namespace engine
