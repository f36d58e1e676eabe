/*
 * Times a TCP handshake by polling: the constructor starts a connect that does not block, and
 * IsDone looks once per call whether the attempt has come to an end. Both report the outcome to
 * Finish, which ends the ping and decides whether it gets a time.
 */
#include "engine/device/ping.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "engine/core/clock.h"
#include "engine/device/device.h"

namespace engine {
namespace {

constexpr uint16_t DnsPort = 53;

}  // namespace

Ping::Ping(const std::string& address) : _startedAt(Clock::Uptime()) {
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(DnsPort);
  if (!Device::IsReachable() || ::inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) {
    Finish(ENETUNREACH);
  } else if (!Clock::IsVirtual()) {
    _socket = FileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // A socket that cannot be had fails as a connection that cannot be made.
    const bool isRefused =
        !_socket ||
        (::connect(_socket.Get(), reinterpret_cast<sockaddr*>(&target), sizeof target) != 0 &&
         errno != EINPROGRESS);
    if (isRefused) Finish(errno);
  }
}

bool Ping::IsDone() {
  if (_isDone) return true;
  // Without a socket the answer is simulated. A real ping whose socket could not be had was
  // finished in the constructor and has returned above.
  if (!_socket) {
    if (Clock::Uptime() - _startedAt >= Device::Overrides().PingTime) Finish(0);
  } else if (pollfd watch{_socket.Get(), POLLOUT, 0}; ::poll(&watch, 1, 0) > 0) {
    // Writable means only that the attempt is over. SO_ERROR tells how it went, with 0 for a
    // connection.
    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(_socket.Get(), SOL_SOCKET, SO_ERROR, &error, &size);
    Finish(error);
  }
  return _isDone;
}

void Ping::Finish(int error) {
  _isDone = true;
  // Any other error leaves the time at -1, though the ping still counts as done.
  if (error == 0 || error == ECONNREFUSED) {
    _time = static_cast<int>((Clock::Uptime() - _startedAt).TotalMilliseconds());
  }
}

}  // namespace engine
