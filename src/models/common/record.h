// The vocabulary that every record's header needs.
//
// A record is a plain struct whose `Fields(Wire&)` lists its fields once, in wire order, for both
// reading and writing. `models/wire/codec.h` turns records into bytes and back.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "models/common/ordered_map.h"

namespace zubo {

using engine::DateTime;
using engine::NameOf;
using engine::TimeSpan;

class Wire;

}  // namespace zubo
