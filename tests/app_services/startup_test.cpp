/*
 * Launches the client against a backend that the test holds in its own process, and checks how the
 * start gets past or waits on downloads, consent and login. A test first bends the backend (a web
 * override, a settings file, a database trigger, a session entry) or the stored preferences, then
 * begins the launch and runs time forward until a screen or the main scene appears.
 * ZuBo::Instance() being null is the sign that the main scene has not come. The episode tests
 * start from a finished launch and listen to the loading events.
 */
#include "app_services/bundles/asset_bundle_manager.h"
#include "app_services/startup/client_environment_controller.h"
#include "backend/game_management/game_management_service.h"
#include "backend/servers/realm.h"
#include "backend/web/web_server.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "progression/ui_controller.h"
#include "race/episodes/episode_bundle_controller.h"
#include "race/episodes/episode_controller.h"
#include "support/main_scene_test.h"
#include "ui_framework/navigation/loading_overlay.h"

namespace zubo {
namespace {

using testing::ElementsAre;

class StartupTest : public MainSceneTest {
 protected:
  // Replaces what the web server answers for one bundle's path until ClearOverrides is called, so
  // call it before the client asks for that bundle.
  void Serve(const std::string& bundle, std::string bytes) {
    Backend().Web().Override("/content/bundles/Android/" + bundle, {.Body = std::move(bytes)});
  }
  // Gives a well-formed zip whatever the text is, so that a refusal comes from the manifest's
  // content or the hash and not from a broken archive.
  static std::string ManifestOf(const std::string& text) {
    return PackZip({{std::string(BundleManifest::FileName), text}});
  }
};

TEST_F(StartupTest, ReachesTheMainSceneSoonAfterTheBarHasFilled) {
  BeginLaunch();
  ASSERT_TRUE(RunUntilMainScene());
  EXPECT_LT(Time::RealSeconds(), 3);
  // The start fetches River ahead of time, while Swamp is left until it is asked for.
  EXPECT_TRUE(EpisodeBundleController::IsCached(EpisodeType::River));
  EXPECT_FALSE(EpisodeBundleController::IsCached(EpisodeType::Swamp));
  EXPECT_FALSE(Shows("LoadingSplash"));
}

TEST_F(StartupTest, ThePlayerInADataProtectionCountryAnswersBeforeTheMainSceneComes) {
  // The country comes from the backend's settings, so the file has to be in place before the
  // launch reads it.
  WriteFileAtomically(Backend().GameManagement().SettingsFile(),
                      R"({"countryCode":"DE","abTestId":1,"abTestGroup":1,"settings":{}})");
  BeginLaunch();
  ASSERT_TRUE(RunUntilShown("ConsentOverlay"));
  // The wait is expected to run out: five seconds pass without a main scene, longer than the whole
  // undisturbed start is allowed above.
  EXPECT_FALSE(RunUntil([] { return ZuBo::Instance() != nullptr; }, 5))
      << "the full bar waits for the answer";
  Tap("OkButton");
  ASSERT_TRUE(RunUntilMainScene());
  EXPECT_EQ(Preferences::GetInt("tolAd_userConsent", 0), 1);
}

TEST_F(StartupTest, AStoredAddressSkipsDiscoveryAndUsesTheShippedBundles) {
  // With discovery answering an error, the launch can succeed only by way of the address stored
  // below.
  Backend().Web().Override("/getServer", {.Status = backend::WebResponse::InternalError});
  Preferences::SetString("Ip", "127.0.0.1");
  Preferences::SetInt("Port", Backend().MasterAddress().Port);
  Launch();
  EXPECT_EQ(ClientEnvironmentController::Instance->AssetBundleUrl(), "");
  EXPECT_TRUE(EpisodeBundleController::IsCached(EpisodeType::Temple));
}

// 269 is 256 + 13, so its low byte is 13, and the client must treat the reply as it would a plain
// 13: here, by asking for an update.
TEST_F(StartupTest, OnlyTheLowByteOfTheReturnCodeCounts) {
  Backend().Web().Override("/getServer",
                           {.Body = R"({"ServerReturnCode": 269, "ForceUpdatePrize": 75})"});
  std::string opened;
  Device::UrlOpened.Subscribe(Forever, [&](const std::string& url) { opened = url; });
  BeginLaunch();
  ASSERT_TRUE(RunUntilShown("UpdateRequiredPopup"));
  EXPECT_EQ(TextOf("Prize"), "75");
  Tap("UpdateButton");
  EXPECT_NE(opened, "");
  // Opening the store address does not let the launch go on; the player stays outside the main
  // scene.
  EXPECT_FALSE(RunUntilMainScene());
}

TEST_F(StartupTest, WaitsOutADamagedOrUnsafeDownload) {
  const std::string hash(32, '0');
  // The first case spoils one episode behind a sound manifest; the others spoil the manifest
  // itself, the last two with paths that climb out of the folder or start at the root.
  const std::pair<std::string, std::string> cases[] = {
      {"episodes/river", ManifestOf("A sound archive, but with another hash")},
      {"Android", "not an archive"},
      {"Android", ManifestOf("../../outside " + hash + "\n")},
      {"Android", ManifestOf("/etc/outside " + hash + "\n")},
  };
  for (const auto& [bundle, bytes] : cases) {
    // Each case needs a fresh client, since the one before it ended in the main scene with its
    // manifest loaded.
    RestartClient();
    Serve(bundle, bytes);
    BeginLaunch();
    RunSeconds(8);
    EXPECT_EQ(ZuBo::Instance(), nullptr) << bundle;
    // The manager is ready once the manifest is accepted, so it is initialized in the river case
    // and not in the three "Android" ones.
    EXPECT_EQ(AssetBundleManager::IsInitialized(), bundle != "Android");
    Backend().Web().ClearOverrides();
    // There is no second BeginLaunch: the waiting client has to ask again by itself once the sound
    // bundles are back.
    EXPECT_TRUE(RunUntilMainScene()) << bundle;
  }
}

TEST_F(StartupTest, ARefusedLoginSaysSoOnTheSplashAndGoesOnWhenTheServerLetsItIn) {
  // The trigger makes every update of an account row fail with the message "full", so the login
  // cannot be stored and is refused.
  ExecuteOnDatabase(
      "CREATE TRIGGER refuse BEFORE UPDATE ON accounts BEGIN SELECT RAISE(FAIL, 'full'); END");
  // Any stored setting would do; it is here to show that a refusal does not wipe the preferences.
  Preferences::SetInt("Volume", 3);
  BeginLaunch();
  ASSERT_TRUE(RunUntilShown("SignInRefusedPopup"));
  Screenshot("sign_in_refused");
  EXPECT_EQ(TextOf("SignInRefusedPopup/Title"), "Can't sign in");
  EXPECT_THAT(TextOf("SignInRefusedPopup/Description"), testing::HasSubstr("progress is safe"));
  RunSeconds(5);
  EXPECT_TRUE(Shows("SignInRefusedPopup")) << "it stays while the refusals go on";
  EXPECT_EQ(ZuBo::Instance(), nullptr);
  EXPECT_TRUE(Preferences::HasKey("Volume")) << "the settings stay";

  // Nothing is tapped after this, so the client must still be retrying the login behind the popup.
  ExecuteOnDatabase("DROP TRIGGER refuse");
  ASSERT_TRUE(RunUntilMainScene());
  EXPECT_FALSE(Shows("SignInRefusedPopup"));
  // The trigger's message among the faults shows that the refusal came from the database. The test
  // expects this fault, so it takes it.
  EXPECT_THAT(TakeFaults(), testing::Contains("full"));
}

TEST_F(StartupTest, AnAccountInPlayElsewhereIsNamedAsTheReasonOnTheSplash) {
  Launch();
  const int64_t player = Client::PlayerProfile.UserId;
  RestartClient();
  auto& sessions = Backend().Realm().Sessions;
  // The server drops the old session some time after the client has gone. Waiting for that keeps
  // the late removal from touching the entry planted next.
  ASSERT_TRUE(RunUntil([&] { return !sessions.contains(player); }));
  // As another device that has logged in with the same account, by its social network.
  sessions[player] = {.Connection = ~engine::ConnectionId{0}, .DeviceIdHash = "another device"};
  BeginLaunch();
  ASSERT_TRUE(RunUntilShown("SignInRefusedPopup"));
  EXPECT_THAT(TextOf("SignInRefusedPopup/Description"), testing::HasSubstr("another device"));

  sessions.erase(player);
  ASSERT_TRUE(RunUntilMainScene());
  // The same id shows that the client got its own account back and was not given a new one.
  EXPECT_EQ(Client::PlayerProfile.UserId, player);
}

TEST_F(StartupTest, ChoosesTheMostPreferredVariantOfABundle) {
  BundleManifest manifest;
  // "artist.hd" shares its first letters with "art" and must not be taken for one of its variants.
  for (const char* name : {"art.hd", "art.sd", "artist.hd"}) manifest.Add(name, "0");
  AssetBundleManager::SetAssetBundleManifestObject(manifest);
  EXPECT_EQ(AssetBundleManager::RemapVariantName("art"), "art.hd");
  AssetBundleManager::SetActiveVariants({"sd", "hd"});
  // The order of the active variants decides, even over a variant named in the request: "sd" is
  // listed first, so "art.hd" becomes "art.sd". A name that the manifest lacks comes back
  // unchanged.
  EXPECT_EQ(AssetBundleManager::RemapVariantName("art.hd"), "art.sd");
  EXPECT_EQ(AssetBundleManager::RemapVariantName("levels"), "levels");
}

class EpisodeTest : public StartupTest {
 protected:
  // Subscribes after the launch, so _heard holds nothing from the start itself. Successes and
  // failures go into one list, which lets a test check their order too.
  EpisodeTest() {
    Launch();
    EpisodeController::EpisodeSceneLoaded.Subscribe(
        Forever, [this](EpisodeType episode, bool) { _heard.push_back(NameOf(episode)); });
    EpisodeController::EpisodeLoadFailed.Subscribe(
        Forever, [this](EpisodeType episode) { _heard.push_back("no " + NameOf(episode)); });
  }
  // A short thenWait returns while the load is still under way, which is how a test makes two
  // loads overlap.
  void Load(EpisodeType episode, double thenWait = 4) {
    Scene().EpisodeController->LoadEpisode(episode);
    RunSeconds(thenWait);
  }
  static bool IsOverlayOpen() {
    return Scene().UiController->LightweightLoadingOverlayManager->IsOpen();
  }

  std::vector<std::string> _heard;
};

TEST_F(EpisodeTest, OverlappingLoadsAnnounceOnlyTheLastEpisode) {
  // After 1.2 seconds River is still loading, as the open overlay confirms, so the next call
  // overtakes it.
  Load(EpisodeType::River, 1.2);
  EXPECT_TRUE(IsOverlayOpen());
  Load(EpisodeType::Swamp);
  EXPECT_THAT(_heard, ElementsAre("Swamp"));
  EXPECT_EQ(Scene().EpisodeController->GetCurrentScene(), "Episode2");
  EXPECT_FALSE(Scenes::IsLoaded("Episode1") || IsOverlayOpen());
}

TEST_F(EpisodeTest, AFailedDownloadIsReportedAndCanBeTriedAgain) {
  Serve("episodes/swamp", "damaged");
  Load(EpisodeType::Swamp);
  EXPECT_TRUE(Shows("GeneralInfoPopup") && !IsOverlayOpen());
  Tap("GeneralInfoPopup/Button1");
  RunSeconds(1);
  EXPECT_FALSE(Shows("GeneralInfoPopup"));

  Backend().Web().ClearOverrides();
  Load(EpisodeType::Swamp);
  // One failure and then one success: the damaged bytes were not kept, or the second load would
  // have failed again.
  EXPECT_THAT(_heard, ElementsAre("no Swamp", "Swamp"));
}

TEST_F(EpisodeTest, HidingTheSceneTwiceStillRestoresIt) {
  Load(EpisodeType::River);
  EpisodeController& episodes = *Scene().EpisodeController;
  episodes.DisableCurrentEpisode();
  // The second call finds the scene already hidden. It must not overwrite what has to be shown
  // again, or enabling would bring nothing back.
  episodes.DisableCurrentEpisode();
  EXPECT_EQ(Object::FindByName("CampaignLevels"), nullptr);
  episodes.EnableCurrentEpisode();
  EXPECT_NE(Object::FindByName("CampaignLevels"), nullptr);
}

}  // namespace
}  // namespace zubo
