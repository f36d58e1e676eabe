// The consent decision: a stored answer, else the country that the game-management service gives.
#include "backend/game_management/game_management_service.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game_management/tol_gm_controller.h"
#include "service_kit/ad_layer_test.h"
#include "support/backend_test.h"

namespace TollikAds {
namespace {

struct ConsentCase {
  std::string Name;
  // What is stored before the run; absent when 0.
  int Stored = 0;
  // The registration answer's country member, as JSON; none when empty.
  std::string Country;
  bool GdprAutoConsent = false;
  bool CcpaAutoConsent = false;
  bool ServiceFails = false;
  // The outcome: the consent given to the service ("" for none), what is stored then, and whether
  // the player is asked.
  std::string Consent;
  int StoredAfter = 0;
  bool IsAsked = false;
};

void PrintTo(const ConsentCase& consentCase, std::ostream* out) { *out << consentCase.Name; }

class ConsentTest : protected FakeMediationHolder,
                    public zubo::BackendTest,
                    public testing::WithParamInterface<ConsentCase> {
 protected:
  void Launch(const ConsentCase& run) {
    if (run.Stored != 0) Preferences::SetInt(TolAd::UserConsentKey, run.Stored);
    const std::string country = run.Country.empty() ? "" : R"("countryCode":)" + run.Country + ",";
    WriteFileAtomically(
        Backend().GameManagement().SettingsFile(),
        "{" + country + R"("abTestId":1,"abTestGroup":1,"settings":)" + _remoteSettings + "}");
    if (run.ServiceFails) {
      Backend().Web().Override("/tracker/initialize", {.Status = 500, .Body = "{}"});
    }
    TolAd::ConsentTriggered.Subscribe(Forever, [this] { ++_asked; });
    Object::Create("TolGm").Add<TollikGames::TolGmController>(Backend().Url());
    TolAdSettings settings;
    settings.GDPR = {.Locations = {"DE", "FR"}, .AutoConsent = run.GdprAutoConsent};
    settings.CCPA = {.Locations = {"US"}, .AutoConsent = run.CcpaAutoConsent};
    Object& ads = Object::Create("TolAd");
    _layer = ads.Add<TolAd>(_sdk, std::move(settings));
    ads.Add<TolAdController>();
    RunSeconds(3);
  }

  // The consent and metadata calls to the service in their order, and whether it has been
  // started.
  std::string Consents() {
    std::string calls = _sdk.TakeCalls();
    std::string consents;
    for (size_t at = 0; (at = calls.find("Set", at)) != std::string::npos; ++at) {
      if (calls.compare(at, 11, "SetConsent(") != 0 && calls.compare(at, 12, "SetMetaData(") != 0)
        continue;
      consents += calls.substr(at, calls.find(')', at) - at + 1) + " ";
    }
    return consents + (calls.find("Init(") != std::string::npos ? "started" : "waiting");
  }

  Handle<TolAd> _layer;
  int _asked = 0;
  std::string _remoteSettings = "{}";
};

const ConsentCase Cases[] = {
    {.Name = "RejectedBefore",
     .Stored = -1,
     .Country = R"("DE")",
     .Consent = "false",
     .StoredAfter = -1},
    {.Name = "ConsentedBefore",
     .Stored = 1,
     .Country = R"("DE")",
     .Consent = "true",
     .StoredAfter = 1},
    {.Name = "UnitedStatesWithAutoConsent",
     .Country = R"("US")",
     .CcpaAutoConsent = true,
     .Consent = "true",
     .StoredAfter = 1},
    {.Name = "UnitedStatesWithoutAutoConsent", .Country = R"("US")", .GdprAutoConsent = true},
    {.Name = "ListedCountry", .Country = R"("DE")", .CcpaAutoConsent = true, .IsAsked = true},
    {.Name = "ListedCodesMatchExactly", .Country = R"("de")", .Consent = "true", .StoredAfter = 1},
    {.Name = "AnotherCountry", .Country = R"("BR")", .Consent = "true", .StoredAfter = 1},
    {.Name = "NoCountryWithGdprAutoConsent",
     .GdprAutoConsent = true,
     .Consent = "true",
     .StoredAfter = 1},
    {.Name = "NoCountryWithCcpaAutoConsentOnline",
     .CcpaAutoConsent = true,
     .Consent = "true",
     .StoredAfter = 1},
    {.Name = "NoCountryWithoutAutoConsent"},
    {.Name = "CountryThatIsNoText", .Country = "49"},
    {.Name = "ServiceFailing",
     .Country = R"("DE")",
     .ServiceFails = true,
     .Consent = "true",
     .StoredAfter = 0},
};

TEST_P(ConsentTest, DecidesFromTheStoredAnswerOrTheCountry) {
  const ConsentCase& run = GetParam();
  Launch(run);
  // Each decision, either way, also tells the service that the player's data is not for sale.
  const std::string consent =
      run.Consent.empty() ? "" : "SetConsent(" + run.Consent + ") SetMetaData(do_not_sell, false) ";
  EXPECT_EQ(Consents(), consent + (run.Consent.empty() ? "waiting" : "started"));
  EXPECT_EQ(Preferences::GetInt(TolAd::UserConsentKey, 0), run.StoredAfter);
  EXPECT_EQ(Preferences::HasKey(TolAd::UserConsentKey), run.StoredAfter != 0);
  EXPECT_EQ(_asked, run.IsAsked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EachSituation, ConsentTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.Name; });

class AskedConsentTest : public ConsentTest {};

TEST_F(AskedConsentTest, TheOverlaysAnswerIsStoredAndStartsTheAdsOnce) {
  Launch({.Country = R"("FR")"});
  EXPECT_EQ(Consents(), "waiting");
  TolAdController::SetContent(true);
  RunSeconds(0.5);
  EXPECT_EQ(Consents(), "SetConsent(true) SetMetaData(do_not_sell, false) started");
  EXPECT_EQ(Preferences::GetInt(TolAd::UserConsentKey, 0), 1);
  EXPECT_TRUE(_layer->IsInitialized());

  // A later change of the switches settles consent again from the stored answer, and asks no one.
  _layer->ToggleAds(true, true, true);
  RunSeconds(0.5);
  EXPECT_EQ(_asked, 1);
  EXPECT_THAT(_sdk.TakeCalls(), testing::Not(testing::HasSubstr("Init(")));
}

// The start-up takes the default, since the service answers later; its answer moves the date by
// the difference.
class RemoteCooldownTest : public ConsentTest {
 protected:
  void ExpectNextInterstitialAfter(bool isFirstSession, int cooldown) {
    if (!isFirstSession) Preferences::SetInt(TolAdController::IsFirstSessionKey, 0);
    _remoteSettings = fmt::format(
        R"({{"{}":{}}})",
        isFirstSession ? "postponeInterstitialsOnFirstSession" : "interstitialCooldown", cooldown);
    const DateTime start = Clock::UtcNow();
    Launch({.Stored = 1});
    const TolAdController& ads = *TolAdController::Instance();
    EXPECT_NEAR((ads.NextInterstitalDate() - start).TotalSeconds(), cooldown, 0.1);
    EXPECT_EQ(ads.CurrentInterstitialCooldown(), cooldown);
  }
};

TEST_F(RemoteCooldownTest, ALongerOneOnASecondRun) { ExpectNextInterstitialAfter(false, 45); }
TEST_F(RemoteCooldownTest, AShorterOneOnASecondRun) { ExpectNextInterstitialAfter(false, 10); }
TEST_F(RemoteCooldownTest, TheFirstSessionsOwn) { ExpectNextInterstitialAfter(true, 200); }

}  // namespace
}  // namespace TollikAds
