/*
 * Carries out the steps that the manager queues: a download operation turns bytes into a bundle,
 * and a use operation polls the manager until that bundle and its dependencies are loaded, then
 * hands it to Use. Failures end up in _error, which also ends the operation.
 */
#include "app_services/bundles/asset_bundle_operations.h"

#include "app_services/bundles/asset_bundle_manager.h"
#include "engine/storage/files.h"

namespace zubo {

// The files are unmounted before listeners hear of it, so they no longer find them.
void LoadedAssetBundle::OnUnload() {
  Assets::Unmount(*AssetBundle);
  Unload.Raise();
}

Wait Completion(std::shared_ptr<const AssetBundleLoadOperation> operation) {
  return Until([operation = std::move(operation)] { return operation->IsDone(); });
}

// Marks the operation done whatever the outcome. Bytes are looked at only when there is no error,
// and bytes that form no bundle become an error themselves.
void AssetBundleDownloadOperation::FinishDownload(std::string_view bytes, std::string error) {
  _done = true;
  _error = std::move(error);
  if (!_error.empty()) return;
  if (auto bundle = engine::AssetBundle::FromBytes(bytes)) {
    AssetBundle = std::make_shared<LoadedAssetBundle>(std::move(bundle));
  } else {
    _error = fmt::format("{0} is not a valid asset bundle.", AssetBundleName);
  }
}

bool AssetBundleDownloadFromWebOperation::Update() {
  if (_request.IsDone()) FinishDownload(_request.Body(), _request.Error());
  return !IsDone();
}

// Reads the whole file in its first Update, so it never asks for another.
bool AssetBundleDownloadFromLocalFile::Update() {
  const std::optional<std::string> bytes = ReadFile(SourceUrl);
  FinishDownload(bytes.value_or(""),
                 bytes ? "" : "AssetBundle is NULL! AssetBundleName: " + AssetBundleName);
  return false;
}

// GetLoadedAssetBundle writes a failed fetch into _error, and Use may set it too; either way the
// operation ends and the error is logged.
bool AssetBundleUseOperation::Update() {
  if (const auto loaded = AssetBundleManager::GetLoadedAssetBundle(_assetBundleName, _error)) {
    _isUsed = true;
    Use(*loaded->AssetBundle);
  }
  if (!_error.empty()) Log::Error("{}", _error);
  return !_isUsed && _error.empty();
}

void AssetBundleLoadManifestOperation::Use(const engine::AssetBundle& bundle) {
  const std::optional<BundleManifest> manifest = bundle.Manifest();
  // Its names become addresses and file names.
  if (manifest && std::ranges::all_of(manifest->Bundles(), StaysInsideFolder)) {
    AssetBundleManager::SetAssetBundleManifestObject(*manifest);
  } else {
    // The manifest stays unset, which makes the manager's loop try again.
    _error = fmt::format("{0} is not a valid asset bundle.", _assetBundleName);
  }
}

void AssetBundleLoadLevelOperation::Use(const engine::AssetBundle& /*bundle*/) {
  _request = Scenes::Load(_levelName, _isAdditive ? LoadMode::Additive : LoadMode::Single);
}

// The base's Update runs until Use has started the scene load, and later frames watch that load.
// Its return value is ignored, because having used the bundle does not mean that the level is
// there.
bool AssetBundleLoadLevelOperation::Update() {
  if (!_request) {
    AssetBundleUseOperation::Update();
  } else if (_request->IsDone() && _request->HasFailed()) {
    _error = fmt::format("{} could not be loaded from {}", _levelName, _assetBundleName);
    Log::Error("{}", _error);
  } else {
    _isLoaded = _request->IsDone();
  }
  return !IsDone();
}

}  // namespace zubo
