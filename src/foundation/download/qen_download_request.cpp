/*
 * Holds what one download needs and starts its transfer. The virtual `StartTransfer` decides where
 * the data comes from, a plain fetch or the download cache, so the downloader handles both kinds
 * alike.
 */
#include "foundation/download/qen_download_request.h"

#include "engine/net/download_cache.h"
#include "foundation/prelude.h"

namespace zubo {

QenDownloadRequest::QenDownloadRequest(std::string uri, int version, int fileSize, bool isSilenced,
                                       ProgressCallback progressCallback)
    : Uri(std::move(uri)),
      Version(version),
      FileSize(fileSize),
      IsSilenced(isSilenced),
      DownloadProgressCallback(std::move(progressCallback)) {}

void QenDownloadRequest::SetCurrentProgress(float progress) {
  _currentProgress = progress;
  if (DownloadProgressCallback) DownloadProgressCallback(progress);
}

HttpRequest QenDownloadRequest::StartTransfer() const { return Http::Get(Uri); }

// The base is built before the members, so `info` is read for the address and version before it is
// moved into `Info`. No separator is added between `baseUrl` and the lower-case name, so `baseUrl`
// must bring its own.
AssetBundleDownloadRequest::AssetBundleDownloadRequest(const std::string& baseUrl,
                                                       AssetBundleInfo info, std::string hash,
                                                       int fileSize,
                                                       ProgressCallback progressCallback,
                                                       CompletedCallback completedCallback)
    : QenDownloadRequest(baseUrl + info.BundleName(), info.Version, fileSize, true,
                         std::move(progressCallback)),
      Info(std::move(info)),
      DownloadCompletedCallback(std::move(completedCallback)),
      Hash(std::move(hash)) {}

void AssetBundleDownloadRequest::DownloadCompleted() const {
  if (DownloadCompletedCallback) DownloadCompletedCallback(Info);
}

// Passes the hash along with the address, which the plain fetch does not.
HttpRequest AssetBundleDownloadRequest::StartTransfer() const {
  return DownloadCache::LoadOrDownload(Uri, Hash);
}

}  // namespace zubo
