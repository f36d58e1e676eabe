/*
 * Turns a listen address into the addresses that clients can use. A specific address resolves to
 * itself alone, while the wildcard expands to the IPv4 addresses of the running interfaces,
 * followed by loopback.
 */
#include "backend/web/addresses.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/net/transport.h"

namespace zubo::backend {
namespace {

std::vector<std::string> OutwardAddresses() {
  ifaddrs* first = nullptr;
  // A failure here is not fatal: the caller still adds loopback to the empty list.
  if (::getifaddrs(&first) != 0) return {};
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, &freeifaddrs);
  std::vector<std::string> addresses;
  for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
    // An interface may have no address at all, hence the null check. Comparing both masked flags
    // with IFF_UP accepts interfaces that are up and not loopback.
    if (entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_INET &&
        (entry->ifa_flags & (IFF_UP | IFF_LOOPBACK)) == IFF_UP) {
      std::array<char, INET_ADDRSTRLEN> text{};
      const in_addr& address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
      addresses.emplace_back(::inet_ntop(AF_INET, &address, text.data(), text.size()));
    }
  }
  return addresses;
}

}  // namespace

std::vector<std::string> AddressesServedBy(const std::string& listenAddress) {
  const auto address = engine::ResolveHost(listenAddress);
  if (!address) {
    throw std::runtime_error(fmt::format("\"{}\" is no known IPv4 address", listenAddress));
  }
  if (*address != "0.0.0.0") return {*address};
  std::vector<std::string> addresses = OutwardAddresses();
  // Last, because only clients on this machine can use it.
  addresses.emplace_back("127.0.0.1");
  return addresses;
}

}  // namespace zubo::backend
