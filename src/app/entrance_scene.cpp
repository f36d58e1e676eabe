#include "app/entrance_scene.h"

#include "app/main_scene.h"
#include "app_services/bundles/asset_bundle_controller.h"
#include "app_services/bundles/assets_in_disk.h"
#include "app_services/startup/client_environment_controller.h"
#include "app_services/startup/maintenance_controller.h"
#include "engine/scene/scenes.h"
#include "foundation/download/qen_download_manager.h"
#include "game_management/client/tol_gm_config.h"
#include "game_management/kit_settings.h"
#include "game_management/tol_gm_controller.h"
#include "models/economy/store_receipt.h"
#include "race/episodes/episode_bundle_controller.h"
#include "server_client/client.h"
#include "service_kit/ads/tol_ad_controller.h"
#include "service_kit/analytics/tol_analytics_controller.h"
#include "service_kit/analytics/tol_facebook_controller.h"
#include "service_kit/analytics/tol_firebase_controller.h"
#include "service_kit/attribution/tol_gm_apps_flyer_controller.h"
#include "service_kit/rate_us/tol_rate_us_controller.h"
#include "service_kit/revenue/tollik_revenue_tracker_controller.h"
#include "stand_ins/ads/ad_mediation_stand_in.h"
#include "stand_ins/analytics/analytics_stand_in.h"
#include "stand_ins/analytics/attribution_stand_in.h"
#include "stand_ins/analytics/push_stand_in.h"
#include "stand_ins/analytics/review_stand_in.h"
#include "stand_ins/analytics/social_app_events_stand_in.h"
#include "stand_ins/console/developer_console_stand_in.h"
#include "stand_ins/game_services/game_services_stand_in.h"
#include "stand_ins/social/social_network_stand_in.h"
#include "stand_ins/store/store_stand_in.h"
#include "ui/entrance/entrance_canvas_manager.h"
#include "ui/popups/sign_in_refused_popup_view.h"

namespace zubo {
namespace {

// These go on working in the main scene.
void AddServices(const std::string& serverUrl) {
  Object& services = Object::Create("Services");
  services.KeepAcrossScenes();

  auto& environment = services.Add<ClientEnvironmentController>();
  environment.ClientVersion = TollikGM::TolGmConfig::ClientVersion();
  environment.HelperServerUrl = serverUrl.ends_with('/') ? serverUrl : serverUrl + "/";
  services.Add<MaintenanceController>();
  services.Add<AssetBundleController>().DownloadManager = services.Add<QenDownloadManager>();
  services.Add<AssetsInDisk>().EarlyInitializedSkeletonDataAssets = {"racer"};
  services.Add<EpisodeBundleController>();
}

// The ad layer over the stand-in of the ad mediation service. All three outlive the scene.
void AddAds() {
  Object& ads = Object::Create("TolAd");
  auto& mediation = ads.Add<AdMediationStandIn>();
  ads.Add<TollikAds::TolAd>(mediation, TollikAds::TolAdSettings::Load());
  ads.Add<TollikAds::TolAdController>();
}

// The stand-in of the platform's store, which outlives the scene.
void AddStore() {
  Object& store = Object::Create("Store");
  store.KeepAcrossScenes();
  store.Add<StoreStandIn>(std::string(DefaultStoreSigningKey));
}

// These two start themselves once the first scene is there.
void OnFirstSceneLoaded(const std::string& /*scene*/) {
  Scenes::ActiveChanged.Unsubscribe(&OnFirstSceneLoaded);
  TollikAnalytics::TolFacebookController::Initialize();
  TollikRateUs::TolRateUsController::Initialize();
}

// The stand-ins of the analytics, attribution, social, push and review services, and the kit's
// connectors to them, which all outlive the scene. The push stand-in waits for the main scene's
// controller.
void AddReporting(bool isDeveloper) {
  Object& services = Object::Create("OutsideServices");
  services.KeepAcrossScenes();
  if (isDeveloper) services.Add<DeveloperConsoleStandIn>();
  auto& engineAnalytics = services.Add<AnalyticsStandIn>("engine_analytics");
  auto& firebase = services.Add<AnalyticsStandIn>("firebase");
  auto& attribution = services.Add<AttributionStandIn>();
  auto& social = services.Add<SocialAppEventsStandIn>();
  auto& review = services.Add<ReviewStandIn>();
  services.Add<PushStandIn>();

  TollikAnalytics::TolFirebaseController::UseService(&firebase);
  TollikAnalytics::TolFacebookController::UseService(&social);
  TollikRateUs::TolRateUsController::UseReview(&review);
  const TollikUtils::KitSettings& kit = TollikUtils::KitSettings::Current();
  Object::Create("TolAnalytics").Add<TollikAnalytics::TolAnalyticsController>(engineAnalytics);
  Object::Create("TolAppsFlyer")
      .Add<TollikAttribution::TolGMAppsFlyerController>(attribution, kit.AttributionDeveloperKey,
                                                        kit.PackageId);
  Object::Create("TolRevenueTracker").Add<TollikRevenue::TollikRevenueTrackerController>();
  Scenes::ActiveChanged.Subscribe(&OnFirstSceneLoaded);
}

// The stand-ins of the social network and of the game services, which keep their sign-ins across
// scenes and tell the backend of them.
void AddSocial(const std::string& serverUrl) {
  Object& social = Object::Create("Social");
  social.KeepAcrossScenes();
  const std::string backendUrl = serverUrl.ends_with('/') ? serverUrl : serverUrl + "/";
  social.Add<SocialNetworkStandIn>(backendUrl);
  social.Add<GameServicesStandIn>(backendUrl);
}

void BuildEntranceScene(const std::string& serverUrl, bool isDeveloper) {
  Object::Create("TolGm").Add<TollikGames::TolGmController>(serverUrl);
  AddAds();
  AddStore();
  AddReporting(isDeveloper);
  AddSocial(serverUrl);
  Client::Create();
  AddServices(serverUrl);
  SignInRefusedPopupView::Build(EntranceCanvasManager::Build().Host());
}

}  // namespace

void LoadEntranceScene(const std::string& serverUrl, bool isDeveloper) {
  RegisterMainScene();
  Scenes::Register("Entrance", {.Build = [serverUrl, isDeveloper] {
                     BuildEntranceScene(serverUrl, isDeveloper);
                   }});
  Scenes::Load("Entrance");
}

}  // namespace zubo
