#include "app/entrance_scene.h"

#include "app/main_scene.h"
#include "app_services/bundles/asset_bundle_controller.h"
#include "app_services/bundles/assets_in_disk.h"
#include "app_services/startup/client_environment_controller.h"
#include "app_services/startup/entrance_canvas_manager.h"
#include "app_services/startup/maintenance_controller.h"
#include "engine/scene/scenes.h"
#include "foundation/download/qen_download_manager.h"
#include "game_management/client/tol_gm_config.h"
#include "game_management/tol_gm_controller.h"
#include "models/economy/store_receipt.h"
#include "race/episodes/episode_bundle_controller.h"
#include "server_client/client.h"
#include "service_kit/ads/tol_ad_controller.h"
#include "stand_ins/ads/ad_mediation_stand_in.h"
#include "stand_ins/store/store_stand_in.h"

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

void BuildEntranceScene(const std::string& serverUrl) {
  Object::Create("TolGm").Add<TollikGames::TolGmController>(serverUrl);
  AddAds();
  AddStore();
  Client::Create();
  AddServices(serverUrl);
  EntranceCanvasManager::Build();
}

}  // namespace

void LoadEntranceScene(const std::string& serverUrl) {
  RegisterMainScene();
  Scenes::Register("Entrance", {.Build = [serverUrl] { BuildEntranceScene(serverUrl); }});
  Scenes::Load("Entrance");
}

}  // namespace zubo
