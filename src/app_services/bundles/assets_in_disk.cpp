/*
 * Starts asset loading once the server information is in, and serves sprites from the bundle on
 * disk. The steps follow each other through events: server information leads to the controller's
 * Init, and the loaded manifest leads to the shared pictures and the early skeleton parsing.
 */
#include "app_services/bundles/assets_in_disk.h"

#include "app_services/bundles/asset_bundle_controller.h"
#include "app_services/bundles/asset_bundle_manager.h"
#include "app_services/bundles/assets_in_memory.h"
#include "app_services/startup/client_environment_controller.h"
#include "engine/animation/skeleton_data.h"

namespace zubo {
namespace {

constexpr float EarlyParseDelay = 1;

}  // namespace

void AssetsInDisk::OnCreate() {
  if (Instance) return Log::Warning("AssetsInDiskController already exist!");
  Instance = this;
}

void AssetsInDisk::OnStart() {
  ClientEnvironmentController& environment = *ClientEnvironmentController::Instance;
  // After a successful login there is no need to wait for the event, so it goes on at once.
  if (environment.ServerLoginResult == ServerResult::Ok) return Initialize();
  environment.ServerInfoReceived.Subscribe(this, &AssetsInDisk::Initialize);
}

void AssetsInDisk::Initialize() {
  ClientEnvironmentController::Instance->ServerInfoReceived.UnsubscribeAll(this);
  // Subscribed before Init, so that the single raising of this event cannot be missed.
  AssetBundleManager::Initialized.Subscribe(this, &AssetsInDisk::OnManifestLoaded);
  AssetBundleController::Instance->Init();
}

void AssetsInDisk::OnManifestLoaded() {
  AssetBundleManager::Initialized.UnsubscribeAll(this);
  // The bundle and the asset in it go by the same name. If the asset is absent, AssetsInMemory
  // gets an empty table and holds no pictures.
  const char* name = AssetBundleController::InMemoryBundle;
  AssetBundleController::Instance->LoadObjectTemplate(
      name, name, Bind(this, [this](const LoadedAssetBundleInfo& info) {
        Host().AddChild("AssetsInMemory").Add<AssetsInMemory>(info.ObjectTemplate.value_or(""));
      }));
  StartRoutine(ParseSkeletonsEarly());
}

Routine AssetsInDisk::ParseSkeletonsEarly() {
  co_await RealSeconds(EarlyParseDelay);
  // The returned data is dropped here, as the calls are made for the parsing. The event follows
  // even when the list is empty.
  for (const std::string& name : EarlyInitializedSkeletonDataAssets) SkeletonData::Named(name);
  SkeletonDataEarlyInitializeCompleted.Raise();
}

void AssetsInDisk::LoadSprite(std::string textureName, std::function<void(Sprite)> callback) {
  AssetBundleController::Instance->LoadSprite(
      AssetBundleController::InDiskBundle, std::move(textureName),
      [callback = std::move(callback)](const LoadedAssetBundleInfo& info) {
        callback(info.Sprite);
      });
}

}  // namespace zubo
