// The rating prompt's cadence as the game-management service tunes it: which tries open the
// review, and that tries are counted whatever the settings say.
#include "engine/storage/preferences.h"
#include "game_management/game_management_test.h"
#include "service_kit/rate_us/tol_rate_us_controller.h"

namespace TollikRateUs {
namespace {

// Answers at once that a review may be shown, and counts how often it was asked.
class CountingReview final : public platform::Review {
 public:
  void RequestReviewFlow(
      std::function<void(platform::ReviewErrorCode, std::optional<platform::ReviewInfo>)> answer)
      override {
    ++Requests;
    answer(platform::ReviewErrorCode::NoError, platform::ReviewInfo{"review"});
  }
  void LaunchReviewFlow(const platform::ReviewInfo& /*info*/,
                        std::function<void(platform::ReviewErrorCode)> answer) override {
    answer(platform::ReviewErrorCode::NoError);
  }

  int Requests = 0;
};

class RateUsTest : public TollikGM::GameManagementTest {
 protected:
  RateUsTest() { TolRateUsController::UseReview(&_review); }

  // A new run of the game, against the service's settings as they are now.
  void Relaunch() {
    RestartClient();
    TolRateUsController::UseReview(&_review);
    LaunchAndRegister();
    TolRateUsController::Initialize();
  }

  // The tries, from the first, on which the review opened.
  std::vector<int> PromptedTries(int tries) {
    std::vector<int> prompted;
    for (int tryNumber = 1; tryNumber <= tries; ++tryNumber) {
      const int before = _review.Requests;
      TolRateUsController::ShowRateUs();
      RunSeconds(0.5);
      if (_review.Requests > before) prompted.push_back(tryNumber);
    }
    return prompted;
  }

  CountingReview _review;
};

TEST_F(RateUsTest, TheReviewOpensOnTheRemotelyTunedCadence) {
  const struct {
    std::string_view Settings;
    int Tries;
    std::vector<int> Prompted;
  } cases[] = {
      // The second try, then every third after it.
      {"{}", 11, {2, 5, 8, 11}},
      {R"({"rateUsInterval": -1})", 4, {2, 3, 4}},
      {R"({"rateUsInterval": 0})", 6, {2}},
      {R"({"rateUsInitialThreshold": 1, "rateUsInterval": 2})", 5, {1, 3, 5}},
      {R"({"rateUsInitialThreshold": 0})", 4, {}},
      {R"({"rateUsEnabled": false})", 4, {}},
  };
  for (const auto& [settings, tries, prompted] : cases) {
    SCOPED_TRACE(settings);
    Preferences::DeleteAll();
    Configure(fmt::format(R"({{"settings": {}}})", settings));
    Relaunch();
    EXPECT_EQ(PromptedTries(tries), prompted);
  }
}

// Switched off, the tries still count, so the cadence goes on from there once it is back on.
TEST_F(RateUsTest, TriesCountWhileThePromptIsOffOrTheClientIsNotReady) {
  TolRateUsController::Initialize();
  TolRateUsController::ShowRateUs();
  RunSeconds(0.5);
  EXPECT_EQ(TolRateUsController::RateUsTotalTryCount(), 1);
  EXPECT_EQ(_review.Requests, 0);

  Configure(R"({"settings": {"rateUsEnabled": false}})");
  LaunchAndRegister();
  TolRateUsController::Initialize();
  EXPECT_TRUE(PromptedTries(2).empty());
  EXPECT_EQ(TolRateUsController::RateUsTotalTryCount(), 3);

  Configure(R"({"settings": {}})");
  Relaunch();
  // The fourth try is a multiple of the first cadence, 2.
  EXPECT_EQ(PromptedTries(1), std::vector<int>{1});
  EXPECT_TRUE(TolRateUsController::RateUsInitialShown());
}

}  // namespace
}  // namespace TollikRateUs
