/*
 * Settles whether ads may use the player's consent, then lets the start of the ads go on. A stored
 * answer is used at once; otherwise the game service's parameters give a country, which leads to
 * automatic consent or to a question for the player. Answers from all these paths meet in
 * `SetConsent`, which tells the mediation service, saves if asked to, and runs the callback that
 * `HandleConsent` stored. Until it is called, that callback waits.
 */
#include "engine/storage/preferences.h"
#include "game_management/client/tol_gm.h"
#include "game_management/utils/internet_connection_controller.h"
#include "service_kit/ads/tol_ad.h"

namespace TollikAds {
namespace {

constexpr std::string_view DoNotSellKey = "do_not_sell";
constexpr std::string_view NotOnThisDevice = "This method only works on real iOS device.";

// The two entry points of the advertiser-tracking bridge, which only a phone of the other kind has.
void FBAdSetting_setAdvertiserTrackingEnabled(bool /*enabled*/) {
  Log::Warning("{}", NotOnThisDevice);
}
void FBAdSettingsBridgeSetAdvertiserTrackingEnabled(bool /*enabled*/) {
  Log::Warning("{}", NotOnThisDevice);
}

}  // namespace

// Zero, the value without a saved answer, is `ConsentStatus::Unknown`.
int TolAd::UserConsent() { return Preferences::GetInt(UserConsentKey, 0); }

void TolAd::SetUserConsent(int value) { Preferences::SetInt(UserConsentKey, value); }

void FBAdSettingsNativeAccess::SetAdvertiserTrackingEnabled(bool /*value*/) {
  FBAdSetting_setAdvertiserTrackingEnabled(false);
  FBAdSettingsBridgeSetAdvertiserTrackingEnabled(false);
}

void TolAd::OnAuthorizationStatusChanged(int /*status*/) {
  FBAdSettingsNativeAccess::SetAdvertiserTrackingEnabled(false);
}

void TolAd::HandleConsent(Action callback) {
  // Stored before the switch, because a saved answer calls `SetConsent`, and with it the callback,
  // before this method returns.
  _consentCallback = std::move(callback);
  switch (static_cast<ConsentStatus>(UserConsent())) {
    case ConsentStatus::Rejected:
      Log.Debug("User does not have consent.", "HandleConsent");
      // The saved answer still has to be given to the mediation service in this run, so both saved
      // cases go through `SetConsent`; saving again writes the same value.
      SetConsent(false, true);
      return;
    case ConsentStatus::Consented:
      Log.Debug("User already has consent.", "HandleConsent");
      SetConsent(true, true);
      return;
    case ConsentStatus::Unknown: break;
  }
  Log.Debug("Handling the consent.", "HandleConsent");
  // One is enough, however often consent is handled before the service answers.
  if (_gmStatusSubscription == Subscription::None) {
    _gmStatusSubscription = TolGm::StatusChanged.Subscribe(this, &TolAd::OnGmStatusChanged);
  }
  TolGm::DoAfterInitialized(Bind(this, [this] { HandleConsentInternal(TolGm::Parameters()); }));
}

void TolAd::HandleConsentInternal(const JsonValue& fields) {
  Log.Debug("Internal consent handle process.", "HandleConsentInternal");
  // The ads may have started while the parameters were awaited, for instance through
  // `OnGmStatusChanged`. The player is then not asked in this run.
  if (_isInitialized) return;
  const auto code = fields.Find("countryCode");
  if (code && code->IsText()) {
    const std::string country = code->ToText();
    Log.Debug("Player regions is " + country);
    if (country == "US") {
      Log.Debug("Player is in US", "HandleConsentInternal");
      // Leaves the answer open: nothing is saved, and the callback waits until `SetConsent` is
      // called from elsewhere.
      if (!_settings.CCPA.AutoConsent) return;
      Log.Debug("Auto consent for US triggered.", "HandleConsentInternal");
      SetConsent(true, true);
    } else if ((std::ranges::find(_settings.GDPR.Locations, country) !=
                _settings.GDPR.Locations.end())) {
      // Only the list in the settings decides who is asked, by an exact match of the country code.
      // A code that is neither US nor in the list gets consent without a question.
      Log.Debug("Player is in Europe, triggering consent popup.", "HandleConsentInternal");
      Log.Debug("Triggering consent popup.", "TriggerConsentPopup");
      Log.Debug("Triggering consent request event.", "TriggerConsentPopup");
      // Only asks. The start of the ads resumes when the answer comes back through `SetConsent`,
      // as `TolAdController::SetContent` passes it on.
      ConsentTriggered.Raise();
    } else {
      Log.Debug("Player is not in US, nor in Europe, skipping consent.", "HandleConsentInternal");
      SetConsent(true, true);
    }
    return;
  }
  // Reached when the parameters hold no country code as text. The first setting is enough alone,
  // the second also needs a connection; if neither applies, consent stays open.
  if (_settings.GDPR.AutoConsent ||
      (_settings.CCPA.AutoConsent && InternetConnectionController::HasConnection())) {
    SetConsent(true, true);
  }
}

// Without the service the ads start all the same, and the question waits for a later run.
void TolAd::OnGmStatusChanged(TollikGM::InitializationStatus status) {
  if (status == TollikGM::InitializationStatus::Failed && !_isInitialized) SetConsent(true, false);
}

void TolAd::SetConsent(bool value, bool save) {
  Log.Debug(fmt::format("Set Consent: {}", BoolText(value)));
  _sdk->SetConsent(value);
  _sdk->SetMetaData(std::string(DoNotSellKey), "false");
  // The same numbers as `ConsentStatus`, which `HandleConsent` reads back in the next run.
  if (save) SetUserConsent(value ? 1 : -1);
  // Empty when an answer arrives before `HandleConsent` has run; it is then only passed on and, if
  // asked, saved.
  if (_consentCallback) {
    // The callback may hand consent on again, which replaces it; this call keeps its own copy.
    const Action callback = _consentCallback;
    callback();
  }
}

}  // namespace TollikAds
