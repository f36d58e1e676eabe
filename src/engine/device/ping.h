// Measures how long a host takes to answer, without blocking.
#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/storage/file_descriptor.h"

namespace engine {

// A real echo needs privileges, so this knocks at the host's TCP port for name look-ups instead: a
// refusal is as good an answer as a welcome. On a virtual clock nothing is sent, and the answer
// takes `Device::Overrides().PingTime`.
class Ping {
 public:
  // `address` is IPv4, in digits.
  explicit Ping(const std::string& address);

  // Stays false for a host that never answers.
  bool IsDone();

  // The round trip in milliseconds; -1 until it is done, and when there is no route to the host.
  int Time() const { return _time; }

 private:
  void Finish(int error);

  TimeSpan _startedAt;
  FileDescriptor _socket;
  bool _isDone = false;
  int _time = -1;
};

}  // namespace engine
