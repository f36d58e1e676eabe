// Measures how long the player spends on each step of the game, and reports the finished ones. They
// stay in the preferences until the service has taken them.
#pragma once

#include "engine/net/http.h"
#include "game_management/reports/player_progress.h"
#include "game_management/utils/serializable_dictionary.h"

namespace TollikGM {

// A step is named by a text, by a level (7 is "L007"), or not at all for the level that the player
// has reached by this class's own count.
class TolGmPlayerProgress : public Trackable {
 public:
  // The statuses with which a step stops.
  static constexpr int Failed = 0;
  static constexpr int Succeeded = 1;
  static constexpr int FailedButCounts = 2;

  // When persistent, unfinished steps too outlast a restart.
  explicit TolGmPlayerProgress(bool isPersistent);

  void StartProgress(const std::string& stepName);
  void StartProgressWithDuration(const std::string& stepName, float duration);
  void PauseProgress(const std::string& stepName);
  void ResumeProgress(const std::string& stepName);
  void StopProgress(const std::string& stepName, int status);

  void StartProgress(int level) { StartProgressWithDuration(level, 0); }
  void StartProgressWithDuration(int level, float duration);
  void PauseProgress(int level);
  void ResumeProgress(int level);
  void StopProgress(int level, int status);
  void DiscardProgress(int level);

  void StartProgress() { StartProgress(ReachedLevel()); }
  void StartProgressWithDuration(float duration) {
    StartProgressWithDuration(ReachedLevel(), duration);
  }
  void PauseProgress() { PauseProgress(ReachedLevel()); }
  void ResumeProgress() { ResumeProgress(ReachedLevel()); }
  void StopProgress(int status) { StopProgress(ReachedLevel(), status); }

  void SendProgress();
  void SaveProgress() const;
  void DeleteProgress() const;

 private:
  using Steps = SerializableDictionary<std::string, PlayerProgress>;

  static int ReachedLevel();
  static void Merge(const PlayerProgress& step, Steps& steps);

  bool IsValidLevel(int level, DebugLevels complaint) const;
  void EndLaunchStep();
  PlayerProgress* FindUnfinished(const std::string& stepName, std::string_view operation);
  void SetAppActive(bool isActive);

  void LoadStoredSteps();
  void Report(const PlayerProgress& step);
  Routine SendRoutine(std::string progress);
  void OnAnswered(const HttpRequest& request);

  TolLog _log{"TolGm", DebugLevels::Debug};
  bool _isPersistent;
  Steps _unfinished;
  Steps _finished;
  // Those that finished while a report was on its way.
  std::vector<PlayerProgress> _waiting;
};

}  // namespace TollikGM
