// What the downloader is asked for. Requests are shared, and told apart by identity.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/http.h"
#include "foundation/download/asset_bundle_info.h"

namespace zubo {

class QenDownloadRequest {
 public:
  using ProgressCallback = std::function<void(float)>;
  static constexpr int UnknownSize = -1;

  explicit QenDownloadRequest(std::string uri, int version = 1, int fileSize = UnknownSize,
                              bool isSilenced = false, ProgressCallback progressCallback = {});
  virtual ~QenDownloadRequest() = default;

  std::string Uri;
  int Version;
  int FileSize;
  // A silenced request is announced without its file.
  bool IsSilenced;
  ProgressCallback DownloadProgressCallback;

  float CurrentProgress() const { return _currentProgress; }
  void SetCurrentProgress(float progress);

  virtual engine::HttpRequest StartTransfer() const;

 private:
  float _currentProgress = 0;
};

using QenDownloadRequestPtr = std::shared_ptr<QenDownloadRequest>;

// Always silenced: the bundle is left in the download cache.
class AssetBundleDownloadRequest final : public QenDownloadRequest {
 public:
  using CompletedCallback = std::function<void(const AssetBundleInfo&)>;

  // The bundle's name is appended to `baseUrl`.
  AssetBundleDownloadRequest(const std::string& baseUrl, AssetBundleInfo info, std::string hash,
                             int fileSize = UnknownSize, ProgressCallback progressCallback = {},
                             CompletedCallback completedCallback = {});

  AssetBundleInfo Info;
  CompletedCallback DownloadCompletedCallback;
  // From the manifest.
  std::string Hash;

  void DownloadCompleted() const;
  engine::HttpRequest StartTransfer() const override;
};

}  // namespace zubo
