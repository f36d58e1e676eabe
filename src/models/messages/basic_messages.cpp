/*
 * Gives the one-value messages their wire form and creates the template for the value types in
 * use.
 */
#include "models/messages/basic_messages.h"

#include "models/wire/field_forms.h"

namespace zubo {

void BasicResponse::Fields(Wire& wire) { wire(As<std::int32_t>(Result)); }

template <class T>
void ValueMessage<T>::Fields(Wire& wire) {
  // The standard counts bool as integral, so it is excluded by name and goes unpacked, like
  // strings and currency.
  if constexpr (std::integral<T> && !std::same_as<T, bool>) {
    wire(Packed(Value));
  } else {
    wire(Value);
  }
}

// The body of Fields is visible only in this source file, so a value type missing from this list
// fails at link time.
template struct ValueMessage<bool>;
template struct ValueMessage<std::uint8_t>;
template struct ValueMessage<std::int16_t>;
template struct ValueMessage<std::uint16_t>;
template struct ValueMessage<std::int32_t>;
template struct ValueMessage<std::uint32_t>;
template struct ValueMessage<std::int64_t>;
template struct ValueMessage<std::string>;
template struct ValueMessage<Currency>;

void IntArrayResponse::Fields(Wire& wire) { wire(Counted<std::int32_t>(Value)); }

void UserRequest::Fields(Wire& wire) { wire(Packed(UserId), Packed(ConnectionId)); }

}  // namespace zubo
