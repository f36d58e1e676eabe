// The texts that every offer's screen shows the same way: its name, its prices and its countdown.
#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "models/catalogue/offer.h"

namespace zubo::OfferTexts {

inline constexpr std::string_view NameTermPrefix = "Update 1.1/Offers/";

std::string Name(const Offer& offer);
// "USD 4.99".
std::string Price(std::string_view isoCurrencyCode, double price);
// What the price was before the discount: price x (100 + discount) / 100, to the cent.
std::string OldPrice(std::string_view isoCurrencyCode, double price, int discountPercentage);
// "%50", a line break and the word for "off".
std::string Discount(int discountPercentage);
// Whole hours, which may pass 99, then minutes and seconds.
std::string Countdown(engine::TimeSpan left);

inline constexpr std::string_view SubscriptionTermPath = "StoreProducts/Subscription/";
// Shown while the store does not list the weekly product.
inline constexpr std::string_view SubscriptionPlaceholderCurrency = "TRY";
inline constexpr double SubscriptionPlaceholderPrice = 99.55;

// What the weekly subscription's screens say of it.
struct SubscriptionTexts {
  std::string Benefits;
  std::string Price;
  // Quotes the price.
  std::string Legal;
  std::string Duration;
};
// Also sets the shared parameter "SubscriptionFee", which the legal text quotes.
SubscriptionTexts Subscription();

}  // namespace zubo::OfferTexts
