// Stands in for the ad mediation service: it fills and shows ads of its own, on a full-screen
// placeholder in the game's look, and records every call. `AdScript` tells it how loads and
// shows go.
#pragma once

#include "foundation/prelude.h"
#include "models/economy/purchases.h"
#include "platform/ad_mediation.h"
#include "stand_ins/ads/ad_script.h"
#include "stand_ins/stand_in_recorder.h"

namespace engine::ui {
class Label;
}

namespace zubo::kit {
class PushButton;
}

namespace zubo {

class AdMediationStandIn final : public Component, public platform::AdMediation {
 public:
  static constexpr float InterstitialSeconds = 5;
  static constexpr float RewardedVideoSeconds = 15;
  static_assert(RewardedVideoSeconds >= ShortestRewardedAd.TotalSeconds(),
                "the server pays for no shorter video");
  // A rewarded video may be closed early, for no reward, after this long.
  static constexpr float RewardedVideoClosableAfter = 5;
  static constexpr double InterstitialRevenue = 0.0042;
  static constexpr double RewardedVideoRevenue = 0.0125;
  static constexpr double BannerRevenue = 0.0003;

  void Init(const std::string& appKey, platform::AdUnitKind kind) override;
  void SetAdaptersDebug(bool isOn) override;
  void SetUserId(const std::string& userId) override;
  void SetConsent(bool hasConsent) override;
  void SetMetaData(const std::string& key, const std::string& value) override;
  void OnApplicationPause(bool isPaused) override;
  void ValidateIntegration() override;

  void LoadBanner(platform::BannerPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return _isInterstitialLoaded; }
  void ShowInterstitial() override;

  bool IsRewardedVideoAvailable() const override { return _isRewardedVideoLoaded; }
  void ShowRewardedVideo() override;

  // Whether an ad covers the screen.
  bool IsShowing() const { return _showing.has_value(); }
  const StandInRecorder& Recorder() const { return _recorder; }

 private:
  enum class Load : uint8_t { Banner, Interstitial, RewardedVideo };

  void OnCreate() override;
  void OnScriptChanged();
  void StartLoad(Load load);
  void FinishLoad(Load load, int attempt);
  void FailShow(platform::AdUnitKind kind);
  void Show(platform::AdUnitKind kind);
  Routine Play(platform::AdUnitKind kind);
  void OnCloseClicked();
  void Later(Action action) const;
  void BuildPlaceholder();
  void BuildBanner();

  StandInRecorder _recorder{"ads"};
  bool _isBannerLoaded = false;
  bool _isInterstitialLoaded = false;
  bool _isRewardedVideoLoaded = false;
  bool _isRewardedVideoInitialized = false;
  // Loads that wait for their fill; a newer attempt makes an older one void.
  std::array<bool, 3> _isLoading{};
  std::array<int, 3> _attempts{};
  std::optional<platform::AdUnitKind> _showing;
  bool _isRewardEarned = false;
  bool _mayClose = false;
  RoutineHandle _playing;

  Handle<Object> _placeholder;
  Handle<ui::Label> _countdown;
  Handle<ui::Label> _kindLabel;
  Handle<kit::PushButton> _closeButton;
  Handle<Object> _banner;
};

}  // namespace zubo
