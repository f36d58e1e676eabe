/*
 * Turns a `StoreReceipt` into one string and back, and signs it. `Sign` and `IsSignedWith` both
 * work on the text from `SignedPart`, so a change to its format makes earlier signatures fail.
 * `Parse` checks only the form of a receipt; whether the signature matches is for the caller to
 * ask with `IsSignedWith`.
 */
#include "models/economy/store_receipt.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

#include "engine/storage/crypto.h"

namespace zubo {
namespace {

constexpr std::string_view Version = "receipt1";

// The whole text must be one number: "12x" and an empty text both give nothing.
std::optional<std::int64_t> NumberIn(std::string_view text) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

bool IsPlain(std::string_view value) { return value.find_first_of(";=") == std::string_view::npos; }

}  // namespace

std::string StoreReceipt::SignedPart() const {
  return fmt::format("{};product={};transaction={};account={};at={};renews={}", Version, ProductId,
                     TransactionId, AccountId, PurchasedAt, RenewsUntil);
}

void StoreReceipt::Sign(std::string_view key) {
  Signature = engine::SignatureOf(SignedPart(), key);
}

bool StoreReceipt::IsSignedWith(std::string_view key) const {
  // A receipt that was never signed fails here, before any signature is computed.
  return !Signature.empty() &&
         engine::SecretsMatch(Signature, engine::SignatureOf(SignedPart(), key));
}

std::string StoreReceipt::Text() const { return fmt::format("{};sig={}", SignedPart(), Signature); }

std::optional<StoreReceipt> StoreReceipt::Parse(std::string_view text) {
  std::vector<std::string_view> parts;
  // The `<=` lets a text that ends in ';' yield a last, empty part, which then counts below.
  // Without a further ';' the end is the size of the text, and the next start lies past it.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(';', start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  constexpr std::string_view Names[] = {
      "product=", "transaction=", "account=", "at=", "renews=", "sig="};
  // Seven parts are needed: the version and six named values, which must come in the order of
  // `Names`.
  if (parts.size() != std::size(Names) + 1 || parts[0] != Version) return std::nullopt;
  std::string_view values[std::size(Names)];
  for (size_t i = 0; i < std::size(Names); ++i) {
    if (!parts[i + 1].starts_with(Names[i])) return std::nullopt;
    values[i] = parts[i + 1].substr(Names[i].size());
    // The split has already removed each ';', so this catches a second '=' within a value.
    if (!IsPlain(values[i])) return std::nullopt;
  }
  const auto at = NumberIn(values[3]);
  const auto renews = NumberIn(values[4]);
  if (!at || !renews) return std::nullopt;
  return StoreReceipt{.ProductId = std::string(values[0]),
                      .TransactionId = std::string(values[1]),
                      .AccountId = std::string(values[2]),
                      .PurchasedAt = *at,
                      .RenewsUntil = *renews,
                      .Signature = std::string(values[5])};
}

}  // namespace zubo
