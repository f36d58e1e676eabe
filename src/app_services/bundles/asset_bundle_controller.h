// The game's front to the bundle manager: points it at the content server, and loads single assets.
#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace zubo {

class AssetBundleInfo;
class QenDownloadManager;

// Both assets are absent when the bundle has no such thing.
struct LoadedAssetBundleInfo {
  std::string AssetBundleName;
  // The text from which an object is built.
  std::optional<std::string> ObjectTemplate;
  engine::Sprite Sprite;
};

class AssetBundleController : public Component {
 public:
  using Callback = std::function<void(const LoadedAssetBundleInfo&)>;

  // These two bundles ship with the game, and never come from the content server.
  static constexpr const char* InDiskBundle = "assetsindisk";
  static constexpr const char* InMemoryBundle = "assetsinmemory";
  static inline Handle<AssetBundleController> Instance;

  // Once server discovery has answered.
  void Init();

  void LoadObjectTemplate(std::string_view bundleName, std::string assetName, Callback callback);
  void LoadObjectTemplate(const AssetBundleInfo& info, Callback callback);
  // A picture of that name in the bundle takes the place of the atlases' own sprite.
  void LoadSprite(std::string_view bundleName, std::string assetName, Callback callback);
  void UnloadAssetBundle(const std::string& assetBundleName);
  void UnloadAssetBundle(const AssetBundleInfo& info);

  // Whether it can be loaded without the network.
  bool IsBundleDownloaded(const AssetBundleInfo& info) const;
  void DownloadAssetBundle(const AssetBundleInfo& info,
                           std::function<void(const AssetBundleInfo&)> completedCallback,
                           std::function<void(float)> progressCallback);

  Handle<QenDownloadManager> DownloadManager;

 private:
  enum class AssetType : uint8_t { ObjectTemplate, Sprite };

  void OnCreate() override;
  void InitializeSourceURL();
  Routine LoadAssetAsync(std::string assetBundleName, std::string assetName, AssetType assetType,
                         Callback callback);

  const QenLog _log{"AssetBundleController", DebugLevels::Warning};
};

}  // namespace zubo
