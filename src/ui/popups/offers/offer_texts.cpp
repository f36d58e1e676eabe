/*
 * Builds the strings for offers and for the weekly subscription from catalogue data, store
 * listings and translated terms. Prices are turned into whole cents before any arithmetic or
 * formatting, so the current and the old price round in a controlled way. Subscription gathers its
 * texts in one call and reuses the price formatting, passing the result on to the legal text
 * through the shared localization parameters.
 */
#include "ui/popups/offers/offer_texts.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/text/localization.h"
#include "progression/purchases/in_app_controller.h"
#include "race/zubo.h"

namespace zubo::OfferTexts {
namespace {

// In cents, so that 8.00 with 20 off was 9.60 and not 9.599999.
std::string Cents(std::string_view code, int64_t cents) {
  // The remainder is padded to two digits: 1205 cents with USD gives "USD 12.05".
  return fmt::format("{} {}.{:02}", code, cents / 100, cents % 100);
}

// Rounds instead of cutting off, because 4.35 * 100 comes out just below 435 in a double and would
// lose a cent.
int64_t CentsOf(double price) { return std::llround(price * 100); }

}  // namespace

std::string Name(const Offer& offer) {
  return engine::Localization::Translate(std::string(NameTermPrefix) + TypeNameOf(offer));
}

std::string Price(std::string_view isoCurrencyCode, double price) {
  return Cents(isoCurrencyCode, CentsOf(price));
}

std::string OldPrice(std::string_view isoCurrencyCode, double price, int discountPercentage) {
  // Counted in hundredths of a cent, so the division leaves an exact remainder to round by.
  const int64_t scaled = CentsOf(price) * (100 + discountPercentage);
  int64_t cents = scaled / 100;
  const int64_t rest = scaled % 100;
  // Half to even.
  if (rest > 50 || (rest == 50 && cents % 2 != 0)) ++cents;
  return Cents(isoCurrencyCode, cents);
}

std::string Discount(int discountPercentage) {
  return fmt::format("%{}\n{}", discountPercentage,
                     engine::Localization::Translate(std::string(NameTermPrefix) + "Off"));
}

std::string Countdown(engine::TimeSpan left) {
  // Fractions of a second are cut off and negative spans count as 0. 90061 seconds give 25:01:01.
  const int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>(left.TotalSeconds()));
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

SubscriptionTexts Subscription() {
  const auto term = [](std::string_view name) {
    return std::string(SubscriptionTermPath) + std::string(name);
  };
  SubscriptionTexts texts;
  texts.Benefits = fmt::format("{}\n{}\n{}\n{}", Localization::Translate(term("DoubleXPEnergy")),
                               Localization::Translate(term("XclusiveEquips")),
                               Localization::Translate(term("SpecialFrame")),
                               Localization::Translate(term("RemoveAds")));
  const ZuBo& root = *ZuBo::Instance();
  const platform::StoreProduct* weekly =
      root.InAppController ? root.InAppController->GetStoreProduct(InAppProductType::Weekly)
                           : nullptr;
  // The same string goes to the price label and into the legal text, so the two cannot differ.
  texts.Price = weekly ? Price(weekly->IsoCurrencyCode, weekly->LocalizedPrice)
                       : Price(SubscriptionPlaceholderCurrency, SubscriptionPlaceholderPrice);
  // Has to be set before the legal text is translated, since the translation reads it from these
  // parameters.
  root.LocalizationParameters->Set("SubscriptionFee", texts.Price);
  texts.Legal = Localization::Translate(term("Placeholder"), *root.LocalizationParameters);
  texts.Duration = Localization::Translate(term("Week"));
  return texts;
}

}  // namespace zubo::OfferTexts
