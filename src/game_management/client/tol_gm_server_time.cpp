#include "engine/net/http.h"
#include "game_management/client/tol_gm_state.h"
#include "game_management/coroutine/coroutine_worker.h"
#include "game_management/utils/date_time_extensions.h"

namespace TollikGM {
namespace {

void SetFetchStatus(ServerTimeStatus status) {
  if (std::exchange(TolGmState::Get().FetchServerTimeStatus, status) != status) {
    TolGm::FetchServerTimeStatusChanged.Raise(status);
  }
}

std::string GeneralFormOf(DateTime date) {
  const TimeSpan time = date.TimeOfDay();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.Month(), date.Day(), date.Year(),
                     time.Hours(), time.Minutes(), time.Seconds());
}

Routine Fetch(TimeSpan timeOut) {
  const HttpRequest request =
      Http::Get(TolGm::TolGmBaseUrl() + "/getServerTime",
                {.Timeout = timeOut, .Headers = {{"Content-Type", "application/json"}}});
  co_await request;

  const TolLog& logger = TolGmState::Get().Log;
  if (!request.Succeeded()) {
    logger.Error("Failed to connect server time endpoint " + request.Error());
    SetFetchStatus(ServerTimeStatus::Failed);
  } else if (const auto time = JsonValue::ParseObject(request.Body()).Get<int64_t>("timestamp")) {
    TolGm::SetServerTime(DateTimeExtensions::FromUnixTimestamp(*time));
    SetFetchStatus(ServerTimeStatus::Initialized);
  } else {
    logger.Error("Failed to parse unix millie seconds while trying to get date time from server!");
    SetFetchStatus(ServerTimeStatus::Failed);
  }
}

}  // namespace

DateTime TolGm::ServerTime() { return TolGmState::Get().ServerTime; }

void TolGm::SetServerTime(DateTime time) {
  TolGmState& state = TolGmState::Get();
  state.ServerTime = time;
  state.ServerClientTimeDiff = Clock::UtcNow() - time;
  state.Log.Info(fmt::format("Server Time is set to {} Time Difference is {}",
                             GeneralFormOf(ServerTimeNow()),
                             state.ServerClientTimeDiff.TotalSeconds()));
}

DateTime TolGm::ServerTimeNow() {
  if (FetchServerTimeStatus() != ServerTimeStatus::Initialized) return DateTime::MinValue();
  return Clock::UtcNow() - TolGmState::Get().ServerClientTimeDiff;
}

ServerTimeStatus TolGm::FetchServerTimeStatus() { return TolGmState::Get().FetchServerTimeStatus; }

void TolGm::FetchServerDateTimeAsync(int timeOut, bool forceFetch) {
  if (FetchServerTimeStatus() == ServerTimeStatus::Initializing) return;
  if (FetchServerTimeStatus() == ServerTimeStatus::Initialized && !forceFetch) return;
  SetFetchStatus(ServerTimeStatus::Initializing);
  CoroutineWorker::Instance().StartRoutine(Fetch(std::chrono::seconds(timeOut)));
}

}  // namespace TollikGM
