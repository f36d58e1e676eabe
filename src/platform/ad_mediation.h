// What the game needs of an ad mediation service: start it, tell it about the player, and load
// and show its three formats. Its callbacks come as events, always on the main thread and never
// inside the call that caused them.
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

namespace platform {

enum class AdUnitKind { Banner, RewardedVideo, Interstitial };
enum class BannerPosition { Top, Bottom };

struct AdError {
  int Code = 0;
  std::string Description;
};

// One ad that has been seen, as the service reports it.
struct AdImpression {
  std::string AdUnit;
  std::string AdNetwork;
  std::string InstanceName;
  // In US dollars; none when the service does not know it.
  std::optional<double> Revenue;
  std::string Country;
  std::string Placement;
  std::string EncryptedCpm;
  // The whole record, for logs.
  std::string AllData;
};

class AdMediation {
 public:
  AdMediation() = default;
  AdMediation(const AdMediation&) = delete;
  AdMediation& operator=(const AdMediation&) = delete;
  virtual ~AdMediation() = default;

  // Once for each kind of ad unit that the app uses. The key may be empty.
  virtual void Init(const std::string& appKey, AdUnitKind kind) = 0;
  virtual void SetAdaptersDebug(bool isOn) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetConsent(bool hasConsent) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;
  virtual void ValidateIntegration() = 0;

  // A standard-size banner.
  virtual void LoadBanner(BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  // The service loads rewarded videos by itself.
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  engine::Event<const AdImpression&> ImpressionDataReady;

  engine::Event<> BannerLoaded;
  engine::Event<const AdError&> BannerLoadFailed;

  engine::Event<> InterstitialReady;
  engine::Event<const AdError&> InterstitialLoadFailed;
  engine::Event<> InterstitialShown;
  engine::Event<const AdError&> InterstitialShowFailed;
  engine::Event<> InterstitialClosed;

  engine::Event<> RewardedVideoOpened;
  engine::Event<bool /*isAvailable*/> RewardedVideoAvailabilityChanged;
  engine::Event<> RewardedVideoClosed;
  engine::Event<const AdError&> RewardedVideoShowFailed;
  engine::Event<const std::string& /*placement*/> RewardedVideoClicked;
  engine::Event<const std::string& /*placement*/> RewardedVideoRewarded;
};

}  // namespace platform
