#include "bench/soak.h"

#include <gmock/gmock.h>

namespace zubo::bench {
namespace {

// What one round may leave more or less of in the main menu without having leaked it: the menu
// shows a little more or less after a race, by what the race earned.
constexpr size_t ObjectSlack = 30;
constexpr size_t SubscriptionSlack = 20;

TEST(SoakTest, StagesAndRacesInTurnLeaveTheCountsLevel) {
  const SoakFigures soak = Soak(20, 4);
  EXPECT_GT(soak.First.Objects, 1000U);
  EXPECT_LE(soak.Last.Objects, soak.First.Objects + ObjectSlack);
  EXPECT_LE(soak.Last.Subscriptions, soak.First.Subscriptions + SubscriptionSlack);
}

}  // namespace
}  // namespace zubo::bench
