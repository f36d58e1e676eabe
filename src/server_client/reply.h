// Reads what a server sent, so that no handler meets a message that is cut short or malformed.
#pragma once

#include <optional>

#include "engine/net/transport.h"
#include "foundation/prelude.h"
#include "models/messages/basic_messages.h"
#include "models/messages/operation_response.h"
#include "models/wire/codec.h"

namespace zubo {

// For a push, or a reply without a wrapper. Nothing when it cannot be read.
template <WireRecord T>
std::optional<T> ReadMessage(NetworkMessage& message) {
  std::optional<T> record = Decode<T>(message.Reader);
  if (!record && message.Reader.FailureReason().empty()) {
    Log::Error("Message {} is cut short or malformed", message.Type);
  } else if (!record) {
    Log::Error("Message {} is malformed: {}", message.Type, message.Reader.FailureReason());
  }
  return record;
}

// A reply that cannot be read counts as `Fail`, without a body.
template <WireRecord T>
OperationResponse<T> ReadReplyWithOptionalBody(NetworkMessage& message) {
  auto reply = ReadMessage<OperationResponse<T>>(message);
  return reply ? std::move(*reply) : OperationResponse<T>{OpResult::Fail};
}

// The same, and so does a success that lacks its body. A failure may still have one.
template <WireRecord T>
OperationResponse<T> ReadReply(NetworkMessage& message) {
  OperationResponse<T> reply = ReadReplyWithOptionalBody<T>(message);
  reply.FailUnless(reply.Response.has_value());
  return reply;
}

// For a wrapped reply whose body adds nothing.
inline OpResult ReadResult(NetworkMessage& message) {
  return ReadReplyWithOptionalBody<BasicResponse>(message).Result;
}

inline OpResult ReadUnwrappedResult(NetworkMessage& message) {
  return ReadMessage<BasicResponse>(message).value_or(BasicResponse{OpResult::Fail}).Result;
}

// The id that a reply of one byte names; zero without a body.
template <class Id>
Id IdIn(const OperationResponse<ByteResponse>& reply) {
  return static_cast<Id>(reply.Response ? reply.Response->Value : 0);
}

template <class Id>
ByteRequest RequestFor(Id id) {
  return {static_cast<uint8_t>(id)};
}

}  // namespace zubo
