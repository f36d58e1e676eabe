/*
 * Sends a date or a float as an integer: the value is converted to a local, passed over the wire,
 * and converted back only when reading.
 */
#include "models/wire/field_forms.h"

#include "models/common/date_time_extensions.h"
#include "models/wire/half_float.h"

namespace zubo {

void BinaryDate::Fields(Wire& wire) {
  std::int64_t binary = DateTimeExtensions::ToBinary(Date);
  wire(binary);
  if (wire.IsReading()) {
    const auto date = DateTimeExtensions::FromBinary(binary);
    // A number that is no valid date fails the reader and leaves a default date.
    wire.Require(date.has_value());
    Date = date.value_or(DateTime{});
  }
}

void Half::Fields(Wire& wire) {
  std::uint16_t bits = FloatToHalf(Value);
  wire(bits);
  if (wire.IsReading()) {
    Value = HalfToFloat(bits);
  }
}

}  // namespace zubo
