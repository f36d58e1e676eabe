// Tells the service how long the player plays and which advertisements were shown.
#pragma once

#include "game_management/reports/session_records.h"
#include "game_management/utils/ad_format.h"
#include "game_management/utils/stored.h"

namespace TollikGM {

// It reports after every 30 seconds of play and whenever the app is left. A report becomes an entry
// that is stored until the service has taken it, and is then acknowledged by its key. With legacy
// marketing on, it is one post instead, whose answer nobody waits for.
class TolGmSessionReporting : public Trackable {
 public:
  // The impressions and the seconds that are in no entry yet.
  static constexpr StoredText RawImpressionData{"gmRawImpressionData", RecordContainer::Empty};
  static constexpr StoredInt Duration{"gmSessionDuration"};
  // The entries that the service has yet to take.
  static constexpr StoredText SentSessionData{"gmSentImpressionData", RecordContainer::Empty};
  // The keys that are delivered and not yet acknowledged, joined by commas.
  static constexpr StoredText UpdatedSessionDataKeyString{"gmUpdatedSessionDataKeys"};

  TolGmSessionReporting();

  void SaveAdWatched(const ImpressionData& impression);
  void SaveAdWatched(AdFormat format);
  // Only legacy reports carry these.
  void UpdateEstimatedAdRevenue(double revenue, AdFormat format);

  // `duration` is in seconds, and counts only with `updateDuration`.
  void ReportSession(int duration, bool updateDuration);
  void NotifyServerWithKeys();

  void HandleTimerAndReportSession(bool shouldStop);
  void RestartTimer() { _playTime.Restart(); }
  void StartIntervalRoutine();
  void StopIntervalRoutine();
  // Forgets the impressions and the seconds that are in no entry yet.
  void ClearImpressionData();

 private:
  struct LegacyTotal {
    int Watched = 0;
    double EstimatedRevenue = 0;
  };

  void OnControllerInitialized();
  void OnClientInitialized();
  Routine IntervalRoutine();

  Routine ReportSessionData(bool updateDuration);
  std::vector<TollikGM::SentSessionData> CollectEntries();
  Routine SendEntries(std::vector<TollikGM::SentSessionData> entries, int duration);
  Routine NotifyServer();
  void ReportLegacySession();

  TolLog _log{"TolGmSessionReporting", DebugLevels::Debug};
  bool _isInProgress = false;
  Stopwatch _playTime;
  std::map<AdFormat, LegacyTotal> _legacyTotals;
};

}  // namespace TollikGM
