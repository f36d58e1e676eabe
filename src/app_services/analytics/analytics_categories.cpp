/*
 * Turns numbers and product types into the short texts that the analytics events carry. The range
 * functions hold a table of exclusive upper limits and share one search, which takes the first
 * limit above the value and has a last name for whatever lies beyond. `Categorize` rounds to a
 * step instead, and product types are grouped by the numbers of their enums. No state is kept, and
 * the returned views point to string literals, so they stay valid.
 */
#include "app_services/analytics/analytics_categories.h"

#include <fmt/format.h>

#include <cmath>

namespace zubo::AnalyticsCategories {
namespace {

// `Below` is exclusive, and 64 bits wide so that a `uint32_t` count fits without wrapping.
struct Bucket {
  int64_t Below;
  std::string_view Name;
};

// The tables must ascend, because the first limit above the value wins. Level 4 is not below 4 but
// is below 7, so it gives "04-07"; level 80 passes every limit and gives `rest`.
template <size_t N>
std::string_view Find(const Bucket (&buckets)[N], int64_t value, std::string_view rest) {
  for (const Bucket& bucket : buckets) {
    if (value < bucket.Below) return bucket.Name;
  }
  return rest;
}

}  // namespace

std::string_view OfLevel(int level) {
  static constexpr Bucket Buckets[] = {{4, "01-04"},  {7, "04-07"},  {10, "07-10"},
                                       {15, "10-15"}, {20, "15-20"}, {30, "20-30"},
                                       {40, "30-40"}, {60, "40-60"}, {80, "60-80"}};
  return Find(Buckets, level, "80-XXX");
}

std::string_view OfMaxStage(int stage) {
  static constexpr Bucket Buckets[] = {{3, "01-03"},  {6, "03-06"},  {10, "06-10"},
                                       {15, "10-15"}, {20, "15-20"}, {30, "20-30"},
                                       {40, "30-40"}, {60, "40-60"}, {80, "60-80"}};
  return Find(Buckets, stage, "80-XXX");
}

std::string_view OfCrystals(uint32_t crystals) {
  static constexpr Bucket Buckets[] = {
      {10, "0000-0010"},   {50, "0010-0050"},   {100, "0050-0100"},
      {250, "0100-0250"},  {500, "0250-0500"},  {1000, "500-1000"},
      {2500, "1000-2500"}, {5000, "2500-5000"}, {9999, "5000-9999"}};
  return Find(Buckets, crystals, "9999-XXXXX");
}

std::string_view OfBananas(uint32_t bananas) {
  static constexpr Bucket Buckets[] = {
      {50, "0000-0050"},   {100, "0050-0100"},  {250, "0100-0250"},
      {500, "0250-0500"},  {1000, "500-1000"},  {2500, "1000-2500"},
      {5000, "2500-5000"}, {9999, "5000-9999"}, {25000, "9999-25000"}};
  return Find(Buckets, bananas, "25000-XXXXX");
}

std::string_view OfEnergy(int energy) {
  // Zero has its own name and must be caught first, or the search would call it "Low".
  if (energy == 0) return "No";
  static constexpr Bucket Buckets[] = {{3, "Low"}, {6, "Mid"}, {9, "High"}};
  return Find(Buckets, energy, "Full");
}

std::string_view OfDeaths(int deaths) {
  if (deaths == 0) return "NoDeath";
  static constexpr Bucket Buckets[] = {{4, "01-04"},  {10, "04-10"}, {15, "10-15"}, {20, "15-20"},
                                       {30, "20-30"}, {50, "30-50"}, {99, "50-99"}};
  return Find(Buckets, deaths, "99-XXX");
}

// The quotient is taken in single precision, as the services have always been sent it.
std::string Categorize(int value, int size) {
  // `size` must not be zero: the float division would not stop, but put an infinity or NaN into
  // the text.
  const float quotient = static_cast<float>(value) / static_cast<float>(size);
  const float rounded = std::nearbyint(quotient);
  return fmt::format("<{}", rounded * static_cast<float>(size));
}

std::string_view ContentTypeOf(InAppProductType type) {
  // The groups are ranges of enum numbers, so a new product needs a number inside its group's
  // range, or a new line here, to be reported as other than "NaN".
  const int value = static_cast<int>(type);
  if (value >= 1 && value <= 5) return "Crystal";
  if (value == 15) return "Subscription";
  if (value == 20) return "Feature";
  if (value >= 30 && value <= 33) return "Offer";
  if (value >= 40 && value <= 43) return "EquipmentSet";
  return "NaN";
}

std::string_view ContentTypeOf(StoreProductType type) {
  const int value = static_cast<int>(type);
  if (value >= 1 && value <= 5) return "Banana";
  if (value >= 10 && value <= 11) return "Energy";
  if (value >= 20 && value <= 28) return "SpellPack";
  if (value >= 40 && value <= 54) return "Ticket";
  return "NaN";
}

}  // namespace zubo::AnalyticsCategories
