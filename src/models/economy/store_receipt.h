// A receipt of the platform's store: what was bought, by which account, and the store's
// signature over both, which the game server checks with the store's key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zubo {

// The key of the stand-in store, unless the backend's settings name another.
inline constexpr std::string_view DefaultStoreSigningKey = "zubo-stand-in-store-7f3a9c21e48b";

struct StoreReceipt {
  std::string ProductId;
  std::string TransactionId;
  // The account that the game told the store of when it started the purchase.
  std::string AccountId;
  // Ticks of the purchase's date.
  std::int64_t PurchasedAt = 0;
  // For a subscription, the ticks of the date until which the store goes on renewing it; zero
  // for anything else.
  std::int64_t RenewsUntil = 0;
  std::string Signature;

  void Sign(std::string_view key);
  bool IsSignedWith(std::string_view key) const;

  // One line of `name=value` fields split by semicolons.
  std::string Text() const;
  // None for a text that is no receipt.
  static std::optional<StoreReceipt> Parse(std::string_view text);

 private:
  std::string SignedPart() const;
};

}  // namespace zubo
