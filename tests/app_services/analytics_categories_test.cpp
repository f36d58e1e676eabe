// The buckets in which the game's analytics events report the player's state.
#include "app_services/analytics/analytics_categories.h"

#include <gtest/gtest.h>

#include "app_services/push/one_signal_controller.h"

namespace zubo {
namespace {

namespace Cat = AnalyticsCategories;

// A bucket's upper bound is left out and its lower one included: level 4 is no longer in "01-04"
// but opens "04-07", and 80 moves on from "60-80" to the open last bucket.
TEST(AnalyticsCategoriesTest, EachStateFallsInTheFirstBucketThatHoldsIt) {
  EXPECT_EQ(Cat::OfLevel(1), "01-04");
  EXPECT_EQ(Cat::OfLevel(4), "04-07");
  EXPECT_EQ(Cat::OfLevel(79), "60-80");
  EXPECT_EQ(Cat::OfLevel(80), "80-XXX");
  EXPECT_EQ(Cat::OfMaxStage(2), "01-03");
  EXPECT_EQ(Cat::OfMaxStage(60), "60-80");
  EXPECT_EQ(Cat::OfCrystals(9), "0000-0010");
  EXPECT_EQ(Cat::OfCrystals(999), "500-1000");
  // The same amount falls differently by currency: 9999 crystals reach the open last bucket, while
  // bananas have one more bucket before theirs.
  EXPECT_EQ(Cat::OfCrystals(9999), "9999-XXXXX");
  EXPECT_EQ(Cat::OfBananas(9999), "9999-25000");
  EXPECT_EQ(Cat::OfBananas(25000), "25000-XXXXX");
  EXPECT_EQ(Cat::OfEnergy(0), "No");
  EXPECT_EQ(Cat::OfEnergy(2), "Low");
  EXPECT_EQ(Cat::OfEnergy(8), "High");
  // Only one point of energy separates "High" at 8 from "Full" at 9.
  EXPECT_EQ(Cat::OfEnergy(9), "Full");
  EXPECT_EQ(Cat::OfDeaths(0), "NoDeath");
  EXPECT_EQ(Cat::OfDeaths(3), "01-04");
  EXPECT_EQ(Cat::OfDeaths(99), "99-XXX");
}

TEST(AnalyticsCategoriesTest, ARoundedBucketTakesHalvesToTheEvenNeighbour) {
  struct Case {
    int Value;
    int Size;
    std::string_view Bucket;
  };
  // The value is divided by the size, rounded and multiplied back: 1250 / 100 = 12.5 goes to the
  // even 12 and gives 1200, while 13.5 goes to 14 and gives 1400. Likewise -2.5 goes to -2.
  for (const Case& c :
       {Case{1234, 100, "<1200"}, Case{1250, 100, "<1200"}, Case{1350, 100, "<1400"},
        Case{12, 5, "<10"}, Case{-250, 100, "<-200"}, Case{0, 5, "<0"}}) {
    EXPECT_EQ(Cat::Categorize(c.Value, c.Size), c.Bucket) << c.Value << " by " << c.Size;
  }
}

TEST(AnalyticsCategoriesTest, ProductsAreReportedByTheirKind) {
  EXPECT_EQ(Cat::ContentTypeOf(InAppProductType::PileOfCrystals), "Crystal");
  EXPECT_EQ(Cat::ContentTypeOf(InAppProductType::Weekly), "Subscription");
  EXPECT_EQ(Cat::ContentTypeOf(InAppProductType::RemoveAds), "Feature");
  EXPECT_EQ(Cat::ContentTypeOf(InAppProductType::KingsTreasure), "EquipmentSet");
  // A number that matches no known product gets a name of its own instead of failing.
  EXPECT_EQ(Cat::ContentTypeOf(static_cast<InAppProductType>(99)), "NaN");
  EXPECT_EQ(Cat::ContentTypeOf(StoreProductType::EnergyRefill), "Energy");
  EXPECT_EQ(Cat::ContentTypeOf(static_cast<StoreProductType>(30)), "NaN");
}

TEST(PushTimeTest, APushIsTimedInTheServicesOwnWords) {
  // 9 * 60 + 30 = 570 minutes after midnight make 09:30.
  const DateTime at = DateTime::FromDate(2026, 12, 18) + TimeSpan::FromMinutes(9 * 60 + 30);
  EXPECT_EQ(OneSignalController::FormatSendAfter(at), "Friday, 18 December 2026 09:30:00");
  // A one-digit day and a midnight hour show that the fields are padded with zeros.
  EXPECT_EQ(OneSignalController::FormatSendAfter(DateTime::FromDate(2027, 1, 3)),
            "Sunday, 03 January 2027 00:00:00");
}

}  // namespace
}  // namespace zubo
