// Keeps the player's daily quest: registers its unfinished quests with the task handlers, counts
// down each quest and the set as a whole, tells the player of what was completed, counts the
// rewards that wait, and asks the server for a new set when the old one runs out.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "models/quests/daily_quest.h"
#include "progression/quests/task_handler_registry.h"

namespace zubo {

enum class ConnectionStatus : int32_t;
enum class OpResult : std::uint8_t;
struct QuestRewardClaimResponse;

class QuestController : public Component {
 public:
  Event<QuestProgress&> QuestCompleted;
  Event<QuestProgress&> QuestClaimed;
  Event<QuestProgress&> QuestExpired;
  // A new set is being asked for.
  Event<> DailyQuestExpired;
  Event<const DailyQuest&> DailyQuestRefreshed;
  Event<const DailyQuest&> DailyQuestRegistered;
  // With the new count and the old, whenever it is recomputed.
  Event<int, int> UnclaimedRewardCountChanged;

  // Called once by the root object at its creation, before the achievements'.
  void Initialize();
  // For a countdown on screen that shows zero: asks for a new set once.
  void ForceCheckDailyQuestTimer();

  int UnclaimedRewardCount() const { return _unclaimedRewardCount; }
  // Null before the account is known.
  const DailyQuest* CurrentDailyQuest() const;
  // Milliseconds until the set expires.
  double DailyQuestTimer() const { return _dailyQuestTimer; }

 private:
  struct QuestTimer {
    std::shared_ptr<QuestProgress> Quest;
    double RemainingTime = 0;
  };

  void OnCreate() override;

  void SetUnclaimedRewardCount(int count);
  void OnConnectionStatusChanged(ConnectionStatus status);
  void AwaitAuthentication();
  void OnAuthenticated(bool success);
  bool RegisterDailyQuest(const DailyQuest& dailyQuest);
  void UnregisterAllQuests();
  bool RegisterQuest(const std::shared_ptr<QuestProgress>& quest);
  bool UnregisterQuest(const QuestProgress& quest);
  void RemoveTimer(const QuestProgress& quest);
  void OnNewDailyQuestAcquired(const DailyQuest& dailyQuest);
  void OnQuestRewardClaimed(OpResult result, const QuestRewardClaimResponse* response);
  void OnGameFocusChanged(bool hasFocus, float secondsAway);
  void OnTaskProgessMade(TaskProgress& progress, std::uint32_t previousProgress);
  void OnQuestIconLoaded(std::shared_ptr<QuestProgress> quest, Sprite icon);
  void NotifyDailyQuestCompleted();
  void ExpireDailyQuest();
  void StartTimer();
  Routine UpdateTimers();
  void Tick(double elapsedMilliseconds, bool countsDailyQuest = true);
  double MillisecondsUntil(DateTime expiry) const;

  TaskUtilities::TaskHandlerMap _taskHandlers;
  const QenLog _log{"QuestController", DebugLevels::Error};
  std::optional<DailyQuest> _currentDailyQuest;
  DateTime _lastTick;
  RoutineHandle _timerUpdateRoutine;
  std::map<const QuestProgress*, std::shared_ptr<QuestTimer>> _questTimerDict;
  std::vector<std::shared_ptr<QuestTimer>> _questTimers;
  double _dailyQuestTimer = 0;
  bool _pendingRequest = false;
  int _unclaimedRewardCount = 0;
  bool _awaitsAuthentication = false;
};

}  // namespace zubo
