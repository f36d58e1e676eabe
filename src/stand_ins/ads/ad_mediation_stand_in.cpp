/*
 * Plays the part of an ad service through two paths. A load goes from StartLoad, after a scripted
 * delay, to FinishLoad, which sets the loaded flag and raises the result. A show uses up that
 * flag, runs Play on the placeholder and ends in OnCloseClicked. One ad at most is showing at a
 * time, held in _showing, and banners stand apart from this.
 */
#include "stand_ins/ads/ad_mediation_stand_in.h"

#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "ui/kit/push_button.h"

namespace zubo {
namespace {

using platform::AdUnitKind;

constexpr std::string_view StandInNetwork = "StandInNetwork";
constexpr std::string_view StandInPlacement = "DefaultPlacement";

std::string_view NameOf(AdUnitKind kind) {
  switch (kind) {
    case AdUnitKind::Banner: return "banner";
    case AdUnitKind::Interstitial: return "interstitial";
    case AdUnitKind::RewardedVideo: break;
  }
  return "rewarded_video";
}

}  // namespace

void AdMediationStandIn::OnCreate() {
  AdScript::Changed.Subscribe(this, &AdMediationStandIn::OnScriptChanged);
}

// Passes the action on with a delay of 0, for the events that follow a show, a failed show, a
// reward or a close.
void AdMediationStandIn::Later(Action action) const {
  CoroutineController::DoAfterGivenTime(0, Bind(this, std::move(action)));
}

void AdMediationStandIn::Init(const std::string& appKey, AdUnitKind kind) {
  _recorder.Record("Init", {{"appKey", StandInRecorder::Redacted(appKey)}, {"unit", NameOf(kind)}});
  // Only rewarded videos load by themselves, and only from the first such call. Banners and
  // interstitials wait for their own load calls.
  if (kind != AdUnitKind::RewardedVideo || _isRewardedVideoInitialized) return;
  _isRewardedVideoInitialized = true;
  StartLoad(Load::RewardedVideo);
}

void AdMediationStandIn::SetAdaptersDebug(bool isOn) {
  _recorder.Record("SetAdaptersDebug", {{"isOn", isOn}});
}

void AdMediationStandIn::SetUserId(const std::string& userId) {
  _recorder.Record("SetUserId", {{"userId", StandInRecorder::Redacted(userId)}});
}

void AdMediationStandIn::SetConsent(bool hasConsent) {
  _recorder.Record("SetConsent", {{"hasConsent", hasConsent}});
}

void AdMediationStandIn::SetMetaData(const std::string& key, const std::string& value) {
  _recorder.Record("SetMetaData", {{"key", key}, {"value", value}});
}

void AdMediationStandIn::OnApplicationPause(bool isPaused) {
  _recorder.Record("OnApplicationPause", {{"isPaused", isPaused}});
}

void AdMediationStandIn::ValidateIntegration() { _recorder.Record("ValidateIntegration"); }

void AdMediationStandIn::LoadBanner(platform::BannerPosition position) {
  _recorder.Record("LoadBanner",
                   {{"position", position == platform::BannerPosition::Top ? "top" : "bottom"}});
  StartLoad(Load::Banner);
}

void AdMediationStandIn::DisplayBanner() {
  _recorder.Record("DisplayBanner");
  // Without a loaded banner the call is recorded and nothing else happens. With one, each call
  // reports a new impression, even if the banner is already visible.
  if (!_isBannerLoaded) return;
  if (!_banner) BuildBanner();
  _banner->SetActive(true);
  ImpressionDataReady.Raise({.AdUnit = "banner",
                             .AdNetwork = std::string(StandInNetwork),
                             .InstanceName = "Banner",
                             .Revenue = BannerRevenue,
                             .Country = "US",
                             .Placement = std::string(StandInPlacement),
                             .EncryptedCpm = "stand-in",
                             .AllData = "banner impression of the stand-in"});
}

void AdMediationStandIn::HideBanner() {
  _recorder.Record("HideBanner");
  // The banner stays loaded and built, so it can be displayed again without another load.
  if (_banner) _banner->SetActive(false);
}

void AdMediationStandIn::LoadInterstitial() {
  _recorder.Record("LoadInterstitial");
  StartLoad(Load::Interstitial);
}

void AdMediationStandIn::ShowInterstitial() {
  _recorder.Record("ShowInterstitial");
  Show(AdUnitKind::Interstitial);
}

void AdMediationStandIn::ShowRewardedVideo() {
  _recorder.Record("ShowRewardedVideo");
  Show(AdUnitKind::RewardedVideo);
}

// Ads that are already loaded go stale, as if they had expired, and load again as now scripted.
void AdMediationStandIn::OnScriptChanged() {
  // An interstitial that is still loading needs no restart, since FinishLoad reads the script as
  // it stands at that time.
  if (_isInterstitialLoaded) {
    _isInterstitialLoaded = false;
    StartLoad(Load::Interstitial);
  }
  // A video that is still loading does start again, as it may be waiting between two tries. The
  // new attempt makes the waiting one void.
  if (_isRewardedVideoLoaded || _isLoading[static_cast<size_t>(Load::RewardedVideo)]) {
    // The flag is cleared before the event goes out, so a listener that asks for availability gets
    // the same answer.
    if (std::exchange(_isRewardedVideoLoaded, false)) RewardedVideoAvailabilityChanged.Raise(false);
    StartLoad(Load::RewardedVideo);
  }
}

void AdMediationStandIn::StartLoad(Load load) {
  const auto index = static_cast<size_t>(load);
  _isLoading[index] = true;
  // Numbers the loads of each kind. If attempt 3 is waiting when attempt 4 starts, the callback of
  // 3 later finds 4 in the counter and does nothing, so one result comes out and not two.
  const int attempt = ++_attempts[index];
  const AdScript& script = AdScript::Current();
  // Only the Late script delays the result. It still fills, as does everything but None.
  const float delay = script.Loads == AdScript::Fill::Late ? script.LateFillSeconds : 0;
  CoroutineController::DoAfterGivenTime(delay, this,
                                        [this, load, attempt] { FinishLoad(load, attempt); });
}

void AdMediationStandIn::FinishLoad(Load load, int attempt) {
  const auto index = static_cast<size_t>(load);
  // Drops a result that a newer attempt has replaced, or whose load is already finished.
  if (attempt != _attempts[index] || !_isLoading[index]) return;
  _isLoading[index] = false;
  const AdScript& script = AdScript::Current();
  const bool fills = script.Loads != AdScript::Fill::None;
  const platform::AdError noFill{script.NoFillCode, "No ad to show"};
  switch (load) {
    case Load::Banner:
      _isBannerLoaded = fills;
      _recorder.Record("BannerLoadResult", {{"fill", fills}});
      if (fills) {
        BannerLoaded.Raise();
      } else {
        BannerLoadFailed.Raise(noFill);
      }
      return;
    case Load::Interstitial:
      _isInterstitialLoaded = fills;
      _recorder.Record("InterstitialLoadResult", {{"fill", fills}});
      if (fills) {
        InterstitialReady.Raise();
      } else {
        InterstitialLoadFailed.Raise(noFill);
      }
      return;
    case Load::RewardedVideo:
      _recorder.Record("RewardedVideoLoadResult", {{"fill", fills}});
      if (fills) {
        _isRewardedVideoLoaded = true;
        RewardedVideoAvailabilityChanged.Raise(true);
      } else {
        // The service goes on looking by itself.
        _isLoading[index] = true;
        // Tries again every 5 seconds, under the same attempt number, so a newer StartLoad still
        // stops the chain. The script is read afresh at each try. No failure is raised, unlike for
        // the other two kinds, which stay unloaded until asked again.
        CoroutineController::DoAfterGivenTime(RewardedVideoClosableAfter, this,
                                              [this, load, attempt] { FinishLoad(load, attempt); });
      }
      return;
  }
}

void AdMediationStandIn::FailShow(AdUnitKind kind) {
  const platform::AdError error{509, "The ad could not be shown"};
  Later([this, kind, error] {
    if (kind == AdUnitKind::Interstitial) {
      InterstitialShowFailed.Raise(error);
    } else {
      RewardedVideoShowFailed.Raise(error);
    }
  });
}

void AdMediationStandIn::Show(AdUnitKind kind) {
  const bool isLoaded =
      kind == AdUnitKind::Interstitial ? _isInterstitialLoaded : _isRewardedVideoLoaded;
  // The exchange stands first so that this show uses up the scripted failure, whatever the other
  // conditions say. A failed show leaves a loaded ad loaded, and an ad already on screen
  // undisturbed.
  if (std::exchange(AdScript::Current().FailNextShow, false) || !isLoaded || _showing) {
    _recorder.Record("ShowFailed", {{"unit", NameOf(kind)}});
    FailShow(kind);
    return;
  }
  // One load pays for one show: from here on the ad no longer counts as ready.
  if (kind == AdUnitKind::Interstitial) {
    _isInterstitialLoaded = false;
  } else {
    _isRewardedVideoLoaded = false;
  }
  _showing = kind;
  _isRewardEarned = false;
  // Play reveals the close button only while this is false, so a value left over from the last ad
  // would keep the button hidden.
  _mayClose = false;
  if (!_placeholder) BuildPlaceholder();
  _kindLabel->SetTerm(kind == AdUnitKind::Interstitial ? "StandIns/Ads/Interstitial"
                                                       : "StandIns/Ads/RewardedVideo");
  _closeButton->Host().SetActive(false);
  _placeholder->SetActive(true);
  _playing = StartRoutine(Play(kind));
  Later([this, kind] {
    if (kind == AdUnitKind::Interstitial) {
      InterstitialShown.Raise();
    } else {
      RewardedVideoOpened.Raise();
    }
    const bool isVideo = kind == AdUnitKind::RewardedVideo;
    ImpressionDataReady.Raise(
        {.AdUnit = std::string(NameOf(kind)),
         .AdNetwork = std::string(StandInNetwork),
         .InstanceName = isVideo ? "Bidding" : "Default",
         .Revenue = isVideo ? RewardedVideoRevenue : InterstitialRevenue,
         .Country = "US",
         .Placement = std::string(StandInPlacement),
         .EncryptedCpm = "stand-in",
         .AllData = fmt::format("{} impression of the stand-in", NameOf(kind))});
  });
}

// Counts down in whole seconds, with one pass more than there are waits, so that 0 is shown too. A
// video runs from 15 to 0 and can be closed after 5 seconds, when the label reads 10. An
// interstitial runs from 5 to 0 and can be closed only at 0.
Routine AdMediationStandIn::Play(AdUnitKind kind) {
  const bool isVideo = kind == AdUnitKind::RewardedVideo;
  const int length = static_cast<int>(isVideo ? RewardedVideoSeconds : InterstitialSeconds);
  const int closableAt = static_cast<int>(isVideo ? RewardedVideoClosableAfter : length);
  for (int elapsed = 0; elapsed <= length; ++elapsed) {
    _countdown->SetText(std::to_string(length - elapsed));
    if (elapsed == closableAt && !_mayClose) {
      _mayClose = true;
      _closeButton->Host().SetActive(true);
      // A video closed by the script goes at 5 of its 15 seconds, before the reward is earned.
      if (std::exchange(AdScript::Current().CloseNextEarly, false) && elapsed < length) {
        OnCloseClicked();
        co_return;
      }
    }
    if (elapsed < length) co_await RealSeconds(1);
  }
  // Reached only if the whole video has played, because closing it stops this routine. The
  // placeholder then stays up until the player closes it.
  if (isVideo) {
    _isRewardEarned = true;
    _kindLabel->SetTerm("StandIns/Ads/RewardEarned");
    Later([this] { RewardedVideoRewarded.Raise(std::string(StandInPlacement)); });
  }
}

void AdMediationStandIn::OnCloseClicked() {
  // Ignores a press before the ad may be closed, and a second press after it has been.
  if (!_showing || !_mayClose) return;
  // Copied out, because _showing is emptied before the delayed action needs the kind.
  const AdUnitKind kind = *_showing;
  _recorder.Record("Closed", {{"unit", NameOf(kind)}, {"rewarded", _isRewardEarned}});
  // Emptied before the closed event is raised, so a listener can show the next ad from within it.
  _showing.reset();
  _playing.Stop();
  _placeholder->SetActive(false);
  Later([this, kind] {
    if (kind == AdUnitKind::Interstitial) {
      InterstitialClosed.Raise();
    } else {
      RewardedVideoClosed.Raise();
      // The next video loads by itself once this one is closed, while an interstitial waits for
      // LoadInterstitial.
      StartLoad(Load::RewardedVideo);
    }
  });
}

}  // namespace zubo
