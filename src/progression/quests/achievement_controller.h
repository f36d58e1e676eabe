// Keeps the player's tiered achievements registered with the task handlers, tells the player when
// a tier is reached or an achievement completed, counts the rewards that wait, and mirrors claims.
#pragma once

#include <set>

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "models/quests/achievement.h"
#include "progression/quests/task_handler_registry.h"

namespace zubo {

enum class ConnectionStatus : int32_t;
enum class OpResult : std::uint8_t;
struct AchievementRewardClaimResponse;

class AchievementController : public Component {
 public:
  Event<AchievementProgress&> AchievementCompleted;
  Event<AchievementProgress&> AchievementClaimed;
  // With the new count and the old, whenever it is recomputed.
  Event<int, int> UnclaimedRewardCountChanged;

  // Called once by the root object at its creation, after the quests'.
  void Initialize();

  int UnclaimedRewardCount() const { return _unclaimedRewardCount; }

  // Over every achievement of the cached account.
  static int CountUnclaimedRewards();

 private:
  void OnCreate() override;

  void SetUnclaimedRewardCount(int count);
  void OnConnectionStatusChanged(ConnectionStatus status);
  void AwaitAuthentication();
  void OnAuthenticated(bool success);
  void RegisterAllAchievements();
  void CleanUp();
  void Register(const std::shared_ptr<AchievementProgress>& achievement);
  void Unregister(const AchievementProgress& achievement);
  void OnTaskProgessMade(TaskProgress& progress, std::uint32_t previousProgress);
  void OnIconLoaded(std::shared_ptr<AchievementProgress> achievement,
                    std::uint32_t previousProgress, Sprite icon);
  void Notify(const AchievementProgress& achievement, Sprite icon, const std::string& title,
              const std::string& description);
  void OnAchievementRewardClaimed(OpResult result, const AchievementRewardClaimResponse* response);

  TaskUtilities::TaskHandlerMap _taskHandlers;
  const QenLog _log{"AchievementController", DebugLevels::Error};
  std::set<AchievementId> _trackedAchievements;
  std::vector<std::shared_ptr<AchievementProgress>> _achievementProgresses;
  int _unclaimedRewardCount = 0;
  bool _awaitsAuthentication = false;
};

}  // namespace zubo
