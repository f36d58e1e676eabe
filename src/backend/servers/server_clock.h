// The time that the lobbies go by. A backend that runs from the game's own frames keeps it to
// the game's physics steps, so that whatever it times lands on the same step at any frame rate.
#pragma once

#include "engine/core/date_time.h"

namespace zubo::backend {

class ServerClock {
 public:
  // The clock's uptime; kept to the steps, the start of the step that runs or else of the next,
  // which is where the game's simulation stands.
  static engine::TimeSpan Uptime();

  // For as long as a backend runs on the game's thread, from its frames and steps. Other threads
  // read the clock as it is.
  static void KeepToSteps(bool keeps);
};

}  // namespace zubo::backend
