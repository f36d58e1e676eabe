/*
 * Decides when interstitial ads may run, starts both kinds of video through TolAdController and
 * reacts to the events it raises. Requests for interstitials are counted separately for campaign
 * and multiplayer, and an ad is due when the count reaches the frequency in the game config. A
 * rewarded video carries a reason from its request through its start to the message sent to the
 * server. After a fully watched one the reward is requested once the connection is up and the
 * start has been delivered, and the server's answer is shown as a notification.
 */
#include "app_services/ad_controller.h"

#include "engine/text/localization.h"
#include "foundation/coroutine_controller.h"
#include "models/account/account_helper.h"
#include "models/messages/message_types.h"
#include "progression/ui_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "service_kit/ads/tol_ad_controller.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/loading_overlay.h"
#include "ui_framework/navigation/navigation_links.h"
#include "ui_framework/params/notification_params.h"

namespace zubo {
namespace {

using TollikAds::AdFormat;
using TollikAds::AdUserResult;
using TollikAds::TolAdController;

constexpr int TutorialStages = 5;
constexpr std::string_view AdvertisementTerms = "GeneralInformations/Advertisement/";

TolAdController* Ads() { return TolAdController::Instance(); }

// Null until the root and its UI controller exist, so callers check it before they open or close
// the overlay.
LoadingOverlay* InGameLoadingOverlay() {
  ZuBo* root = ZuBo::Instance();
  if (!root || !root->UiController) return nullptr;
  return root->UiController->InGameLoadingOverlayManager.Get();
}

}  // namespace

AdController* AdController::Instance() {
  ZuBo* root = ZuBo::Instance();
  return root ? root->Host().Find<AdController>() : nullptr;
}

// Only the first call can subscribe, though each call restarts the campaign count. A controller
// that is disabled at that moment subscribes in OnEnable instead. One that was enabled before is
// skipped by OnEnable, as _isInitialized was still false, and subscribes here.
void AdController::Initialize() {
  _interstitialCampaignRequestCount = 0;
  if (!std::exchange(_isInitialized, true) && IsActiveAndEnabled()) Subscribe();
}

// Each enabled period listens anew, so that a controller disabled and enabled again goes on.
void AdController::OnEnable() {
  if (_isInitialized) Subscribe();
}

void AdController::Subscribe() {
  TolAdController::AdStarted.Subscribe(WhileEnabled(this), &AdController::OnAdStarted);
  TolAdController::AdFinished.Subscribe(WhileEnabled(this), &AdController::OnAdFinished);
  TolAdController::StartedToWaitForRewardedVideo.Subscribe(
      WhileEnabled(this), &AdController::OnStartedToWaitForRewardedVideo);
  GameClient::RewardClaimed.Subscribe(WhileEnabled(this), &AdController::OnRewardClaimed);
  // The popup manager is looked up once for each enabled period. If there is none yet, openings of
  // popups go unheard until the controller is enabled again.
  if (const auto popups = Nav::Popup()) {
    popups->Opening.Subscribe(WhileEnabled(this), &AdController::OnPopupOpening);
  }
}

bool AdController::IsRemoveAdsActive() {
  return AccountHelper::IsRemoveAdsActive(Client::ServerTimeNow(), Client::AccountInfo,
                                          Client::PlayerProfile);
}

// True for levels of the River episode below TutorialStages: CurrentLevel 4 still counts, 5 does
// not. If the root, the UI controller or the level controller is missing, the answer is false.
bool AdController::Tutorial() const {
  ZuBo* root = ZuBo::Instance();
  const auto levels = root && root->UiController ? root->UiController->CampaignLevelController()
                                                 : Handle<CampaignLevelController>();
  return levels && levels->Episode == EpisodeType::River && levels->CurrentLevel < TutorialStages;
}

// Not a pure question: each call without ad removal counts as one request, so it should be asked
// once per occasion. With a CampaignAdFrequency of 3 the first two calls return false and the
// third returns true. Later calls stay true until the counters are reset.
bool AdController::CanShowInterstitialAd(bool multiplayer) {
  if (IsRemoveAdsActive()) {
    RemoveInterstitialAds();
    _log.Error("VIP can't see interstitial ads");
    return false;
  }
  const GameConfig& config = Client::GameConfig;
  if (multiplayer) {
    ++_interstitialMultiplayerRequestCount;
    return _interstitialMultiplayerRequestCount >= config.MultiplayerAdFrequency;
  }
  // Counted before the check for the tutorial, so requests made during the tutorial bring the
  // first ad after it closer.
  ++_interstitialCampaignRequestCount;
  if (Tutorial()) return false;
  return _interstitialCampaignRequestCount >= config.CampaignAdFrequency;
}

void AdController::ShowInterstitialAd(bool multiplayer) {
  _log.Info("ShowInterstitialAd");
  if (!CanShowInterstitialAd(multiplayer)) {
    _log.Error("Can't show interstitial ad");
    return;
  }
  TolAdController* ads = Ads();
  if (!ads) return;
  const std::string result = ads->StartInterstitial();
  _log.Debug("****Interstitial start result: " + result);
  // With any other result the counters stay as they are, so the next request is allowed to try
  // again.
  if (result == TollikAds::StartInterstitialResult::AdStarted) {
    _log.Debug("****IsInterstitialRunning: true");
    IsInterstitialRunning = true;
  }
}

void AdController::RemoveInterstitialAds() {
  ResetCounters();
  if (TolAdController* ads = Ads()) ads->SetIsForcedAdsActive(false);
}

void AdController::CacheInterstitialAd() {
  if (IsRemoveAdsActive()) {
    RemoveInterstitialAds();
    _log.Error("VIP can't see interstitial ads");
    return;
  }
  _log.Debug("Caching interstitial has started");
}

void AdController::ResetCounters() {
  _interstitialCampaignRequestCount = 0;
  _interstitialMultiplayerRequestCount = 0;
}

// A subscription offer over a victory screen takes the place of an ad: the count of that mode
// starts again, and the other mode keeps its own.
void AdController::OnPopupOpening(ContentType popup) {
  if (popup != ContentType::SubscriptionOfferPopup) return;
  const auto panels = Nav::Panel();
  const auto active = panels ? panels->ActivePanelView() : Handle<PanelView>();
  if (!active) return;
  if (active->ContentType == ContentType::MultiplayerVictoryPanel) {
    _interstitialMultiplayerRequestCount = 0;
  } else if (active->ContentType == ContentType::CampaignVictoryPanel) {
    _interstitialCampaignRequestCount = 0;
  }
}

// The reward itself is not examined. Whatever was claimed, the account is asked whether ads are
// now removed.
void AdController::OnRewardClaimed(const Reward& /*reward*/) {
  if (!IsRemoveAdsActive()) return;
  RemoveInterstitialAds();
  _log.Error("Interstitial ad is removed");
}

void AdController::OnAdStarted(AdFormat format) {
  _log.Debug(fmt::format("{} ad started", format));
  if (format == AdFormat::Interstitial) {
    // Stops game time while the ad runs. OnAdFinished sets the scale back to 1 for every result,
    // so the two must stay paired.
    Time::SetScale(0);
    InterstitialVideoStarted.Raise();
    if (const auto links = NavigationLinks::Current()) links->InterstitialVideoStarted.Raise();
    ResetCounters();
  } else if (format == AdFormat::RewardedVideo) {
    RewardedVideoStarted.Raise();
    // Sends the reason that ShowRewardedVideo stored, which is why the reason has to be set before
    // the video is started.
    if (const auto game = Client::Game()) game->StartWatchingAd(_adReason);
  }
}

void AdController::ShowRewardedVideo(AdReason reason) {
  _log.Info("ShowRewardedVideo");
  _adReason = reason;
  if (TolAdController* ads = Ads()) ads->StartRewarded(fmt::format("{}", reason));
}

void AdController::OnStartedToWaitForRewardedVideo() {
  // Also marks that the loading overlay was opened, so that OnAdFinished knows it has one to
  // close.
  _waitingForVideoReason = _adReason;
  if (LoadingOverlay* overlay = InGameLoadingOverlay()) overlay->Open();
}

// The term names two texts: "WatchWholeVideo" gives the title under AdvertisementTerms, and the
// same key with "_Desc" gives the description.
void AdController::Notify(std::string_view term, bool isSuccess) {
  const std::string title = std::string(AdvertisementTerms) + std::string(term);
  Nav::Notification()->Register(GeneralInformationNotificationParams(
      {}, Localization::Translate(title), Localization::Translate(title + "_Desc"),
      isSuccess ? ColorTemplates::UI::LightGreen : ColorTemplates::UI::LightRed,
      isSuccess ? NavigationType::Queue : NavigationType::Stack));
}

void AdController::OnAdFinished(AdFormat format, AdUserResult result) {
  if (format == AdFormat::Interstitial) {
    Time::SetScale(1);
    _log.Debug("****IsInterstitialRunning: false");
    IsInterstitialRunning = false;
    ResetCounters();
    InterstitialVideoEnded.Raise();
    if (const auto links = NavigationLinks::Current()) links->InterstitialVideoEnded.Raise();
  } else if (format == AdFormat::RewardedVideo) {
    switch (result) {
      case AdUserResult::Error:
        Notify("ErrorUnknown", false);
        _log.Error("Error playing rewarded video");
        break;
      case AdUserResult::Aborted:
        Notify("WatchWholeVideo", false);
        _log.Warning("Rewarded Video is closed by user.");
        break;
      case AdUserResult::Watched:
        GrantReward();
        _log.Debug("Rewarded Video is watched by user.");
        break;
      case AdUserResult::NotAvailable: break;
    }
    // After a wait the overlay is closed before the listeners hear the result, and a missing video
    // is explained to the player. Without a wait, NotAvailable only reaches the listeners of the
    // event.
    if (_waitingForVideoReason != AdReason::None) {
      if (LoadingOverlay* overlay = InGameLoadingOverlay()) overlay->Close();
      RewardedVideoFinished.Raise(result);
      if (result == AdUserResult::NotAvailable) Notify("NotEnoughAd", false);
      _waitingForVideoReason = AdReason::None;
    } else {
      RewardedVideoFinished.Raise(result);
    }
  }
  _log.Debug(fmt::format("{} closed with result: {}", format, result));
}

// Runs again from the top after each delay, so every condition is checked anew. If the connection
// drops while the start message is still waiting, the next pass goes over to waiting for a login.
void AdController::GrantReward() {
  const auto game = Client::Game();
  if (!game) return;
  if (game->HasConnectionError()) {
    // Unsubscribing first keeps a single subscription however often this branch is reached, so one
    // login does not ask for the reward twice.
    GameClient::Authenticated.Unsubscribe(this, &AdController::OnAuthenticatedForGrant);
    GameClient::Authenticated.Subscribe(this, &AdController::OnAuthenticatedForGrant);
    return;
  }
  // The start of this video may still wait among the messages that a new login sends again, and
  // the server pays only for a video it has been told of.
  if (game->IsUndelivered(ClientGameOps::StartWatchingAd)) {
    CoroutineController::DoAfterFixedUpdate(this, [this] { GrantReward(); });
    return;
  }
  // The handler is in place before the request goes out, and again only once.
  GameClient::WatchedAd.Unsubscribe(this, &AdController::OnWatchedAd);
  GameClient::WatchedAd.Subscribe(this, &AdController::OnWatchedAd);
  game->FinishWatchingAd();
}

void AdController::OnAuthenticatedForGrant(bool isSuccess) {
  _log.Debug("ON AUTHENTICATED");
  // A failed login leaves the subscription standing, so the reward is still asked for after a
  // later successful one.
  if (!isSuccess) return;
  GameClient::Authenticated.Unsubscribe(this, &AdController::OnAuthenticatedForGrant);
  GrantReward();
}

void AdController::OnWatchedAd(OpResult result, AdReason reason, const Reward* reward) {
  GameClient::WatchedAd.Unsubscribe(this, &AdController::OnWatchedAd);
  if (result != OpResult::Success || !reward) return;
  const Currency& currency = reward->Resource.Currency;
  std::string value;
  // Shows the first amount that is not zero, in the order soft, hard, energy. A reward with Soft
  // 0, Hard 5 and Energy 10 gives "5". If all three are zero the value stays empty.
  if (currency.Soft != 0) {
    value = std::to_string(currency.Soft);
  } else if (currency.Hard != 0) {
    value = std::to_string(currency.Hard);
  } else if (reward->Resource.Energy != 0) {
    value = std::to_string(reward->Resource.Energy);
  }
  ZuBo* root = ZuBo::Instance();
  // Set before the translation below, which is given these parameters to fill in the text.
  if (root && root->LocalizationParameters) root->LocalizationParameters->Set("RewardValue", value);
  // Uses the reason that came with the server's answer, not the stored _adReason.
  const std::string description = fmt::format("Advertisement/WatchedAdFor{}", reason);
  Nav::Notification()->Register(GeneralInformationNotificationParams(
      {}, Localization::Translate("Advertisement/AdSuccess"),
      root && root->LocalizationParameters
          ? Localization::Translate(description, *root->LocalizationParameters)
          : Localization::Translate(description),
      ColorTemplates::UI::LightGreen, NavigationType::Queue));
  _adReason = AdReason::None;
}

}  // namespace zubo
