/*
 * Loads sprites and object templates out of asset bundles and downloads bundles on request.
 * `OnCreate` claims the shared instance, and `Init` sets the source address and the built-in
 * exceptions before it starts `AssetBundleManager`. Loads then run as routines that answer through
 * a callback, while downloads go to `DownloadManager` and are matched to their request when they
 * finish.
 */
#include "app_services/bundles/asset_bundle_controller.h"

#include "app_services/bundles/asset_bundle_manager.h"
#include "app_services/startup/client_environment_controller.h"
#include "engine/net/download_cache.h"
#include "foundation/download/qen_download_manager.h"
#include "models/common/letter_case.h"

namespace zubo {
namespace {

// Without PNG data it falls back to a sprite of the same name that the game already has, and to an
// empty sprite if there is none.
Sprite SpriteFrom(const std::optional<std::string>& png, const std::string& name) {
  if (!png) return Sprite::Exists(name) ? Sprite::Named(name) : Sprite();
  return Sprite::FromTexture(
      Texture::FromPng({reinterpret_cast<const uint8_t*>(png->data()), png->size()}));
}

}  // namespace

void AssetBundleController::OnCreate() {
  // The first instance stays registered; a later one only logs and never replaces it.
  if (Instance) return _log.Warning("AssetBundleController already exist!");
  Instance = this;
}

void AssetBundleController::Init() {
  _log.Debug("Initialize");
  Host().KeepAcrossScenes();
  // Reads `ClientEnvironmentController::Instance`, which must be set before `Init` runs.
  InitializeSourceURL();
  // Only the two built-in bundles get the streaming assets path. Any other name returns `nullopt`,
  // which means no override.
  AssetBundleManager::AddBaseDownloadingURLOverride([](const std::string& name) {
    const bool isBuiltIn = name == InDiskBundle || name == InMemoryBundle;
    return isBuiltIn ? std::optional(AssetBundleManager::GetStreamingAssetsPath()) : std::nullopt;
  });
  AssetBundleManager::Initialize();
}

void AssetBundleController::InitializeSourceURL() {
  _log.Debug("InitializeSourceURL");
  const std::string url = ClientEnvironmentController::Instance->AssetBundleUrl();
  if (url.empty()) {
    _log.Error("AssetBundle URL is NULL!!!");
  } else {
    _log.Debug("AssetBundle URL is : " + url);
  }
  // An empty address is logged as an error but still passed on, so `Init` carries on to its end.
  AssetBundleManager::SetSourceAssetBundleURL(url);
}

void AssetBundleController::LoadObjectTemplate(std::string_view bundleName, std::string assetName,
                                               Callback callback) {
  // Only the bundle name is folded to one case; the asset name keeps its own. Folding also makes
  // an owned string, which the routine needs because the caller's view may be gone before the load
  // ends.
  StartRoutine(LoadAssetAsync(FoldCase(bundleName), std::move(assetName), AssetType::ObjectTemplate,
                              std::move(callback)));
}

void AssetBundleController::LoadObjectTemplate(const AssetBundleInfo& info, Callback callback) {
  LoadObjectTemplate(info.BundleName(), info.AssetName, std::move(callback));
}

void AssetBundleController::LoadSprite(std::string_view bundleName, std::string assetName,
                                       Callback callback) {
  StartRoutine(LoadAssetAsync(FoldCase(bundleName), std::move(assetName), AssetType::Sprite,
                              std::move(callback)));
}

// The strings and the callback are taken by value so that they live in the coroutine's frame
// across the wait. References could dangle once the starting method returns.
Routine AssetBundleController::LoadAssetAsync(std::string assetBundleName, std::string assetName,
                                              AssetType assetType, Callback callback) {
  _log.Debug("LoadAssetAsync assetBundleName: " + assetBundleName);
  const Stopwatch watch = Stopwatch::StartNew();
  const bool isSprite = assetType == AssetType::Sprite;
  // The extension follows from the type: asset "Frog" is looked up as "Frog.png" for a sprite and
  // as "Frog.txt" for a template.
  const auto operation =
      AssetBundleManager::LoadAssetAsync(assetBundleName, assetName + (isSprite ? ".png" : ".txt"));
  if (!operation) co_return _log.Error("AssetBundle load asset operation is null!");
  co_await Completion(operation);

  LoadedAssetBundleInfo info{.AssetBundleName = assetBundleName};
  if (isSprite) {
    // Passes the name without its extension, since that is how the fallback sprite is named.
    info.Sprite = SpriteFrom(operation->GetAsset(), assetName);
  } else {
    info.ObjectTemplate = operation->GetAsset();
  }
  const bool isLoaded = info.Sprite || info.ObjectTemplate;
  if (!isLoaded) _log.Error(assetBundleName + " is NULL !!!");
  // Also called when the finished load brought no asset, so the receiver must check that its field
  // is filled.
  callback(info);
  _log.Debug(fmt::format("{} {} loaded successfully in {} seconds", assetName,
                         isLoaded ? "was" : "was NOT", watch.Elapsed().TotalSeconds()));
}

void AssetBundleController::UnloadAssetBundle(const std::string& assetBundleName) {
  AssetBundleManager::UnloadAssetBundle(assetBundleName);
}

void AssetBundleController::UnloadAssetBundle(const AssetBundleInfo& info) {
  UnloadAssetBundle(info.BundleName());
}

bool AssetBundleController::IsBundleDownloaded(const AssetBundleInfo& info) const {
  const std::string& name = info.BundleName();
  const BundleManifest* manifest = AssetBundleManager::AssetBundleManifestObject();
  // Without a manifest the answer is false even for a built-in bundle, because this test comes
  // before the next one.
  if (!manifest) return false;
  // A bundle that is not served from the web needs no download, so it counts as present without a
  // cache lookup.
  if (!AssetBundleManager::IsServedFromWeb(name)) return true;

  // The lookup takes the manifest's hash along with the address, so the answer concerns the
  // version that the manifest lists.
  const std::string hash = manifest->HashOfBundle(name);
  const bool isCached = DownloadCache::IsCached(
      AssetBundleManager::GetAssetBundleBaseDownloadingURL(name) + name, hash);
  _log.Debug("Assetbundle Hash is : " + hash);
  _log.Debug(fmt::format("Assetbundle is cached: {}", isCached ? "True" : "False"));
  return isCached;
}

// Call it only once the manifest is loaded, since the bundle's hash is read from it for the
// request.
void AssetBundleController::DownloadAssetBundle(
    const AssetBundleInfo& info, std::function<void(const AssetBundleInfo&)> completedCallback,
    std::function<void(float)> progressCallback) {
  const auto request = std::make_shared<AssetBundleDownloadRequest>(
      AssetBundleManager::GetAssetBundleBaseDownloadingURL(info.BundleName()), info,
      AssetBundleManager::AssetBundleManifestObject()->HashOfBundle(info.BundleName()),
      QenDownloadRequest::UnknownSize, std::move(progressCallback), std::move(completedCallback));
  // The handler needs its own subscription to unsubscribe, but that value exists only after
  // `Subscribe` returns. Sharing a pointer lets the handler see it once it is filled in; a plain
  // copy would be taken too early.
  const auto subscription = std::make_shared<Subscription>();
  *subscription = DownloadManager->DownloadCompleted.Subscribe(
      this, [this, request, subscription](const QenDownloadRequestPtr& finished, const auto&) {
        // The event reports other downloads too, so the handler waits for its own request,
        // compared by pointer.
        if (finished != request) return;
        DownloadManager->DownloadCompleted.Unsubscribe(*subscription);
        request->DownloadCompleted();
      });
  // Started only after subscribing, so that even a download that finishes at once is noticed.
  DownloadManager->DownloadFile(request);
}

}  // namespace zubo
