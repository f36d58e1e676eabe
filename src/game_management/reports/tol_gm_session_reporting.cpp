/*
 * Turns play time and watched advertisements into stored entries and sends them until the service
 * has taken them. A stopwatch measures play; a pause, a loss of focus or the interval stops it and
 * adds its seconds to the stored Duration, while impressions gather in RawImpressionData.
 * ReportSessionData folds both into an entry in SentSessionData, and SendEntries posts the stored
 * entries together. On success the entries give way to their keys, which NotifyServer
 * acknowledges. _isInProgress keeps two reports from overlapping, and under legacy marketing
 * ReportLegacySession replaces this path.
 */
#include "game_management/reports/tol_gm_session_reporting.h"

#include "game_management/client/tol_gm.h"
#include "game_management/client/tol_gm_helper.h"
#include "game_management/client/tol_gm_idfa_controller.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/coroutine/coroutine_worker.h"
#include "game_management/tol_gm_controller.h"

namespace TollikGM {
namespace {

using Entry = SentSessionData;

constexpr float IntervalSeconds = 30;
// Starting, checking and stopping must all use this one key, or StopIntervalRoutine would miss the
// running routine.
constexpr auto IntervalKey = "TolGmSessionReportingIntervalRoutine";
constexpr TimeSpan TimeOut = 10s;
constexpr int Mediation = 2;

bool IsLegacy() { return TolGm::GameSettings().LegacyMarketingEnabled; }

// None and Native have no text, and SaveAdWatched refuses them on that ground before it counts
// anything.
std::optional<std::string> FormatTextOf(AdFormat format) {
  if (format == AdFormat::Banner) return "banner";
  if (format == AdFormat::RewardedVideo) return "rewarded_video";
  if (format == AdFormat::Interstitial) return "interstitial";
  return std::nullopt;
}

// Without the service's time the device's will do; the minimum date would repeat one key for ever.
std::string MakeEntryKey() {
  // For a player id of 42 at 90 seconds past the Unix epoch the key is "42_90".
  const bool isTimeKnown = TolGm::FetchServerTimeStatus() == ServerTimeStatus::Initialized;
  const DateTime now = isTimeKnown ? TolGm::ServerTimeNow() : Clock::UtcNow();
  const int64_t seconds = (now - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
  return fmt::format("{}_{}", TolGm::PlayerId(), seconds);
}

// Keys are only ever appended, so those that were sent are at the front.
std::string WithoutSentKeys(const std::string& keys, const std::string& sent) {
  // With "a,b,c" stored and "a,b" sent, the cut is at 4, past the comma, and leaves "c". When
  // everything was sent there is no comma to skip, and the minimum keeps the cut at the end, since
  // substr throws beyond it.
  return keys.starts_with(sent) ? keys.substr(std::min(sent.size() + 1, keys.size())) : keys;
}

}  // namespace

TolGmSessionReporting::TolGmSessionReporting() {
  TolGmIDFAController::IDFANativeUiAuthorizationInitiated.Subscribe(
      this, [this](bool atStart, bool, int) {
        if (atStart) _playTime.Stop();
      });
  TolGmIDFAController::AuthorizationStatusChanged.Subscribe(
      this, [this] { HandleTimerAndReportSession(false); });
  TolGmControllerBase::DoAfterInitialized(
      Bind(this, &TolGmSessionReporting::OnControllerInitialized));
  TolGm::DoAfterInitialized(Bind(this, &TolGmSessionReporting::OnClientInitialized));
}

void TolGmSessionReporting::OnControllerInitialized() {
  TolGmControllerBase::PauseStateChanged.Subscribe(
      this, &TolGmSessionReporting::HandleTimerAndReportSession);
  // Leaving the app can raise both the pause and the focus event. Whichever comes second finds the
  // stopwatch already stopped and reports nothing. Focus is inverted because the handler's
  // argument means "stop".
  TolGmControllerBase::FocusStateChanged.Subscribe(
      this, [this](bool focused) { HandleTimerAndReportSession(!focused); });
  _playTime.Start();
}

void TolGmSessionReporting::OnClientInitialized() {
  if (IsLegacy()) return;
  if (!SentSessionData.Get().empty()) {
    // No new play time is being added here, and false also skips the minimum of one second, so
    // entries left by an earlier run go out even when Duration is 0. Keys left over need no call
    // of their own in this case, because SendEntries appends the new ones to them and acknowledges
    // them together.
    ReportSession(0, false);
  } else if (!UpdatedSessionDataKeyString.Get().empty()) {
    NotifyServerWithKeys();
  }
  StartIntervalRoutine();
}

// The stopwatch's own state tells whether play is being counted, so a repeated stop or a repeated
// start has no effect.
void TolGmSessionReporting::HandleTimerAndReportSession(bool shouldStop) {
  if (shouldStop && _playTime.IsRunning()) {
    _playTime.Stop();
    ReportSession(RoundToInt(_playTime.Elapsed().TotalSeconds()), true);
  } else if (!shouldStop && !_playTime.IsRunning()) {
    RestartTimer();
  }
}

void TolGmSessionReporting::StartIntervalRoutine() {
  // Stopping first makes the 30 seconds begin again and keeps a second loop from running beside
  // the first.
  StopIntervalRoutine();
  CoroutineController::StartCoroutine(IntervalRoutine(), IntervalKey);
}

void TolGmSessionReporting::StopIntervalRoutine() {
  if (CoroutineController::IsCoroutineRunning(IntervalKey)) {
    CoroutineController::StopCoroutine(IntervalKey);
  }
}

Routine TolGmSessionReporting::IntervalRoutine() {
  for (;;) {
    co_await Seconds(IntervalSeconds);
    // A window without the focus still runs frames, but nobody plays and its time was reported.
    if (!_playTime.IsRunning()) continue;
    _log.Debug("Interval arrived. Send Session Data!");
    HandleTimerAndReportSession(true);
    // The call above has stopped the stopwatch although play goes on. Without the restart, the
    // time that follows would not be measured.
    RestartTimer();
  }
}

void TolGmSessionReporting::ReportSession(int duration, bool updateDuration) {
  // The seconds are stored before the checks below, so play before the client is ready, or during
  // another report, waits in Duration. If 12 seconds arrive while an entry is on its way, the next
  // entry carries those 12.
  if (updateDuration) Duration.Set(Duration.Get() + duration);
  if (!TolGm::IsInitialized()) return;
  if (IsLegacy()) {
    ReportLegacySession();
  } else if (_isInProgress) {
    _log.Warning("Task Is Already Running!");
  } else {
    CoroutineWorker::Instance().StartRoutine(ReportSessionData(updateDuration));
  }
}

Routine TolGmSessionReporting::ReportSessionData(bool updateDuration) {
  const int duration = Duration.Get();
  // Only a report that adds play time needs a full second. A retry or the start-up report passes
  // false, because its entries may already be stored.
  if (updateDuration && duration < 1) {
    _log.Warning("Duration can NOT be lower than 1!");
    co_return;
  }
  // The interval rests while a report is on its way. SendEntries starts it afresh once the service
  // has taken the entries.
  StopIntervalRoutine();
  const std::vector<Entry> entries = CollectEntries();
  if (entries.empty()) co_return;
  _isInProgress = true;
  co_await SendEntries(entries, duration);
  // SendEntries also returns normally after a failure, so the flag is cleared then too, and the
  // retry it has scheduled is not turned away.
  _isInProgress = false;
}

std::vector<Entry> TolGmSessionReporting::CollectEntries() {
  auto entries = RecordContainer::Parse<Entry>(SentSessionData.Get());
  const Entry latest{MakeEntryKey(), Duration.Get(), RawImpressionData.Get()};
  // Impressions alone are enough for an entry, even with 0 seconds; with neither, only the entries
  // stored earlier are returned.
  if (latest.Duration >= 1 || latest.ImpressionData != RecordContainer::Empty) {
    entries.push_back(latest);
    _log.Debug(fmt::format("NewSessionData: Duration: {}, ImpressionData: {} ", latest.Duration,
                           latest.ImpressionData));
    // The entry is stored before its sources are cleared. In the opposite order, an app that ended
    // in between would lose both the seconds and the impressions.
    SentSessionData.Set(RecordContainer::Serialize(entries));
    ClearImpressionData();
  }
  return entries;
}

// The entries are taken by value because the coroutine needs them after the wait, when their keys
// are collected.
Routine TolGmSessionReporting::SendEntries(std::vector<Entry> entries, int duration) {
  const std::string container = RecordContainer::Serialize(entries);
  _log.Debug("Sending Session Data:\n" + container);
  HttpForm form = TolGmHelper::CreatePlayerRequest();
  form.Add("sessionData", container).Add("mediation", Mediation);
  const HttpRequest request = TolGmHelper::Post("/updateSessionData", form, TimeOut);
  co_await request;

  // An answer that cannot be read is no proof that the entries arrived, so they are kept.
  if (!TolGmHelper::IsStatusOk(request) || !TolGmHelper::IsReportTaken(request)) {
    _log.Warning(TolGmHelper::DescribeFailure("ReportSessionForNewMarketing", request));
    // The stored entries are left as they are for the retry. It passes false, so `duration` is not
    // added to Duration a second time.
    CoroutineController::DoAfterGivenTime(
        TolGm::RetryIntervalInSeconds,
        Bind(this, [this, duration] { ReportSession(duration, false); }), "RetrySessionData");
    co_return;
  }
  // No entry is made while a report is in progress, so all that are stored have been sent.
  SentSessionData.Set(RecordContainer::Empty);
  std::string keys = UpdatedSessionDataKeyString.Get();
  // Keys still waiting stay in front: "a" followed by entries b and c becomes "a,b,c". An empty
  // list gets no leading comma.
  for (const Entry& entry : entries) keys += (keys.empty() ? "" : ",") + entry.Key;
  UpdatedSessionDataKeyString.Set(keys);
  NotifyServerWithKeys();
  StartIntervalRoutine();
}

void TolGmSessionReporting::NotifyServerWithKeys() {
  if (UpdatedSessionDataKeyString.Get().empty()) {
    _log.Warning("No keys to notify server!", "NotifyServer");
    return;
  }
  CoroutineController::StartCoroutine(NotifyServer(), "TolGmSessionReportingNotifyServer");
}

Routine TolGmSessionReporting::NotifyServer() {
  if (!TolGmHelper::RequireInitialized(_log)) co_return;
  // Keys may be added while an acknowledgement is on its way; they follow in another.
  while (!UpdatedSessionDataKeyString.Get().empty()) {
    // This copy is what the request carries, and it is compared with the store again after the
    // wait.
    const std::string keys = UpdatedSessionDataKeyString.Get();
    _log.Debug("Sending UpdateSessionDataSuccess with: " + keys);
    const HttpRequest request = TolGmHelper::Post(
        "/updateSessionDataSuccess", TolGm::CreateRequest().Add("keys", keys), TimeOut);
    co_await request;
    if (!TolGmHelper::IsStatusOk(request) || !TolGmHelper::IsReportTaken(request)) {
      _log.Warning(TolGmHelper::DescribeFailure("NotifyServer", request));
      CoroutineController::DoAfterGivenTime(
          TolGm::RetryIntervalInSeconds, Bind(this, &TolGmSessionReporting::NotifyServerWithKeys),
          "RetrySessionSuccess");
      // The keys are removed only after a success, so the retry finds them still in the store.
      co_return;
    }
    _log.Debug("UpdateSessionDataSuccess successful");
    // The store is read anew because SendEntries may have appended keys during the wait, and those
    // must survive.
    UpdatedSessionDataKeyString.Set(WithoutSentKeys(UpdatedSessionDataKeyString.Get(), keys));
  }
}

void TolGmSessionReporting::ReportLegacySession() {
  if (Duration.Get() <= 0) {
    _log.Error("Duration can NOT be lower than 1!");
    return;
  }
  // Indexing the map creates a zero total for a format that was not shown, so its fields are sent
  // as 0.
  const LegacyTotal rewarded = _legacyTotals[AdFormat::RewardedVideo];
  const LegacyTotal interstitial = _legacyTotals[AdFormat::Interstitial];
  const LegacyTotal banner = _legacyTotals[AdFormat::Banner];
  HttpForm form = TolGmHelper::CreatePlayerRequest();
  form.Add("duration", Duration.Get())
      .Add("rewardedWatched", rewarded.Watched)
      .Add("interstitialWatched", interstitial.Watched)
      .Add("bannerWatched", banner.Watched)
      .Add("estBannerRevenue", TruncateToInt(banner.EstimatedRevenue))
      .Add("estInterstitialRevenue", TruncateToInt(interstitial.EstimatedRevenue))
      .Add("estRewardedRevenue", TruncateToInt(rewarded.EstimatedRevenue));
  TolGmHelper::Post("/updateSession", form).Detach();
  _legacyTotals.clear();
  // This resets Duration too; otherwise the next legacy post would count the same seconds again.
  // The stored impressions are dropped although the post carries only the totals, so they do not
  // pile up.
  ClearImpressionData();
}

// The store itself is what impressions are added to, so those of an earlier run are kept.
void TolGmSessionReporting::SaveAdWatched(const ImpressionData& impression) {
  auto impressions = RecordContainer::Parse<ImpressionData>(RawImpressionData.Get());
  const auto same = std::ranges::find(impressions, impression.Key(), &ImpressionData::Key);
  if (same == impressions.end()) {
    impressions.push_back(impression);
  } else {
    // Impressions with the same key share one record: a stored count of 2 with revenue 0.5, joined
    // by 1 with 0.25, becomes 3 with 0.75.
    same->WatchCount += impression.WatchCount;
    same->AdRevenue += impression.AdRevenue;
  }
  RawImpressionData.Set(RecordContainer::Serialize(impressions));
}

void TolGmSessionReporting::SaveAdWatched(AdFormat format) {
  const auto formatText = FormatTextOf(format);
  if (!formatText) {
    _log.Error(fmt::format("Enter a valid AdFormat! Current AdFormat: {}", format));
    return;
  }
  // Both counts are kept whatever the mode: the total feeds the legacy post, the impression feeds
  // the entries.
  ++_legacyTotals[format].Watched;
  SaveAdWatched({.AdNetwork = "NaN", .AdUnitFormat = *formatText, .WatchCount = 1});
  _log.Debug("Ad Watch is count");
}

void TolGmSessionReporting::UpdateEstimatedAdRevenue(double revenue, AdFormat format) {
  if (!IsLegacy()) {
    _log.Debug("Can not update estimated ad revenues because legacy marketing is not enabled!");
    return;
  }
  // Fractions add up here and are cut only when sent: three times 0.4 is reported as 1, whereas
  // cutting each would give 0.
  _legacyTotals[format].EstimatedRevenue += revenue;
  _log.Debug(fmt::format("Updated estimated ad revenue for {} by {}", format, revenue));
}

// Impressions and seconds belong to the same report and are cleared together, so call this only
// after both have been copied or are no longer wanted.
void TolGmSessionReporting::ClearImpressionData() {
  RawImpressionData.Set(RecordContainer::Empty);
  Duration.Set(0);
}

}  // namespace TollikGM
