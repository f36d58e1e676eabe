// One UDP socket and its connections: the part of the transport that client and server share.
//
// ENet carries the packets and resends lost ones in real time. Pings and time-outs are ours, so
// that they follow the replaceable clock.
#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/net/link_conditions.h"
#include "engine/net/transport.h"

struct _ENetEvent;
struct _ENetHost;
struct _ENetPeer;

namespace engine {

class PacketHost {
 public:
  // A message, or news of a connection under a `TransportMessage` type.
  struct Arrival {
    ConnectionId Connection = 0;
    int16_t Type = 0;
    std::vector<uint8_t> Body;
    TimeSpan DueAt;
  };

  // Null when the system gives no socket.
  static std::unique_ptr<PacketHost> ForClient(const TransportSettings& settings);
  // Null when the port is taken or the address is not this machine's.
  static std::unique_ptr<PacketHost> ForServer(const TransportSettings& settings,
                                               const std::string& address, uint16_t port);

  PacketHost(_ENetHost* host, const TransportSettings& settings);
  PacketHost(const PacketHost&) = delete;
  PacketHost& operator=(const PacketHost&) = delete;
  // Sends what is pending and tells every peer, without waiting for an answer.
  ~PacketHost();

  std::optional<ConnectionId> Connect(const std::string& host, uint16_t port);
  // Ends the connection once what was sent on it has arrived.
  void Close(ConnectionId connection);

  bool Send(ConnectionId connection, int16_t type, MessageBody body, Channel channel);
  // Lets the waiting state updates go.
  void Flush();

  // Sends, receives and looks for time-outs. Never blocks, and takes in no more than a bounded
  // number of packets, so that a flood cannot keep it from returning. Begins a new round of
  // `Take`.
  void Service(TimeSpan now, const LinkConditions& conditions);
  // The oldest due arrival of the next connection in turn, so that each connection is served
  // in its turn, whatever another has sent. A connection that had `mostPerConnection` since the
  // last `Service` waits for the next.
  std::optional<Arrival> Take(TimeSpan now,
                              int mostPerConnection = std::numeric_limits<int>::max());
  // Whether arrivals are due, or packets wait that the last `Service` left for the next.
  bool HasWaiting(TimeSpan now) const;

  // Whether all that this client and `server` have sent each other has arrived. Asks for the
  // receipts that are missing, so servicing both ends makes it true.
  bool SettleWith(PacketHost& server);

  int Socket() const;

 private:
  struct Link {
    _ENetPeer* Peer = nullptr;
    bool IsOpen = false;
    TimeSpan Silence;
    TimeSpan SincePing;
    std::vector<uint8_t> WaitingState;
    bool HasSentWithoutReceipt = false;
  };

  // What a connection has sent and nobody has served yet.
  struct Backlog {
    std::deque<Arrival> Arrivals;
    size_t Bytes = 0;
    int TakenInRound = 0;
  };

  static int Intercept(_ENetHost* host, _ENetEvent* event);

  ConnectionId AddLink(_ENetPeer* peer);
  std::map<ConnectionId, Link>::iterator FindLink(const _ENetPeer* peer);
  bool Enqueue(Link& link, const std::vector<uint8_t>& frame, Channel channel);
  void Receive(const _ENetEvent& event);
  void Arrive(ConnectionId connection, int16_t type, MessageBody body = {});
  void DropOrPingSilentLinks();
  bool Settle(_ENetPeer& peer);

  _ENetHost* _host;
  TransportSettings _settings;
  LinkConditions _conditions;
  std::minstd_rand _lossRandom;
  std::optional<TimeSpan> _now;
  std::map<ConnectionId, Link> _links;
  // The frame being sent, which the packet copies.
  std::vector<uint8_t> _frame;
  ConnectionId _lastId = 0;
  std::map<ConnectionId, Backlog> _backlogs;
  ConnectionId _lastTaken = 0;
  bool _hasUnreadPackets = false;
};

}  // namespace engine
