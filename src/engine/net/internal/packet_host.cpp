#include "engine/net/internal/packet_host.h"

#include <enet/enet.h>

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr size_t ChannelCount = 4;
constexpr size_t TypeSize = 2;
constexpr size_t MaxPacketSize = size_t{1} << 20;

// Far more than a frame of play brings from every client together, and few enough that reading
// them takes about a millisecond.
constexpr int MostEventsPerService = 4096;

// A client that has this much waiting is sending faster than it is answered, which no game
// does: its connection is closed before it takes the memory that the others need.
constexpr size_t MostWaitingBytes = size_t{8} << 20;

// Far enough away to switch off ENet's own pings and time-outs, which go by real time.
constexpr enet_uint32 NeverMilliseconds = 3'600'000;

// While this end stands still (a long load, a jump of the clock) it asks the peer nothing, so no
// more than this much of one gap counts as the peer's silence.
constexpr TimeSpan LongestCountedGap = std::chrono::seconds(1);

// ENet's hook for datagrams carries no context of its own.
thread_local PacketHost* servicedHost = nullptr;

std::unique_ptr<PacketHost> MakeHost(const ENetAddress* address, size_t peerCount,
                                     const TransportSettings& settings) {
  static const bool isReady = enet_initialize() == 0;
  ENetHost* host = isReady ? enet_host_create(address, peerCount, ChannelCount, 0, 0) : nullptr;
  if (host == nullptr) return nullptr;
  return std::make_unique<PacketHost>(host, settings);
}

std::optional<ENetAddress> Resolve(const std::string& host, uint16_t port) {
  ENetAddress address{.host = 0, .port = port};
  if (host.empty() || enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
  return address;
}

bool IsReliable(Channel channel) {
  return channel == Channel::ReliableSequenced || channel == Channel::AllCostDelivery;
}

bool IsTransportMessage(int16_t type) {
  return type >= TransportMessage::Connect && type <= TransportMessage::Error;
}

// Into a buffer that keeps its room: the newest state goes out at every few steps.
void WriteFrame(int16_t type, MessageBody body, std::vector<uint8_t>& frame) {
  frame.assign({static_cast<uint8_t>(type), static_cast<uint8_t>(type >> 8)});
  frame.insert(frame.end(), body.begin(), body.end());
}

}  // namespace

std::optional<std::string> ResolveHost(const std::string& host) {
  const auto address = Resolve(host, 0);
  std::array<char, sizeof("255.255.255.255")> text{};
  if (!address || enet_address_get_host_ip(&*address, text.data(), text.size()) != 0) {
    return std::nullopt;
  }
  return text.data();
}

std::unique_ptr<PacketHost> PacketHost::ForClient(const TransportSettings& settings) {
  return MakeHost(nullptr, 1, settings);
}

std::unique_ptr<PacketHost> PacketHost::ForServer(const TransportSettings& settings,
                                                  const std::string& address, uint16_t port) {
  const auto local = Resolve(address, port);
  if (!local) return nullptr;
  return MakeHost(&*local, static_cast<size_t>(settings.MaxConnections), settings);
}

PacketHost::PacketHost(ENetHost* host, const TransportSettings& settings)
    : _host(host), _settings(settings) {
  _host->maximumPacketSize = MaxPacketSize;
  _host->intercept = &PacketHost::Intercept;
}

PacketHost::~PacketHost() {
  if (!_conditions.IsCut) {
    Flush();
    for (const auto& [id, link] : _links) {
      enet_peer_disconnect_now(link.Peer, 0);
    }
  }
  enet_host_destroy(_host);
}

int PacketHost::Socket() const { return _host->socket; }

std::optional<ConnectionId> PacketHost::Connect(const std::string& host, uint16_t port) {
  const auto address = Resolve(host, port);
  ENetPeer* peer = address ? enet_host_connect(_host, &*address, ChannelCount, 0) : nullptr;
  if (peer == nullptr) return std::nullopt;
  return AddLink(peer);
}

void PacketHost::Close(ConnectionId connection) {
  if (const auto found = _links.find(connection); found != _links.end() && found->second.IsOpen) {
    Flush();
    found->second.IsOpen = false;
    enet_peer_disconnect_later(found->second.Peer, 0);
  }
}

ConnectionId PacketHost::AddLink(ENetPeer* peer) {
  enet_peer_timeout(peer, 0, NeverMilliseconds, NeverMilliseconds);
  enet_peer_ping_interval(peer, NeverMilliseconds);
  _links[++_lastId].Peer = peer;
  return _lastId;
}

std::map<ConnectionId, PacketHost::Link>::iterator PacketHost::FindLink(const ENetPeer* peer) {
  return std::ranges::find(_links, peer, [](const auto& entry) { return entry.second.Peer; });
}

bool PacketHost::Send(ConnectionId connection, int16_t type, MessageBody body, Channel channel) {
  const auto found = _links.find(connection);
  if (found == _links.end() || !found->second.IsOpen || TypeSize + body.size() > MaxPacketSize) {
    return false;
  }
  Link& link = found->second;
  if (channel == Channel::StateUpdate) {
    WriteFrame(type, body, link.WaitingState);
    return true;
  }
  WriteFrame(type, body, _frame);
  const bool isQueued = Enqueue(link, _frame, channel);
  if (!_conditions.IsCut) enet_host_flush(_host);
  return isQueued;
}

bool PacketHost::Enqueue(Link& link, const std::vector<uint8_t>& frame, Channel channel) {
  if (!IsReliable(channel)) {
    if (_conditions.IsCut) return true;
    link.HasSentWithoutReceipt = true;
  }
  const enet_uint32 flags =
      IsReliable(channel) ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
  ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), flags);
  if (packet == nullptr ||
      enet_peer_send(link.Peer, static_cast<enet_uint8>(channel), packet) != 0) {
    enet_packet_destroy(packet);
    return false;
  }
  return true;
}

void PacketHost::Flush() {
  for (auto& [id, link] : _links) {
    if (!link.WaitingState.empty()) {
      Enqueue(link, link.WaitingState, Channel::StateUpdate);
      link.WaitingState.clear();
    }
  }
  if (!_conditions.IsCut) enet_host_flush(_host);
}

void PacketHost::Service(TimeSpan now, const LinkConditions& conditions) {
  const TimeSpan gap = std::min(now - _now.value_or(now), LongestCountedGap);
  _now = now;
  _conditions = conditions;
  for (auto& [id, link] : _links) {
    link.Silence += gap;
    link.SincePing += gap;
  }
  for (auto& [id, backlog] : _backlogs) backlog.TakenInRound = 0;
  Flush();
  _hasUnreadPackets = false;
  if (!_conditions.IsCut) {
    servicedHost = this;
    int events = 0;
    for (ENetEvent event{}; enet_host_service(_host, &event, 0) > 0;) {
      Receive(event);
      if (++events == MostEventsPerService) {
        _hasUnreadPackets = true;
        break;
      }
    }
  }
  DropOrPingSilentLinks();
}

int PacketHost::Intercept(ENetHost* host, ENetEvent* /*event*/) {
  PacketHost& self = *servicedHost;
  if (std::bernoulli_distribution(self._conditions.Loss)(self._lossRandom)) return 1;
  for (auto& [id, link] : self._links) {
    const ENetAddress& address = link.Peer->address;
    if (address.host == host->receivedAddress.host && address.port == host->receivedAddress.port) {
      link.Silence = link.SincePing = TimeSpan::Zero();
    }
  }
  return 0;
}

void PacketHost::Receive(const ENetEvent& event) {
  const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet,
                                                                           &enet_packet_destroy);
  const auto found = FindLink(event.peer);
  if (event.type == ENET_EVENT_TYPE_CONNECT) {
    const ConnectionId id = found != _links.end() ? found->first : AddLink(event.peer);
    _links[id].IsOpen = true;
    // ENet would shed unreliable packets whenever a round trip happens to take a little longer.
    event.peer->packetThrottleDeceleration = 0;
    Arrive(id, TransportMessage::Connect);
  } else if (found == _links.end()) {
    return;
  } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
    Arrive(found->first, TransportMessage::Disconnect);
    _links.erase(found);
  } else if (found->second.IsOpen && packet->dataLength >= TypeSize) {
    const MessageBody frame(packet->data, packet->dataLength);
    const auto type = static_cast<int16_t>(frame[0] | frame[1] << 8);
    if (!IsTransportMessage(type)) Arrive(found->first, type, frame.subspan(TypeSize));
  }
}

void PacketHost::Arrive(ConnectionId connection, int16_t type, MessageBody body) {
  Backlog& backlog = _backlogs[connection];
  backlog.Bytes += body.size();
  backlog.Arrivals.push_back(
      {connection, type, {body.begin(), body.end()}, *_now + _conditions.Delay});
  if (backlog.Bytes <= MostWaitingBytes) return;
  Log::Warning("Closed connection {}, which sent {} bytes faster than it was served", connection,
               backlog.Bytes);
  std::erase_if(backlog.Arrivals,
                [](const Arrival& arrival) { return !IsTransportMessage(arrival.Type); });
  backlog.Bytes = 0;
  Close(connection);
}

void PacketHost::DropOrPingSilentLinks() {
  for (auto entry = _links.begin(); entry != _links.end();) {
    auto& [id, link] = *entry;
    if (link.Silence >= _settings.DisconnectTimeout) {
      enet_peer_reset(link.Peer);
      Arrive(id, TransportMessage::Disconnect);
      entry = _links.erase(entry);
      continue;
    }
    if (link.SincePing >= _settings.PingTimeout) {
      link.SincePing = TimeSpan::Zero();
      enet_peer_ping(link.Peer);
    }
    ++entry;
  }
}

std::optional<PacketHost::Arrival> PacketHost::Take(TimeSpan now, int mostPerConnection) {
  const auto mayTake = [&](const auto& entry) {
    const Backlog& backlog = entry.second;
    return backlog.TakenInRound < mostPerConnection && !backlog.Arrivals.empty() &&
           backlog.Arrivals.front().DueAt <= now;
  };
  // The turn passes to the connection after the one served last, and wraps around.
  auto next = std::find_if(_backlogs.upper_bound(_lastTaken), _backlogs.end(), mayTake);
  if (next == _backlogs.end()) next = std::ranges::find_if(_backlogs, mayTake);
  if (next == _backlogs.end()) return std::nullopt;
  auto& [id, backlog] = *next;
  Arrival arrival = std::move(backlog.Arrivals.front());
  backlog.Arrivals.pop_front();
  backlog.Bytes -= arrival.Body.size();
  ++backlog.TakenInRound;
  _lastTaken = id;
  if (backlog.Arrivals.empty()) _backlogs.erase(next);
  return arrival;
}

bool PacketHost::HasWaiting(TimeSpan now) const {
  return _hasUnreadPackets || std::ranges::any_of(_backlogs, [&](const auto& entry) {
           const auto& arrivals = entry.second.Arrivals;
           return !arrivals.empty() && arrivals.front().DueAt <= now;
         });
}

bool PacketHost::SettleWith(PacketHost& server) {
  if (_links.empty() || _conditions.IsCut) return true;
  ENetPeer& near = *_links.begin()->second.Peer;
  const std::span serverPeers(server._host->peers, server._host->peerCount);
  // The id alone is not enough: a host made in the same second and at the same place in memory as
  // an earlier one draws the same, and the server may still hold that one's link.
  ENetAddress own{};
  enet_socket_get_address(_host->socket, &own);
  const auto far = std::ranges::find_if(serverPeers, [&](const ENetPeer& peer) {
    return peer.state != ENET_PEER_STATE_DISCONNECTED && peer.connectID == near.connectID &&
           peer.address.port == own.port;
  });
  if (far == serverPeers.end()) {
    // Nothing more will come from a server that has forgotten this client or has no room for it.
    return near.state != ENET_PEER_STATE_CONNECTING || server._links.size() == serverPeers.size();
  }
  const bool isNearSettled = Settle(near);
  const bool isFarSettled = server.Settle(*far);
  return isNearSettled && isFarSettled;
}

bool PacketHost::Settle(ENetPeer& peer) {
  // Loopback keeps datagrams in order, so the answer to a ping vouches for those sent before it.
  if (const auto found = FindLink(&peer);
      found != _links.end() && std::exchange(found->second.HasSentWithoutReceipt, false)) {
    enet_peer_ping(&peer);
  }
  return enet_list_empty(&peer.outgoingCommands) && enet_list_empty(&peer.sentReliableCommands) &&
         enet_list_empty(&peer.acknowledgements);
}

}  // namespace engine
