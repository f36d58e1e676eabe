/*
 * Runs one worker coroutine that takes requests from the front of a queue, fetches them and
 * announces the outcome by events. A request stays queued while it is being fetched and leaves
 * just before its event is raised, so an empty queue means that nothing queued is still under way.
 * Batches are built on top of this: a batch queues its files, gathers them through the same
 * completion event that others can subscribe to, and answers once the queue is empty.
 */
#include "foundation/download/qen_download_manager.h"

#include "engine/device/device.h"
#include "engine/storage/asset_bundle.h"

namespace zubo {
namespace {

constexpr int MaxAttempts = 3;
constexpr float WatchSeconds = 0.1f;
constexpr float ReachabilitySeconds = 1;
// A transfer that gains less than this in one window has stalled.
constexpr TimeSpan StallWindow = 7s;
constexpr float LeastGain = 0.02f;

// Cuts off server and query: `//host/a/b?v=2` gives `/a/b`. Without a query, `npos - path` still
// exceeds what remains and `substr` stops at the end. The view points into `uri`, which must
// outlive it.
std::string_view LocalPathOf(std::string_view uri) {
  const size_t server = uri.find("//");
  const size_t path = uri.find('/', server == uri.npos ? 0 : server + 2);
  return path == uri.npos ? "/" : uri.substr(path, uri.find('?', path) - path);
}

// One unknown size makes the whole sum unknown, while an empty range gives 0.
int64_t TotalSizeOf(const auto& requests) {
  int64_t total = 0;
  for (const QenDownloadRequestPtr& request : requests) {
    if (request->FileSize == QenDownloadRequest::UnknownSize) return request->FileSize;
    total += request->FileSize;
  }
  return total;
}

}  // namespace

void QenDownloadManager::OnCreate() { _log.Debug("Created"); }

void QenDownloadManager::DownloadFile(QenDownloadRequestPtr request) {
  const std::string_view path = LocalPathOf(request->Uri);
  // Compares pointers, so two separate requests for one address are both queued.
  if (std::ranges::find(_downloadQueue, request) != _downloadQueue.end()) {
    return _log.Debug(fmt::format("File is already in queue: {}", path), "DownloadFile");
  }
  _log.Debug(fmt::format("File is added to queue: {}", path), "DownloadFile");
  _downloadQueue.push_back(std::move(request));
  StartWorker();
}

void QenDownloadManager::ContinueDownloadAndCache() {
  _willRetry = _droppedRequest != nullptr;
  StartWorker();
}

void QenDownloadManager::StartWorker() {
  // Keeping to a single worker is what makes downloads run one at a time. A running worker finds
  // new entries by itself.
  if (!_worker.IsRunning()) _worker = StartRoutine(DownloadAndCache());
}

Routine QenDownloadManager::DownloadAndCache() {
  // So that no handler runs before `_worker` is set, or inside the call that asked for a file.
  co_await NextFrame();
  while (_willRetry || !_downloadQueue.empty()) {
    // Flag and dropped request are cleared as they are taken, so a retry is not repeated by the
    // next round.
    if (std::exchange(_willRetry, false)) {
      co_await Download(std::exchange(_droppedRequest, nullptr), 1);
    } else {
      co_await Download(_downloadQueue.front(), MaxAttempts);
    }
  }
}

Routine QenDownloadManager::Download(QenDownloadRequestPtr request, int attempts) {
  _currentRequest = request;
  _currentProgress = 0;
  for (; attempts > 0; --attempts) {
    // Waiting for a connection uses up no attempt.
    while (!Device::IsReachable()) {
      _log.Debug("Internet is NOT reachable!", "DownloadAndCache");
      co_await Seconds(ReachabilitySeconds);
    }
    _log.Debug(fmt::format("Downloading File: {} - {}", LocalPathOf(request->Uri), request->Uri),
               "DownloadAndCache");
    const HttpRequest transfer = request->StartTransfer();
    co_await Watch(transfer);
    // `Watch` also returns on a stall, so success has to be checked here before the request is
    // completed.
    if (transfer.Succeeded()) co_return Complete(transfer);
  }
  Drop();
}

Routine QenDownloadManager::Watch(HttpRequest transfer) {
  Stopwatch window = Stopwatch::StartNew();
  float lastProgress = 0;
  for (; !transfer.IsDone(); co_await RealSeconds(WatchSeconds)) {
    const float progress = transfer.Progress();
    if (progress < 1) {
      ReportProgress(progress);
      _log.Debug(fmt::format("Last Progress > {} Current Progress > {}", lastProgress, progress));
      _log.Debug(fmt::format("Time Passed > Total Seconds > {}", window.Elapsed().TotalSeconds()));
    }
    if (window.Elapsed() <= StallWindow) continue;

    const float gain = progress - lastProgress;
    // With 0.30 at the start of the window and 0.31 at its end, the gain of 0.01 ends the watch.
    // With 0.35 the watch goes on, and the next window measures from there.
    if (gain < LeastGain) co_return _log.Warning("TimeOut");
    _log.Debug(fmt::format("Check for timeout ->  + Current: {} --- Last: {} --- Diff: {}",
                           progress, lastProgress, gain));
    lastProgress = progress;
    window.Restart();
  }
  ReportProgress(1);
}

void QenDownloadManager::ReportProgress(float progress) {
  // Set before the callback, so that a callback asking for the downloaded size gets the new
  // figure.
  _currentProgress = progress;
  Guarded([&] { _currentRequest->SetCurrentProgress(progress); });
}

void QenDownloadManager::Complete(const HttpRequest& transfer) {
  // The body of a silenced request is not decoded at all.
  const auto file = _currentRequest->IsSilenced ? std::nullopt : GetDownloadedFile(transfer);
  _log.Debug("Download Completed. File: " + _currentRequest->Uri, "DownloadAndCache");
  // Removed before the event, so that a handler can queue the same request again without its being
  // refused as a duplicate.
  std::erase(_downloadQueue, _currentRequest);
  DownloadCompleted.Raise(_currentRequest, file);
}

void QenDownloadManager::Drop() {
  std::erase(_downloadQueue, _currentRequest);
  // Kept before `ConnectionLost` is raised, so that a handler can ask for a retry at once; the
  // worker is still running and takes it in its next round. A later drop replaces this one.
  _droppedRequest = _currentRequest;
  _log.Error("Error while downloading: " + _currentRequest->Uri);
  ConnectionLost.Raise();
}

std::optional<QenDownloadedFile> QenDownloadManager::GetDownloadedFile(
    const HttpRequest& transfer) const {
  if (auto texture = Texture::FromPng(transfer.Body())) {
    return QenDownloadedFile{.Texture2D = std::move(texture)};
  }
  if (auto bundle = AssetBundle::FromBytes(transfer.Body())) {
    return QenDownloadedFile{.AssetBundle = std::move(bundle)};
  }
  _log.Error("UNKNOWN_FILE_TYPE");
  return std::nullopt;
}

bool QenDownloadManager::DownloadFiles(const std::vector<QenDownloadRequestPtr>& requests) {
  _log.Debug(fmt::format("{} files will be downloaded", requests.size()));
  if (!_downloadQueue.empty() || _controlLoop) {
    _log.Warning("Download system is LOCKED!", "DownloadFiles");
    return false;
  }
  _downloadedFiles.clear();
  if (requests.empty()) {
    _log.Debug("All files are already downloaded. No need to download anything.");
    // Answers within this call, with the results just cleared, so handlers run before the caller
    // gets its `true`.
    RespondDownloadRequest();
    return true;
  }
  for (const QenDownloadRequestPtr& request : requests) DownloadFile(request);
  DownloadCompleted.Subscribe(this, &QenDownloadManager::HandleDownloadCompletion);
  _controlLoop = StartRoutine(ControlLoop());
  return true;
}

// Dropped requests leave the queue too, so a batch ends even if files failed. A failed file has no
// entry in the results unless a retry succeeded before the end.
Routine QenDownloadManager::ControlLoop() {
  co_await Until([this] { return _downloadQueue.empty(); });
  RespondDownloadRequest();
}

void QenDownloadManager::HandleDownloadCompletion(const QenDownloadRequestPtr& request,
                                                  const std::optional<QenDownloadedFile>& file) {
  const std::string_view path = LocalPathOf(request->Uri);
  _log.Debug(fmt::format("[QenDownloadManager] File downloaded: {}", path),
             "HandleDownloadCompletion");
  // Records whatever completes while a batch is open, including a file queued on its own by
  // `DownloadFile`.
  _downloadedFiles.Add(request, file);
  if (!file) _log.Warning(fmt::format("Downloaded file is NULL. File: {}", path));
}

void QenDownloadManager::RespondDownloadRequest() {
  DownloadCompleted.Unsubscribe(this, &QenDownloadManager::HandleDownloadCompletion);
  // Cleared before the answer is raised, because `DownloadFiles` refuses a new batch while it is
  // set.
  _controlLoop = nullptr;
  _log.Debug(fmt::format("Response is sent. Downloaded File Count: {}", _downloadedFiles.size()));
  // A copy, since a handler may begin the next batch.
  AllDownloadsAreCompleted.Raise(Results(_downloadedFiles));
}

int64_t QenDownloadManager::GetTotalDownloadSize() const { return TotalSizeOf(_downloadQueue); }

int64_t QenDownloadManager::GetDownloadedFileSize() const {
  const int64_t finished = TotalSizeOf(_downloadedFiles.Keys());
  // `_currentRequest` still names the last request after it has finished, so it counts as under
  // way only at the front of the queue. With 300 finished and a current file of 1000 at 0.25, the
  // result is 550. A current file of unknown size adds 0.
  const bool isUnderWay = !_downloadQueue.empty() && _downloadQueue.front() == _currentRequest;
  if (finished < 0 || !isUnderWay) return finished;
  return finished + RoundToInt(double{_currentProgress} * std::max(_currentRequest->FileSize, 0));
}

float QenDownloadManager::GetTotalDownloadProgress() const {
  const auto total = static_cast<float>(GetTotalDownloadSize());
  return total > 0 ? static_cast<float>(GetDownloadedFileSize()) / total : -1;
}

}  // namespace zubo
