// The daily quests page of the quests popup: one row for each quest of the day with its reward and
// claim button, the reward for finishing all of them, and the countdown to the next set. It also
// carries the badges of the popup's two tabs.
#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "models/quests/daily_quest.h"
#include "ui/menus/reward_info.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

namespace kit {
class PushButton;
}
using kit::PushButton;
// Declared with its underlying type so that it can be passed by value here; the full definition
// must use the same type.
enum class OpResult : std::uint8_t;
struct QuestRewardClaimResponse;

class QuestItem : public Component {
 public:
  // Static, so one subscription hears the taps of all rows; the first argument is the object that
  // was tapped.
  static inline Event<Object&, const RewardInfo&> RewardIconClicked;

  // The quest must not be null. The key has to match the quest's place in the daily set, since it
  // is what a claim sends and what its answer is compared with.
  void Set(const std::shared_ptr<QuestProgress>& quest, const QuestRewardKey& key);
  void OnRewardIconClicked();

  Handle<ui::Image> Background;
  Handle<ui::Image> QuestIcon;
  Handle<ui::Image> QuestIconBorder;
  Handle<ui::Image> RewardImage;
  Handle<ui::Image> RewardImageButton;
  Handle<ui::Label> RewardAmount;
  Handle<ui::Label> RewardAmountButton;
  Handle<ui::Label> QuestType;
  Handle<ui::Label> QuestDescription;
  Handle<ui::Label> QuestProgress;
  Handle<Object> ClaimedText;
  Handle<PushButton> ClaimButton;
  // Holds the claim button; hidden as a whole once the reward is claimed.
  Handle<Object> ButtonParent;
  // The plain reward, shown only while the quest is in progress.
  Handle<Object> RewardParent;
  Color BgInProgressColor;
  Color BgCompletedColor;
  Color IconInProgressColor;
  Color IconCompletedColor;

 private:
  void OnDisable() override;
  void OnClaimClicked();
  void OnClaimReply(OpResult result, const QuestRewardClaimResponse* response);

  QuestRewardKey _key;
  std::optional<RewardInfo> _rewardInfo;
  // Owner of the subscription to claim answers; renewing it ends the wait.
  Trackable _awaitingReply;
  const QenLog _log{"QuestItem", DebugLevels::Debug};
};

class DailyQuestPanelView : public Component {
 public:
  static inline Event<Object&, const RewardInfo&> DailyQuestRewardClicked;

  void SetDailyQuestItems(const DailyQuest& dailyQuest);
  void OnDailyQuestRewardClicked();

  int UnclaimedQuestRewardCount() const { return _unclaimedQuestRewardCount; }
  void SetUnclaimedQuestRewardCount(int count);
  int UnclaimedAchievementRewardCount() const { return _unclaimedAchievementRewardCount; }
  void SetUnclaimedAchievementRewardCount(int count);

  // The panel's own copy of the last set, empty until one arrives. It is updated after a
  // successful claim, so that a redraw shows it.
  std::optional<DailyQuest> CurrentDailyQuest;

  Handle<Object> QuestContainer;
  // Makes one row under the given parent. It has to be set before the first set of quests is
  // shown.
  std::function<QuestItem&(Object& parent)> QuestRowTemplate;
  Handle<Object> RewardClaimedMarker;
  Handle<Object> DailyRewardContainer;
  Handle<PushButton> DailyRewardClaimButton;
  Handle<ui::Label> DailyRewardAmountText;
  Handle<ui::Image> DailyRewardIcon;
  Handle<ui::Label> CountdownText;
  Handle<Object> DailyRewardDescription;
  Handle<Object> UnclaimedQuestRewardCounter;
  Handle<ui::Label> UnclaimedQuestRewardText;
  Handle<Object> UnclaimedAchievementRewardCounter;
  Handle<ui::Label> UnclaimedAchievementRewardText;

 private:
  void OnEnable() override;
  void OnGameFocusChanged(bool hasFocus, float secondsAway);
  void OnDailyRewardClaimClicked();
  void OnDailyRewardReply(OpResult result, const QuestRewardClaimResponse* response);
  void StartCountdown();
  Routine Countdown();

  // The first reward of the set, passed on when its icon is tapped.
  std::optional<RewardInfo> _dailyReward;
  RoutineHandle _countdown;
  // Grows to the longest set shown so far; rows that are not needed are deactivated, not removed.
  std::vector<Handle<QuestItem>> _rows;
  int _unclaimedQuestRewardCount = 0;
  int _unclaimedAchievementRewardCount = 0;
  // Belongs to the daily reward alone; each row has its own.
  Trackable _awaitingReply;
  const QenLog _log{"DailyQuestPanelView", DebugLevels::Debug};
};

// The text of a countdown: hours (without days), minutes and seconds, as 7:05:09.
std::string FormatQuestCountdown(TimeSpan left);

}  // namespace zubo
