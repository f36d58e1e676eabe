// Where a server listens.
#pragma once

#include "models/common/record.h"

namespace zubo {

// While an attempt to connect is under way, the status is still `Disconnected`.
enum class ConnectionStatus : int32_t { Disconnected = 0, Disconnecting = 1, Connected = 2 };

struct ConnectionInfo {
  // An IPv4 address or a host name. Either address may be empty.
  std::string Address;
  std::string Addressv6;
  std::int16_t Port = 0;

  // The address to connect to.
  const std::string& Host() const { return Address.empty() ? Addressv6 : Address; }

  // Whether both name the same server: the port and at least one known address agree.
  bool Equals(const ConnectionInfo& other) const;

  void Fields(Wire& wire);
};

}  // namespace zubo
