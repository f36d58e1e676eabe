/*
 * Lays out the shop messages and cuts a long store receipt into pieces that fit the wire. The
 * constructor of `BuyInAppProductRequest` splits the receipt, `Fields` carries the chunks as a
 * counted list, and `Receipt` joins them again in order on the other end.
 */
#include "models/messages/store_messages.h"

#include <utility>

#include "models/wire/field_forms.h"

namespace zubo {

namespace {

constexpr std::size_t ReceiptChunkLength = 30000;
constexpr std::size_t MaxContinuationBytes = 3;

// UTF-8 continuation bytes have the bit pattern 10xxxxxx, that is 0x80 to 0xBF.
bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// A chunk never ends inside a character, since each must be valid text on its own.
std::size_t NextChunkLength(std::string_view text) {
  if (text.size() <= ReceiptChunkLength) {
    return text.size();
  }
  std::size_t length = ReceiptChunkLength;
  // A four-byte character starting at byte 29998 puts continuation bytes at 30000 and 29999, so
  // the cut moves back to 29998. The lower bound of 29997 ends the search even in text that is not
  // valid UTF-8.
  while (length > ReceiptChunkLength - MaxContinuationBytes && IsUtf8Continuation(text[length])) {
    --length;
  }
  return length;
}

}  // namespace

void BuyEquipmentRequest::Fields(Wire& wire) { wire(As<std::int32_t>(Id)); }

void BuyEquipmentResponse::Fields(Wire& wire) { wire(EquipmentId, Price); }

void EquipEquipmentRequest::Fields(Wire& wire) {
  // The slot takes 32 bits here but 16 in the response.
  wire(As<std::int32_t>(Slot), As<std::int32_t>(Id));
}

void EquipEquipmentResponse::Fields(Wire& wire) {
  wire(As<std::int16_t>(EquipmentSlot), EquipmentId);
}

void BuyCardPackResponse::Fields(Wire& wire) { wire(Value, CardPackId); }

void OpenCardPackResponse::Fields(Wire& wire) { wire(CardPackId, SpellCards); }

BuyInAppProductRequest::BuyInAppProductRequest(std::string_view receipt,
                                               InAppProductType productType, double price,
                                               std::string currency)
    : ReceiptData(SplitLongString(receipt)),
      ProductType(productType),
      Price(price),
      Currency(std::move(currency)) {}

std::vector<std::string> BuyInAppProductRequest::SplitLongString(std::string_view text) {
  std::vector<std::string> chunks;
  // Each pass removes at least one byte, so the loop ends. An ASCII text of 70000 bytes gives
  // chunks of 30000, 30000 and 10000; an empty one gives none.
  while (!text.empty()) {
    const std::size_t length = NextChunkLength(text);
    chunks.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return chunks;
}

std::string BuyInAppProductRequest::Receipt() const {
  std::string receipt;
  for (const std::string& chunk : ReceiptData) {
    receipt += chunk;
  }
  return receipt;
}

void BuyInAppProductRequest::Fields(Wire& wire) {
  wire(Counted<std::int32_t>(ReceiptData), ProductType, Price, Currency);
}

void RenewSubscriptionResponse::Fields(Wire& wire) { wire(SubscriptionData); }

void OffersActivatedEvent::Fields(Wire& wire) { wire(InAppOffers, StoreOffers); }

}  // namespace zubo
