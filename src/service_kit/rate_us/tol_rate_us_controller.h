// Decides when to ask the player for a store rating, and then runs the platform's in-app review.
// Each call of `ShowRateUs` counts a try; the review opens on tries that fall on a remotely tuned
// cadence, and only after a connectivity ping has succeeded.
#pragma once

#include "game_management/remote_settings/remote_variable.h"
#include "platform/review.h"

namespace TollikRateUs {

using namespace TollikUtils;

class TolRateUsController {
 public:
  static constexpr std::string_view TotalTryCountKey = "rateUsTotalTryCount";
  static constexpr std::string_view InitialShownKey = "rateUsInGameInitialShown";
  static constexpr std::string_view SuccessfulShownCountKey = "rateUsSuccessfulShownCount";
  static constexpr std::string_view ShownKey = "tollikRateUsShown";

  // The platform's review, until `ResetEngine`. Without one no review opens.
  static void UseReview(platform::Review* review);

  // Once, when the first scene has loaded.
  static void Initialize();
  static void ShowRateUs();

  static int RateUsTotalTryCount();
  static bool RateUsInitialShown();
  static int RateUsSuccessfulShownCount();
  // Until the remote settings arrive, the defaults.
  static bool RateUsEnabled();
  static int RateUsInitialThreshold();
  static int RateUsInterval();

 private:
  static void PingAndInitiate();
  static void InitiateRateUs();
  static Routine RequestReviewInfo();
  static Routine LaunchReviewFlow();
};

}  // namespace TollikRateUs
