// Receipts as the stand-in store signs them, for tests that pay the backend directly.
#pragma once

#include <string>

#include "models/catalogue/product.h"
#include "models/economy/store_receipt.h"

namespace zubo {

inline std::string SignedReceipt(InAppProductType type, std::int64_t accountId,
                                 std::string transactionId, std::int64_t renewsUntil = 0,
                                 std::string_view key = DefaultStoreSigningKey) {
  InAppProduct product;
  product.InAppProductType = type;
  StoreReceipt receipt{.ProductId = product.ItemKey(),
                       .TransactionId = std::move(transactionId),
                       .AccountId = std::to_string(accountId),
                       .RenewsUntil = renewsUntil};
  receipt.Sign(key);
  return receipt.Text();
}

}  // namespace zubo
