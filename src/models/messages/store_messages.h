// The messages of the shops: equipment, card packs, products, offers and the subscription.
#pragma once

#include <string_view>

#include "models/catalogue/product.h"
#include "models/economy/purchases.h"
#include "models/enums/equipment_enums.h"
#include "models/enums/spell_enums.h"
#include "models/messages/basic_messages.h"

namespace zubo {

struct BuyEquipmentRequest {
  EquipmentId Id{};

  void Fields(Wire& wire);
};

struct BuyEquipmentResponse {
  zubo::EquipmentId EquipmentId{};
  // What the server charged.
  Currency Price;

  void Fields(Wire& wire);
};

// The item `None` empties the slot.
struct EquipEquipmentRequest {
  EquipmentSlot Slot{};
  EquipmentId Id{};

  void Fields(Wire& wire);
};

struct EquipEquipmentResponse {
  zubo::EquipmentSlot EquipmentSlot{};
  zubo::EquipmentId EquipmentId{};

  void Fields(Wire& wire);
};

struct BuyCardPackResponse {
  // What the server charged.
  Currency Value;
  zubo::CardPackId CardPackId{};

  void Fields(Wire& wire);
};

struct OpenCardPackResponse {
  zubo::CardPackId CardPackId{};
  // One entry for each card; an id may repeat.
  std::vector<SpellId> SpellCards;

  void Fields(Wire& wire);
};

struct BuyInAppProductRequest {
  // The store's receipt, in chunks short enough to travel as strings.
  std::vector<std::string> ReceiptData;
  InAppProductType ProductType{};
  double Price = 0;
  // The store's currency code.
  std::string Currency;

  BuyInAppProductRequest() = default;
  BuyInAppProductRequest(std::string_view receipt, InAppProductType productType, double price,
                         std::string currency);

  static std::vector<std::string> SplitLongString(std::string_view text);

  // The chunks, joined.
  std::string Receipt() const;

  void Fields(Wire& wire);
};

struct RenewSubscriptionResponse {
  zubo::SubscriptionData SubscriptionData;

  void Fields(Wire& wire);
};

struct OffersActivatedEvent {
  std::vector<InAppProduct> InAppOffers;
  std::vector<StoreProduct> StoreOffers;

  void Fields(Wire& wire);
};

using OffersExpiredRequest = UserRequest;

}  // namespace zubo
