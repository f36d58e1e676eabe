// The small records that serve operations which send one value, or nothing.
#pragma once

#include "models/common/record.h"
#include "models/economy/currency.h"
#include "models/enums/op_result.h"

namespace zubo {

struct BasicRequest {
  void Fields(Wire&) {}
};

struct BasicEvent {
  void Fields(Wire&) {}
};

// Its result takes four bytes, unlike the one byte of the reply wrapper.
struct BasicResponse {
  OpResult Result = OpResult::Success;

  void Fields(Wire& wire);
};

// A body of one value. Integers are packed.
template <class T>
struct ValueMessage {
  T Value{};

  void Fields(Wire& wire);
};

using BoolEvent = ValueMessage<bool>;
using BoolRequest = ValueMessage<bool>;
using BoolResponse = ValueMessage<bool>;
using ByteRequest = ValueMessage<std::uint8_t>;
using ByteResponse = ValueMessage<std::uint8_t>;
using ShortRequest = ValueMessage<std::int16_t>;
using ShortResponse = ValueMessage<std::int16_t>;
using UShortRequest = ValueMessage<std::uint16_t>;
using UShortResponse = ValueMessage<std::uint16_t>;
using IntRequest = ValueMessage<std::int32_t>;
using IntResponse = ValueMessage<std::int32_t>;
using UIntRequest = ValueMessage<std::uint32_t>;
using LongRequest = ValueMessage<std::int64_t>;
using LongResponse = ValueMessage<std::int64_t>;
using StringRequest = ValueMessage<std::string>;
using StringResponse = ValueMessage<std::string>;
using CurrencyResponse = ValueMessage<Currency>;

struct IntArrayResponse {
  std::vector<std::int32_t> Value;

  void Fields(Wire& wire);
};

struct UserRequest {
  std::int64_t UserId = 0;
  std::int32_t ConnectionId = 0;

  void Fields(Wire& wire);
};

}  // namespace zubo
