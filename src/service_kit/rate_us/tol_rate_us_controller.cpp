/*
 * Decides when to ask the player for a rating and runs the platform's review flow. ShowRateUs
 * counts each call in the preferences and compares the count with a remote cadence. A due prompt
 * goes through an internet ping, then one coroutine that fetches the review info and a second that
 * launches the review with it. The two hand the info over through the shared state, which also
 * holds the platform service and the remote values. Initialize creates those values; until then
 * the getters answer with fixed defaults.
 */
#include "service_kit/rate_us/tol_rate_us_controller.h"

#include "engine/storage/preferences.h"
#include "game_management/client/tol_gm.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/utils/internet_connection_controller.h"

namespace TollikRateUs {
namespace {

using platform::ReviewErrorCode;
using TollikCoroutine::CoroutineController;
using TollikGM::RemoteBool;
using TollikGM::RemoteInt;

struct State {
  // The review service is held by plain pointer and not owned, so it must outlive its use here.
  platform::Review* Review = nullptr;
  std::optional<platform::ReviewInfo> ReviewInfo;
  std::unique_ptr<RemoteBool> Enabled;
  std::unique_ptr<RemoteInt> InitialThreshold;
  std::unique_ptr<RemoteInt> Interval;
};

State state;
const StaticReset reset(state);

const TolLog& Log() {
  static const TolLog log{"TolRateUsController", DebugLevels::Debug};
  return log;
}

std::string_view NameOf(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::StoreNotFound: return "StoreNotFound";
    case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    case ReviewErrorCode::InternalError: return "InternalError";
    case ReviewErrorCode::NotSignedIn: break;
  }
  return "NotSignedIn";
}

void SetTotalTryCount(int count) {
  Preferences::SetInt(TolRateUsController::TotalTryCountKey, count);
}

}  // namespace

void TolRateUsController::UseReview(platform::Review* review) { state.Review = review; }

void TolRateUsController::Initialize() {
  // These defaults, true, 2 and 3, are repeated in the getters for calls made before this one, so
  // the two places must agree.
  state.Enabled = std::make_unique<RemoteBool>("rateUsEnabled", true);
  state.InitialThreshold = std::make_unique<RemoteInt>("rateUsInitialThreshold", 2);
  state.Interval = std::make_unique<RemoteInt>("rateUsInterval", 3);
}

bool TolRateUsController::RateUsEnabled() { return state.Enabled ? state.Enabled->Value() : true; }

int TolRateUsController::RateUsInitialThreshold() {
  return state.InitialThreshold ? state.InitialThreshold->Value() : 2;
}

int TolRateUsController::RateUsInterval() { return state.Interval ? state.Interval->Value() : 3; }

int TolRateUsController::RateUsTotalTryCount() { return Preferences::GetInt(TotalTryCountKey); }

bool TolRateUsController::RateUsInitialShown() { return Preferences::GetInt(InitialShownKey) == 1; }

int TolRateUsController::RateUsSuccessfulShownCount() {
  return Preferences::GetInt(SuccessfulShownCountKey);
}

void TolRateUsController::ShowRateUs() {
  // Counted before any check, so calls made while prompts are disabled also move the count.
  SetTotalTryCount(RateUsTotalTryCount() + 1);
  if (!TollikGM::TolGm::IsInitialized() || !RateUsEnabled()) return;
  const int tries = RateUsTotalTryCount();
  const bool isInitial = !RateUsInitialShown();
  const int cadence = isInitial ? RateUsInitialThreshold() : RateUsInterval();
  // A cadence of -1 prompts on each try and 0 on none, with the zero test also guarding the
  // division. With a threshold of 2 and an interval of 3, the second try prompts and restarts the
  // count, and later prompts fall on tries 3 and 6.
  const bool isMet = cadence == -1 || (cadence != 0 && tries % cadence == 0);
  if (!isMet) return;
  if (isInitial) {
    SetTotalTryCount(0);
    Preferences::SetInt(InitialShownKey, 1);
  }
  PingAndInitiate();
}

void TolRateUsController::PingAndInitiate() {
  InternetConnectionController::PingGoogle([](bool isSuccess) {
    if (isSuccess) return InitiateRateUs();
    Log().Warning("Ping not successful");
  });
}

void TolRateUsController::InitiateRateUs() {
  // Written once the ping succeeds and before the review is requested, so the count is of flows
  // begun.
  Preferences::SetInt(ShownKey, 1);
  Preferences::SetInt(SuccessfulShownCountKey, RateUsSuccessfulShownCount() + 1);
  Log().Debug("Initiate Rate Us Android");
  CoroutineController::StartCoroutine(
      RequestReviewInfo(), "TolRateUsControllerRequestReviewInfo", false, [](bool isStopped) {
        const bool isNull = !state.ReviewInfo.has_value();
        Log().Debug(std::string("Request Info Finished. Is PlayReviewInfo null ? ") +
                    BoolText(isNull));
        // A stopped request must not lead to a launch, even if some info is present.
        if (!isStopped && !isNull) {
          CoroutineController::StartCoroutine(LaunchReviewFlow(),
                                              "TolRateUsControllerLaunchReviewFlow");
        }
      });
}

Routine TolRateUsController::RequestReviewInfo() {
  constexpr std::string_view Prefix = "RequestReviewInfo";
  Log().Debug("Start", Prefix);
  if (!state.Review) {
    Log().Warning("Error", Prefix);
    co_return;
  }
  struct Answer {
    bool IsDone = false;
    ReviewErrorCode Code = ReviewErrorCode::NoError;
    std::optional<platform::ReviewInfo> Info;
  };
  // Shared with the callback, which may answer after the routine has been stopped and would
  // otherwise write to a destroyed frame.
  const auto answer = std::make_shared<Answer>();
  state.Review->RequestReviewFlow(
      [answer](ReviewErrorCode code, std::optional<platform::ReviewInfo> info) {
        *answer = {true, code, std::move(info)};
      });
  co_await Until([answer] { return answer->IsDone; });
  if (answer->Code != ReviewErrorCode::NoError) {
    Log().Warning(std::string("Request Review Info Error: ") + std::string(NameOf(answer->Code)),
                  Prefix);
    co_await NextFrame();
    Log().Warning("Error", Prefix);
    co_return;
  }
  if (!answer->Info) {
    Log().Warning("Error", Prefix);
    co_return;
  }
  state.ReviewInfo = std::move(answer->Info);
  Log().Debug("Finished", Prefix);
}

Routine TolRateUsController::LaunchReviewFlow() {
  constexpr std::string_view Prefix = "LaunchReviewFlow";
  Log().Debug("Start", Prefix);
  // Checked again because this runs as a routine of its own, started after the request has ended.
  if (!state.ReviewInfo || !state.Review) {
    Log().Warning("Play Review Info is NULL!", Prefix);
    co_return;
  }
  struct Answer {
    bool IsDone = false;
    ReviewErrorCode Code = ReviewErrorCode::NoError;
  };
  const auto answer = std::make_shared<Answer>();
  state.Review->LaunchReviewFlow(*state.ReviewInfo,
                                 [answer](ReviewErrorCode code) { *answer = {true, code}; });
  co_await Until([answer] { return answer->IsDone; });
  // The info serves one launch, whether or not it succeeded, so the next prompt fetches its own.
  state.ReviewInfo.reset();
  if (answer->Code != ReviewErrorCode::NoError) {
    Log().Warning(std::string("Launch Review Flow Error: ") + std::string(NameOf(answer->Code)),
                  Prefix);
  }
  Log().Debug("Finished", Prefix);
}

}  // namespace TollikRateUs
