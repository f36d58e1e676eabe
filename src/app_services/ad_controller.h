// The game's ads hub, on the root object. It decides when to ask for an interstitial, stops the
// game while one plays, and runs a rewarded video from the request to the server's grant, telling
// the player how each ended.
#pragma once

#include "foundation/prelude.h"
#include "models/economy/purchases.h"
#include "service_kit/ads/tol_ad_events.h"

namespace zubo {

enum class ContentType : uint8_t;
enum class OpResult : std::uint8_t;
struct Reward;

class AdController : public Component {
 public:
  static inline bool IsInterstitialRunning = false;

  static inline Event<> RewardedVideoStarted;
  static inline Event<TollikAds::AdUserResult> RewardedVideoFinished;
  static inline Event<> InterstitialVideoStarted;
  static inline Event<> InterstitialVideoEnded;

  // On the root object; null when there is none.
  static AdController* Instance();

  void Initialize();
  void ShowInterstitialAd(bool multiplayer);
  bool CanShowInterstitialAd(bool multiplayer);
  void ShowRewardedVideo(AdReason reason);
  void RemoveInterstitialAds();
  void CacheInterstitialAd();
  // The first stages of the campaign, which teach the swing.
  bool Tutorial() const;

  uint8_t CampaignRequestCount() const { return _interstitialCampaignRequestCount; }
  uint8_t MultiplayerRequestCount() const { return _interstitialMultiplayerRequestCount; }

 private:
  void OnEnable() override;
  void Subscribe();

  void OnAdStarted(TollikAds::AdFormat format);
  void OnAdFinished(TollikAds::AdFormat format, TollikAds::AdUserResult result);
  void OnStartedToWaitForRewardedVideo();
  void OnRewardClaimed(const Reward& reward);
  void OnPopupOpening(ContentType popup);
  void ResetCounters();
  void GrantReward();
  void OnAuthenticatedForGrant(bool isSuccess);
  void OnWatchedAd(OpResult result, AdReason reason, const Reward* reward);
  static bool IsRemoveAdsActive();
  static void Notify(std::string_view term, bool isSuccess);

  AdReason _adReason = AdReason::None;
  AdReason _waitingForVideoReason = AdReason::None;
  uint8_t _interstitialCampaignRequestCount = 0;
  uint8_t _interstitialMultiplayerRequestCount = 0;
  bool _isInitialized = false;
  const QenLog _log{"AdController", DebugLevels::Debug};
};

}  // namespace zubo
