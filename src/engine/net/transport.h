// What both ends of the message transport have in common.
//
// One packet is one message: its type as 16 bits, low byte first, then its body.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/date_time.h"
#include "engine/net/message_reader.h"

namespace engine {

enum class Channel : uint8_t {
  ReliableSequenced = 0,
  UnreliableSequenced = 1,
  // Reliable and ordered too, and never held up by a long message on channel 0.
  AllCostDelivery = 2,
  // Unreliable and sequenced; of the messages that have not left yet, only the newest goes out.
  StateUpdate = 3,
};

// The types under which a client hears of its own connection. They never travel.
namespace TransportMessage {
inline constexpr int16_t Connect = 32;
inline constexpr int16_t Disconnect = 33;
inline constexpr int16_t Error = 34;
}  // namespace TransportMessage

struct TransportSettings {
  // The silence after which a peer is asked for a sign of life.
  TimeSpan PingTimeout = std::chrono::milliseconds(2000);
  // The silence after which a peer, or an attempt to connect, is given up.
  TimeSpan DisconnectTimeout = std::chrono::milliseconds(5000);
  // How many clients a server admits.
  int MaxConnections = 512;
};

// Names one connection of a server. Ids count up from 1 and are never used again.
using ConnectionId = uint64_t;

using MessageBody = std::span<const uint8_t>;

// A received message. Its bytes last for the call of its handler.
struct NetworkMessage {
  int16_t Type = 0;
  MessageReader Reader;
  ConnectionId Sender = 0;
};

// The first IPv4 address of a host name, as text.
std::optional<std::string> ResolveHost(const std::string& host);

}  // namespace engine
