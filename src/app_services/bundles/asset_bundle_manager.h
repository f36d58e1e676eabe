// Fetches asset bundles from the content server or from the game's own files, with their
// dependencies, and counts who uses them.
#pragma once

#include "app_services/bundles/asset_bundle_operations.h"

namespace zubo {

class AssetBundleManager : public Component {
 public:
  enum class LogMode : uint8_t { All, JustErrors };
  // Gives a bundle another base address, or none.
  using OverrideBaseDownloadingURLDelegate =
      std::function<std::optional<std::string>(const std::string& bundleName)>;

  // The name of the manifest's bundle, and of the content server's folder.
  static constexpr std::string_view PlatformName = "Android";
  // Raised once, at the physics step after the manifest has come.
  static inline Event<> Initialized;

  // Starts to load the manifest, and tries again until it has it.
  static void Initialize();
  static bool IsInitialized() { return AssetBundleManifestObject() != nullptr; }
  static const BundleManifest* AssetBundleManifestObject();
  static void SetAssetBundleManifestObject(BundleManifest manifest);

  // With no web address, bundles are opened from the streaming assets.
  static void SetSourceAssetBundleURL(std::string url);
  static void AddBaseDownloadingURLOverride(OverrideBaseDownloadingURLDelegate delegate);
  static std::string GetAssetBundleBaseDownloadingURL(const std::string& bundleName);
  static std::string GetStreamingAssetsPath();
  static bool IsServedFromWeb(const std::string& bundleName);
  // In order of preference.
  static void SetActiveVariants(std::vector<std::string> variants);
  static void SetLogMode(LogMode mode);

  // Both are null for an empty name, and before the manifest has come.
  static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(
      const std::string& assetBundleName, const std::string& assetName);
  static std::shared_ptr<AssetBundleLoadOperation> LoadLevelAsync(
      const std::string& assetBundleName, const std::string& levelName, bool isAdditive);
  // Waits for the internet, fetches the bundle through the cache, and hands on the finished
  // request, which may have failed. Bytes that do not match the manifest's hash are a failure.
  static Routine DownloadAssetBundle(std::string assetBundleName, bool isLoadingAssetBundleManifest,
                                     std::function<void(const HttpRequest&)> onCompleted);
  static void UnloadAssetBundle(const std::string& assetBundleName);
  // Null until the bundle and all its dependencies are there. Sets `error` if one has failed.
  static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                 std::string& error);
  static std::string RemapVariantName(const std::string& assetBundleName);

 private:
  void OnFrame() override;
};

}  // namespace zubo
