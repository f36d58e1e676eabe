/*
 * Runs the tracking pre-prompt from opening to closing. `Open` counts the showing, attaches the
 * listeners, fills the texts and keeps the ad banner hidden; `Close` undoes the hiding and the
 * glow. "Allow" leads on to the platform's request and waits for its status, while "Later" closes
 * at once and lets the flow go on. Either choice is reported first, with the flags the overlay was
 * opened with.
 */
#include "game_management/client/tol_gm.h"
#include "service_kit/ads/tol_ad_controller.h"
#include "service_kit/analytics/tol_analytics_controller.h"
#include "service_kit/attribution/tol_gm_apps_flyer_controller.h"
#include "service_kit/templates/common/idfa_authorization_overlay.h"
#include "service_kit/templates/common/tol_button.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Views {

using TollikAds::AdFormat;
using TollikAds::AdNetworkResult;
using TollikAds::TolAdController;
using TollikGM::TolGmIDFAController;

namespace {

// The hiding routine is started, looked up and stopped by this key, so the overlay keeps no handle
// to it.
constexpr const char* BannerHidingKey = "IDFAAuthorizationOverlayHideBanner";

}  // namespace

void IDFAAuthorizationOverlay::OnCreate() {
  // The second argument is the text used when there is no remote value.
  _headerString = std::make_unique<TollikGM::RemoteString>(
      "idfaAuthorizationHeader",
      "<b><color=#02CE55>Allow now</color></b>, so you will not be distracted by random ads "
      "later!");
  _descriptionString = std::make_unique<TollikGM::RemoteString>(
      "idfaAuthorizationDesc", "97% of users want to see tailored ads.");
  // Read before any glow runs, as the tween changes the image's tint.
  _initialGlowColor = _glowImage->Tint();
}

void IDFAAuthorizationOverlay::Open(
    const std::shared_ptr<TollikNavigation::Models::OverlayParams>& params) {
  // The cast gives null for params of another type, so every later use tests `_params` first.
  _params = std::dynamic_pointer_cast<Models::IDFAAuthorizationOverlayParams>(params);
  // Counted before any click can report it, so the first showing is reported as 1.
  TotalShowCount.Set(TotalShowCount.Get() + 1);
  TolGmIDFAController::AuthorizationStatusChanged.Subscribe(
      this, &IDFAAuthorizationOverlay::OnAuthorizationStatusChanged);
  TolAdController* ads = TolAdController::Instance();
  _lastBannerVisibility = ads && ads->IsBannerVisible();
  // A visible banner is hidden from now on. Without one, two events are watched, since a banner
  // may still load while the overlay is open.
  if (_lastBannerVisibility) {
    CoroutineController::StartCoroutine(HideBanner(), BannerHidingKey);
  } else {
    TolAdController::BannerVisibilityStateChanged.Subscribe(
        this, &IDFAAuthorizationOverlay::OnBannerVisibilityStateChanged);
    TolAdController::AdRequestResult.Subscribe(this, &IDFAAuthorizationOverlay::OnAdRequestResult);
  }
  OverlayView::Open(params);
  // Listeners are added once, however often the overlay opens.
  _laterButton->Clicked.Unsubscribe(this, &IDFAAuthorizationOverlay::LaterClicked);
  _allowButton->Clicked.Unsubscribe(this, &IDFAAuthorizationOverlay::AllowClicked);
  _laterButton->Clicked.Subscribe(this, &IDFAAuthorizationOverlay::LaterClicked);
  _allowButton->Clicked.Subscribe(this, &IDFAAuthorizationOverlay::AllowClicked);
  // The last click switched them off, and the same view may be opened again.
  SetButtonsInteractable(true);
  _headerText->SetMarkup(_headerString->Value());
  _descriptionText->SetMarkup(_descriptionString->Value());
  // A tween left from an earlier opening would go on changing the same tint beside the new one.
  _glowTween.Cancel();
  _glowTween = Tween::Tint(*_glowImage, _initialGlowColor.WithAlpha(0), GlowSeconds).PingPong();
}

Routine IDFAAuthorizationOverlay::HideBanner() {
  // Repeats because other code may show the banner again; it is then hidden within about 0.1
  // seconds. The loop has no end of its own: `Close` stops it by its key.
  for (;;) {
    co_await Seconds(BannerHidingPeriod);
    if (TolAdController* ads = TolAdController::Instance()) ads->ToggleBannerVisibility(false);
  }
}

void IDFAAuthorizationOverlay::OnBannerVisibilityStateChanged(bool isVisible) {
  Log.Debug(std::string("****** OnBannerVisibilityStateChanged: ") + BoolText(isVisible));
  if (isVisible) OnBannerShown();
}

void IDFAAuthorizationOverlay::OnAdRequestResult(AdFormat format, AdNetworkResult result) {
  // A filled banner request counts as a banner on the screen, even if no visibility event has
  // come.
  if (format == AdFormat::Banner && result == AdNetworkResult::Fill) OnBannerShown();
}

// Whichever of the two tells first; the other has nothing to add.
void IDFAAuthorizationOverlay::OnBannerShown() {
  // Detached first, so that the second event can't start the hiding routine again.
  DetachFromBanner();
  // Hidden at the opening but there now, so `Close` has to bring it back.
  _lastBannerVisibility = true;
  CoroutineController::StartCoroutine(HideBanner(), BannerHidingKey);
}

void IDFAAuthorizationOverlay::DetachFromBanner() {
  TolAdController::BannerVisibilityStateChanged.Unsubscribe(
      this, &IDFAAuthorizationOverlay::OnBannerVisibilityStateChanged);
  TolAdController::AdRequestResult.Unsubscribe(this, &IDFAAuthorizationOverlay::OnAdRequestResult);
}

void IDFAAuthorizationOverlay::AllowClicked() {
  StopGlow();
  // Stops a second click from reporting and asking again while the platform's request is open.
  SetButtonsInteractable(false);
  ReportDecision("Allow");
  // Opened without the flow's params, it asks as a later, non-initial request.
  TolGmIDFAController::RequestAuthorization(_params && _params->OpenedAtStart,
                                            _params && _params->IsInitial);
}

void IDFAAuthorizationOverlay::LaterClicked() {
  SetButtonsInteractable(false);
  ReportDecision("Later");
  // Closed here because no platform request follows whose status would close it. The flow's
  // callback is run after that.
  CloseOverlay();
  TolGmIDFAController::ExecuteCallback();
}

void IDFAAuthorizationOverlay::OnAuthorizationStatusChanged(
    TollikGM::IDFAAuthorizationStatus /*status*/) {
  // Whatever the answer was, the prompt has done its work once the status changes.
  CloseOverlay();
}

void IDFAAuthorizationOverlay::Close() {
  TolGmIDFAController::AuthorizationStatusChanged.Unsubscribe(
      this, &IDFAAuthorizationOverlay::OnAuthorizationStatusChanged);
  // Also runs when nothing was attached, as when the banner was visible at the opening.
  DetachFromBanner();
  // The routine must be stopped before the banner is shown below, or it would hide it again.
  if (CoroutineController::IsCoroutineRunning(BannerHidingKey)) {
    CoroutineController::StopCoroutine(BannerHidingKey);
  }
  OverlayView::Close();
  StopGlow();
  // A banner that was neither visible at the opening nor came up since is left alone.
  if (TolAdController* ads = TolAdController::Instance(); ads && _lastBannerVisibility) {
    ads->ToggleBannerVisibility(true);
  }
}

void IDFAAuthorizationOverlay::StopGlow() {
  _glowTween.Cancel();
  // The tween may be cancelled at any point of its fade, so the full alpha is set again.
  _glowImage->SetTint(_initialGlowColor.WithAlpha(1));
}

void IDFAAuthorizationOverlay::SetButtonsInteractable(bool isInteractable) {
  _laterButton->SetInteractable(isInteractable);
  _allowButton->SetInteractable(isInteractable);
}

void IDFAAuthorizationOverlay::ReportDecision(const std::string& decision) {
  // Waits for the configuration, whose test id and group go into the report. The decision is
  // captured by value because the caller's string may be gone by then; the flags and the count are
  // read only when this runs.
  TollikGM::TolGm::DoAfterInitialized(Bind(this, [this, decision] {
    const TollikGM::TolGmConfig& config = TollikGM::TolGm::Config();
    const std::string atStart = BoolText(_params && _params->OpenedAtStart);
    const std::string isInitial = BoolText(_params && _params->IsInitial);
    const int count = TotalShowCount.Get();
    const std::string text = fmt::format(
        "ATTCustomOverlay event Reported!\nAbTestId: {}\nAbTestGroup: {}\nResult: {}\nAtStart: "
        "{}\nIsInitial: {}\nShowCount: {}",
        config.AbTestId, config.AbTestGroup, decision, atStart, isInitial, count);
    Log.Debug(text);
    using TollikAnalytics::ReportParameters;
    // Ids and count go to analytics as integers, but to attribution below as text.
    TollikAnalytics::TolAnalyticsController::Report(
        "ATTCustomOverlay", std::nullopt,
        ReportParameters{{"AbTestId", int64_t{config.AbTestId}},
                         {"AbTestGroup", int64_t{config.AbTestGroup}},
                         {"Result", decision},
                         {"AtStart", atStart},
                         {"IsInitial", isInitial},
                         {"Count", int64_t{count}}});
    Log.Debug("AppsFlyer - " + text);
    using TollikAttribution::TolGMAppsFlyerController;
    // `Instance()` is used only once the scene is known to hold the controller; without one,
    // analytics alone gets the event.
    if (Object::FindInScene<TolGMAppsFlyerController>()) {
      TolGMAppsFlyerController::Instance()->Report(
          "ATTCustomOverlay",
          platform::AttributionValues{{"AbTestId", std::to_string(config.AbTestId)},
                                      {"AbTestGroup", std::to_string(config.AbTestGroup)},
                                      {"Result", decision},
                                      {"AtStart", atStart},
                                      {"IsInitial", isInitial},
                                      {"Count", std::to_string(count)}});
    }
  }));
}

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Views
