// The things that the bundle manager has under way: fetching a bundle, and loading from one.
#pragma once

#include <memory>
#include <optional>

#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/storage/asset_bundle.h"
#include "foundation/prelude.h"

namespace zubo {

// While it is loaded, its files lie over the shipped ones.
struct LoadedAssetBundle {
  explicit LoadedAssetBundle(std::shared_ptr<engine::AssetBundle> bundle)
      : AssetBundle(std::move(bundle)) {}
  void OnUnload();

  std::shared_ptr<engine::AssetBundle> AssetBundle;
  int ReferencedCount = 1;
  Event<> Unload;
};

class AssetBundleLoadOperation {
 public:
  virtual ~AssetBundleLoadOperation() = default;

  // The manager calls it once a frame, for as long as it returns true.
  virtual bool Update() = 0;
  virtual bool IsDone() const = 0;
  // Empty unless it has failed.
  const std::string& Error() const { return _error; }

 protected:
  std::string _error;
};

// Waits until the operation is done.
Wait Completion(std::shared_ptr<const AssetBundleLoadOperation> operation);

class AssetBundleDownloadOperation : public AssetBundleLoadOperation {
 public:
  bool IsDone() const override { return _done; }

  const std::string AssetBundleName;
  const std::string SourceUrl;
  // Null when it has failed.
  std::shared_ptr<LoadedAssetBundle> AssetBundle;

 protected:
  AssetBundleDownloadOperation(std::string assetBundleName, std::string sourceUrl)
      : AssetBundleName(std::move(assetBundleName)), SourceUrl(std::move(sourceUrl)) {}
  // With the bytes that came, or with the reason why none did.
  void FinishDownload(std::string_view bytes, std::string error);

 private:
  bool _done = false;
};

class AssetBundleDownloadFromWebOperation : public AssetBundleDownloadOperation {
 public:
  AssetBundleDownloadFromWebOperation(std::string name, std::string url, HttpRequest request)
      : AssetBundleDownloadOperation(std::move(name), std::move(url)),
        _request(std::move(request)) {}
  bool Update() override;

 private:
  HttpRequest _request;
};

class AssetBundleDownloadFromLocalFile : public AssetBundleDownloadOperation {
 public:
  AssetBundleDownloadFromLocalFile(std::string name, std::string path)
      : AssetBundleDownloadOperation(std::move(name), std::move(path)) {}
  bool Update() override;
};

// The base of the operations that wait for a bundle and its dependencies, and then use it.
class AssetBundleUseOperation : public AssetBundleLoadOperation {
 public:
  explicit AssetBundleUseOperation(std::string assetBundleName)
      : _assetBundleName(std::move(assetBundleName)) {}
  bool Update() override;
  bool IsDone() const override { return _isUsed || !_error.empty(); }

 protected:
  virtual void Use(const engine::AssetBundle& bundle) = 0;

  std::string _assetBundleName;
  bool _isUsed = false;
};

class AssetBundleLoadAssetOperation : public AssetBundleUseOperation {
 public:
  AssetBundleLoadAssetOperation(std::string assetBundleName, std::string assetName)
      : AssetBundleUseOperation(std::move(assetBundleName)), _assetName(std::move(assetName)) {}
  // The file's bytes; none until it is done, and when the bundle has no such file.
  const std::optional<std::string>& GetAsset() const { return _asset; }

 private:
  void Use(const engine::AssetBundle& bundle) override { _asset = bundle.Read(_assetName); }

  std::string _assetName;
  std::optional<std::string> _asset;
};

class AssetBundleLoadManifestOperation : public AssetBundleUseOperation {
 public:
  using AssetBundleUseOperation::AssetBundleUseOperation;

 private:
  void Use(const engine::AssetBundle& bundle) override;
};

class AssetBundleLoadLevelOperation : public AssetBundleUseOperation {
 public:
  AssetBundleLoadLevelOperation(std::string assetBundleName, std::string levelName, bool isAdditive)
      : AssetBundleUseOperation(std::move(assetBundleName)),
        _levelName(std::move(levelName)),
        _isAdditive(isAdditive) {}
  bool Update() override;
  bool IsDone() const override { return _isLoaded || !_error.empty(); }

 private:
  void Use(const engine::AssetBundle& bundle) override;

  std::string _levelName;
  bool _isAdditive;
  bool _isLoaded = false;
  std::shared_ptr<SceneLoad> _request;
};

}  // namespace zubo
