/*
 * Shows a rewarded video at once if one is ready, or else waits for a fill until a time-out. The
 * wait is held in a flag, a counter and a subscription to AdRequestResult, and the flag and the
 * subscription can end at different times. After the close, the reward flag decides between
 * Watched and Aborted, and the finish event returns the reason and parameters stored at the start.
 */
#include "game_management/client/tol_gm.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/reports/tol_gm_reporting.h"
#include "game_management/utils/internet_connection_controller.h"
#include "service_kit/ads/tol_ad.h"

namespace TollikAds {

bool TolAd::IsRewardedVideoWatchable() const {
  return InternetConnectionController::HasConnection() && _isRewardedVideoEnabled;
}

void TolAd::StartRewardedVideo(std::string reason,
                               std::optional<RewardedVideoParameters> parameters) {
  if (!_isRewardedVideoEnabled) {
    Log.Warning("Rewarded Video is disabled", "StartRewardedVideo");
    return;
  }
  RewardedAttempted.Raise();
  // Kept for FinishClosedRewardedVideo; another request before then replaces both the reason and
  // the parameters.
  _rewardedVideoReason = std::move(reason);
  _rewardedVideoParameters = std::move(parameters).value_or(RewardedVideoParameters{});
  if (IsRewardedVideoReady()) {
    // Raised just before the show, here and after a wait, so that a stopwatch restarted on it
    // measures the video and not the wait.
    RewardedVideoStartRequestReceivedLocally.Raise();
    _sdk->ShowRewardedVideo();
    return;
  }
  WaitForRewardedVideo();
  Log.Debug("Rewarded Video is NOT available yet!", "StartRewardedVideo");
}

void TolAd::WaitForRewardedVideo() {
  Log.Debug("Waiting for rewarded video to fill");
  _isWaitingForRewardedVideo = true;
  StartedToWaitForRewardedVideo.Raise();
  // Each request takes a new number for its own time-out, since a queued time-out is not
  // cancelled.
  CoroutineController::DoAfterGivenTime(
      static_cast<float>(RewardedVideoWaitTimeout),
      Bind(this, [this, wait = ++_rewardedWait] { OnRewardedWaitTimedOut(wait); }));
  // A second request while one waits would otherwise show the video twice at its fill.
  if (_waitSubscription != Subscription::None) return;
  _waitSubscription = AdRequestResult.Subscribe(this, &TolAd::OnWaitedAdRequestResult);
}

void TolAd::OnWaitedAdRequestResult(AdFormat format, AdNetworkResult result) {
  if (format != AdFormat::RewardedVideo) return;
  // The first rewarded result ends the subscription, whatever it says. After NoFill or Fail the
  // waiting flag stays set, so the time-out still reports the end of the request.
  AdRequestResult.Unsubscribe(std::exchange(_waitSubscription, Subscription::None));
  if (result != AdNetworkResult::Fill) return;
  // The time-out came first and has already ended this request.
  if (!_isWaitingForRewardedVideo) return;
  Log.Debug("Rewarded result is fill.", "OnAdRequestResult");
  _isWaitingForRewardedVideo = false;
  StoppedToWaitForRewardedVideo.Raise();
  Log.Debug("Showing rewarded video");
  RewardedVideoStartRequestReceivedLocally.Raise();
  _sdk->ShowRewardedVideo();
}

// Only the latest request can time out: if a second one raised the counter to 2, the time-out with
// number 1 returns here and the second request keeps its full wait.
void TolAd::OnRewardedWaitTimedOut(int wait) {
  if (!_isWaitingForRewardedVideo || wait != _rewardedWait) return;
  _isWaitingForRewardedVideo = false;
  Log.Debug(fmt::format("Dismiss fail error: Rewarded Video Timeout with {} seconds",
                        RewardedVideoWaitTimeout),
            "OnVideoDismissOnFail");
  // This also reaches OnWaitedAdRequestResult if it is still subscribed, and so ends that
  // subscription.
  AdRequestResult.Raise(AdFormat::RewardedVideo, AdNetworkResult::NoFill);
  RewardedVideoWatchableStateChanged.Raise(IsRewardedVideoWatchable());
  AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::NotAvailable);
}

void TolAd::OnRewardedVideoAvailabilityChanged(bool isAvailable) {
  Log.Info(
      fmt::format("OnRewardedVideoAvailabilityChanged. IsAvailable: {}", BoolText(isAvailable)),
      "OnRewardedVideoLoaded");
  // Loss of availability raises no event; a fill is what releases a waiting request.
  if (isAvailable) AdRequestResult.Raise(AdFormat::RewardedVideo, AdNetworkResult::Fill);
}

void TolAd::OnRewardedVideoShown() {
  Log.Info("Rewarded Video Shown", "OnRewardedVideoShown");
  if (TolGm::IsSetUp()) TolGm::Reporting().SaveAdWatched(AdFormat::RewardedVideo);
  AdStarted.Raise(AdFormat::RewardedVideo);
}

void TolAd::OnVideoReceivedReward(const std::string& /*placement*/) {
  Log.Info("Rewarded Video Received Reward", "OnVideoReceivedReward");
  // Only noted here; FinishClosedRewardedVideo reads it after the close delay.
  _videoWatchedState = true;
}

void TolAd::OnRewardedVideoClicked(const std::string& /*placement*/) {
  Log.Info("Rewarded Video Clicked", "OnRewardedVideoClicked");
}

// The reward may come a moment after the close, so the result waits for it.
void TolAd::OnRewardedVideoClosed() {
  Log.Info("Rewarded Video Closed", "OnRewardedVideoClosed");
  CoroutineController::DoAfterGivenTime(RewardedCloseDelay,
                                        Bind(this, &TolAd::FinishClosedRewardedVideo));
}

void TolAd::FinishClosedRewardedVideo() {
  const AdUserResult result = _videoWatchedState ? AdUserResult::Watched : AdUserResult::Aborted;
  Log.Debug(fmt::format("Rewarded Video Watch State {}", result));
  // Cleared before the events, so a later video without a reward cannot inherit Watched.
  _videoWatchedState = false;
  AdFinished.Raise(AdFormat::RewardedVideo, result);
  RewardedVideoFinished.Raise(_rewardedVideoReason, result, _rewardedVideoParameters);
}

void TolAd::OnRewardedVideoFailedToPlay(const platform::AdError& error) {
  Log.Warning(fmt::format("Warning! Description: {}, Code: {}, ErrorCode: {}", error.Description,
                          error.Code, error.Code),
              "OnRewardedVideoFailedToPlay");
  // A reward noted before the failure must not pass to the next video.
  _videoWatchedState = false;
  Log.Debug("Enqueue rewarded video");
  AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::Error);
}

}  // namespace TollikAds
