// Fetches pictures and bundles one at a time, in the order in which they were asked for.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "foundation/download/qen_download_request.h"
#include "foundation/download/qen_downloaded_file.h"
#include "foundation/prelude.h"
#include "models/common/ordered_map.h"

namespace zubo {

class QenDownloadManager final : public Component {
 public:
  using Results = OrderedMap<QenDownloadRequestPtr, std::optional<QenDownloadedFile>>;

  // There is no file for a silenced request, or for a body that is neither picture nor bundle.
  Event<const QenDownloadRequestPtr&, const std::optional<QenDownloadedFile>&> DownloadCompleted;
  Event<const Results&> AllDownloadsAreCompleted;
  // `CurrentDownloadRequest` has failed three times and is dropped. The queue goes on.
  Event<> ConnectionLost;

  void DownloadFile(QenDownloadRequestPtr request);
  // Gives the request that was dropped last one more attempt, ahead of those that wait.
  void ContinueDownloadAndCache();
  // Downloads a batch and answers by `AllDownloadsAreCompleted`. False while the downloader is
  // busy.
  bool DownloadFiles(const std::vector<QenDownloadRequestPtr>& requests);

  const QenDownloadRequestPtr& CurrentDownloadRequest() const { return _currentRequest; }
  float CurrentProgress() const { return _currentProgress; }

  // These give -1 when a size is unknown. The total is that of the queued requests.
  int64_t GetTotalDownloadSize() const;
  int64_t GetDownloadedFileSize() const;
  float GetTotalDownloadProgress() const;

 private:
  void OnCreate() override;
  void OnEnable() override { StartWorker(); }

  void StartWorker();
  Routine DownloadAndCache();
  Routine Download(QenDownloadRequestPtr request, int attempts);
  // Ends when the transfer is done or has stalled.
  Routine Watch(HttpRequest transfer);
  void ReportProgress(float progress);
  void Complete(const HttpRequest& transfer);
  void Drop();
  std::optional<QenDownloadedFile> GetDownloadedFile(const HttpRequest& transfer) const;

  Routine ControlLoop();
  void HandleDownloadCompletion(const QenDownloadRequestPtr& request,
                                const std::optional<QenDownloadedFile>& file);
  void RespondDownloadRequest();

  // A request stays here until it is finished or dropped.
  std::deque<QenDownloadRequestPtr> _downloadQueue;
  Results _downloadedFiles;
  QenDownloadRequestPtr _currentRequest;
  QenDownloadRequestPtr _droppedRequest;
  float _currentProgress = 0;
  bool _willRetry = false;
  RoutineHandle _worker;
  RoutineHandle _controlLoop;
  QenLog _log{"QenDownloadManager", DebugLevels::Error};
};

}  // namespace zubo
