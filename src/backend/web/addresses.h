// Finds the addresses under which clients can reach a server of this machine.
#pragma once

#include <string>
#include <vector>

namespace zubo::backend {

// In digits, the best one for other players first. For "0.0.0.0" those of every network
// interface. Throws for a name that is unknown.
std::vector<std::string> AddressesServedBy(const std::string& listenAddress);

}  // namespace zubo::backend
