/*
 * Plays the review flow in two steps: a request yields numbered review information or the scripted
 * error, and a launch opens the card or fails the same way. An opened card keeps the caller's
 * answer in `_launchAnswer` until a button ends it through `Leave`. Answers are delivered later,
 * not inside the call.
 */
#include "stand_ins/analytics/review_stand_in.h"

#include "foundation/coroutine_controller.h"
#include "stand_ins/analytics/services_script.h"

namespace zubo {

// The card must exist before any launch, since `LaunchReviewFlow` uses `_dialog` without a check.
void ReviewStandIn::OnCreate() { BuildDialog(); }

void ReviewStandIn::RequestReviewFlow(
    std::function<void(platform::ReviewErrorCode, std::optional<platform::ReviewInfo>)> answer) {
  const platform::ReviewErrorCode error = ServicesScript::Current().ReviewRequestError;
  _recorder.Record("RequestReviewFlow", {{"error", static_cast<int>(error)}});
  std::optional<platform::ReviewInfo> info;
  if (error == platform::ReviewErrorCode::NoError) {
    // The count rises only on success, so the first good request gives `review-1` even after
    // failed ones.
    info = platform::ReviewInfo{fmt::format("review-{}", ++_requestCount)};
  }
  CoroutineController::DoAfterGivenTime(
      0, Bind(this, [answer = std::move(answer), error, info] { answer(error, info); }));
}

void ReviewStandIn::LaunchReviewFlow(const platform::ReviewInfo& /*info*/,
                                     std::function<void(platform::ReviewErrorCode)> answer) {
  const platform::ReviewErrorCode error = ServicesScript::Current().ReviewLaunchError;
  _recorder.Record("LaunchReviewFlow", {{"error", static_cast<int>(error)}});
  if (error != platform::ReviewErrorCode::NoError) {
    CoroutineController::DoAfterGivenTime(
        0, Bind(this, [answer = std::move(answer), error] { answer(error); }));
    return;
  }
  _launchAnswer = std::move(answer);
  _dialog->SetActive(true);
}

void ReviewStandIn::Rate() { Leave("Rated"); }

void ReviewStandIn::NotNow() { Leave("NotNow"); }

void ReviewStandIn::Leave(std::string_view how) {
  // An empty answer means that no launch is waiting, so a second tap neither records nor answers
  // again.
  if (!_launchAnswer) return;
  _dialog->SetActive(false);
  _recorder.Record(how);
  // The exchange empties the member at once, before the delay. The caller gets `NoError` for both
  // buttons; only the recorder tells them apart.
  CoroutineController::DoAfterGivenTime(0, Bind(this, [answer = std::exchange(_launchAnswer, {})] {
                                          answer(platform::ReviewErrorCode::NoError);
                                        }));
}

}  // namespace zubo
