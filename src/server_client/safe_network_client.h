// A transport client that tells of the messages which it could not send.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/net/transport_client.h"
#include "foundation/prelude.h"

namespace zubo {

// An encoded message that waits to be sent.
struct MessageCache {
  int16_t MessageType = 0;
  std::vector<uint8_t> MessageBase;
};

class SafeNetworkClient : public engine::TransportClient {
 public:
  Event<const MessageCache&> MessageUndelivered;

  // On the default channel.
  bool Send(int16_t msgType, engine::MessageBody body);
  // Leaves a failure to the caller.
  bool SendByChannel(int16_t msgType, engine::MessageBody body, engine::Channel channel) {
    return TransportClient::Send(msgType, body, channel);
  }
};

}  // namespace zubo
