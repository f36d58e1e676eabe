// The wrapper around most replies: a result and, perhaps, a body.
#pragma once

#include <optional>

#include "models/enums/op_result.h"
#include "models/wire/wire.h"

namespace zubo {

// The body is independent of the result: a failure may have one, and a success may lack it.
template <WireRecord T>
struct OperationResponse {
  OpResult Result = OpResult::Success;
  std::optional<T> Response;

  // Turns a success that cannot be acted on into `Fail`. A failure keeps its own result.
  void FailUnless(bool isUsable) {
    if (Result == OpResult::Success && !isUsable) Result = OpResult::Fail;
  }

  void Fields(Wire& wire) {
    bool isEmpty = !Response;
    wire(Result, isEmpty);
    if (wire.IsReading()) {
      Response = isEmpty ? std::nullopt : std::make_optional<T>();
    }
    if (Response) {
      wire(*Response);
    }
  }
};

}  // namespace zubo
