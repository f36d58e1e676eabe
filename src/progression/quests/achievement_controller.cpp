/*
 * Connects the cached account's achievements to the task handlers and turns their progress into
 * notifications and a count of unclaimed rewards. After a successful authentication, achievements
 * are registered with the handler of their task type; a handler's progress event then starts an
 * icon load, and the loaded icon leads to the completion and tier checks. _trackedAchievements
 * guards against registering an id twice, while _achievementProgresses holds the entries given to
 * handlers. Initialize must come before any registration, because it fills the handler map.
 */
#include "progression/quests/achievement_controller.h"

#include <fmt/format.h>

#include "engine/text/localization.h"
#include "models/messages/reward_messages.h"
#include "progression/quests/quest_icons.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/notification_params.h"

namespace zubo {
namespace {

// With the root's parameters at hand they go into the translation, which is how the ProgressTarget
// set in OnIconLoaded can reach the description.
std::string Translate(const std::string& term) {
  const ZuBo* root = ZuBo::Instance();
  if (root && root->LocalizationParameters) {
    return Localization::Translate(term, *root->LocalizationParameters);
  }
  return Localization::Translate(term);
}

std::string NoHandler(const AchievementProgress& achievement) {
  return fmt::format("Achievement's ({}) task type ({})does not have a handler.", achievement.Id,
                     achievement.Task().TaskType());
}

}  // namespace

void AchievementController::OnCreate() {
  if (const Handle<GameClient> game = Client::Game()) {
    game->ConnectionStatusChanged.Subscribe(this,
                                            &AchievementController::OnConnectionStatusChanged);
  }
}

void AchievementController::Initialize() {
  // The map and the empty lists must be ready before the direct call to OnAuthenticated below,
  // which registers at once. That call serves an account that is already loaded when the
  // controller starts.
  _taskHandlers = TaskUtilities::TaskHandlers();
  _trackedAchievements.clear();
  _achievementProgresses.clear();
  if (Client::HasAccount() && !Client::AccountInfo.DailyQuest.Quests.empty()) OnAuthenticated(true);
  AwaitAuthentication();
  GameClient::AchievementRewardClaimed.Subscribe(
      this, &AchievementController::OnAchievementRewardClaimed);
}

// Counts from the account and not from the registered entries, so an achievement that was
// unregistered on completion still counts while its rewards wait. Entries without a definition are
// passed over.
int AchievementController::CountUnclaimedRewards() {
  int count = 0;
  for (const auto& achievement : Client::AccountInfo.AchievementProgressses.Values()) {
    if (achievement->HasDefinition()) count += achievement->AvailableRewardCount();
  }
  return count;
}

void AchievementController::SetUnclaimedRewardCount(int count) {
  // Raised before the member changes, so that the old count can go with the new: from 2 to 3 the
  // event carries (3, 2). A listener that calls UnclaimedRewardCount() meanwhile still reads 2.
  UnclaimedRewardCountChanged.Raise(count, _unclaimedRewardCount);
  _unclaimedRewardCount = count;
}

void AchievementController::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status == ConnectionStatus::Disconnected) AwaitAuthentication();
}

// Every authentication replaces the cached account, and with it the entries that the handlers
// hold, also one that follows no disconnection (a switch of accounts logs in afresh). So the
// controller stays subscribed, once, and registers again each time.
void AchievementController::AwaitAuthentication() {
  if (std::exchange(_awaitsAuthentication, true)) return;
  GameClient::Authenticated.Subscribe(this, &AchievementController::OnAuthenticated);
}

void AchievementController::OnAuthenticated(bool success) {
  if (success) RegisterAllAchievements();
}

void AchievementController::RegisterAllAchievements() {
  // Takes out the entries and subscriptions of the previous login first; otherwise the handlers
  // would go on advancing the replaced account's entries and report each step twice.
  CleanUp();
  for (const auto& [type, handler] : _taskHandlers) {
    handler->TaskProgessMade.Subscribe(this, &AchievementController::OnTaskProgessMade);
  }
  for (const auto& achievement : Client::AccountInfo.AchievementProgressses.Values()) {
    Register(achievement);
  }
  SetUnclaimedRewardCount(CountUnclaimedRewards());
}

void AchievementController::CleanUp() {
  for (const auto& [type, handler] : _taskHandlers) {
    handler->TaskProgessMade.Unsubscribe(this, &AchievementController::OnTaskProgessMade);
  }
  // The list's shared pointers keep the old entries alive although the account may have been
  // replaced, so it is cleared only after this loop.
  for (const auto& achievement : _achievementProgresses) Unregister(*achievement);
  _achievementProgresses.clear();
  // Unregister removes only the ids of entries in the list. Ids that were tracked without a
  // definition or a handler are left over and are cleared here.
  _trackedAchievements.clear();
}

void AchievementController::Register(const std::shared_ptr<AchievementProgress>& achievement) {
  if (_trackedAchievements.contains(achievement->Id)) {
    _log.Error(fmt::format("Duplicate registry attempt for achievement: {}", achievement->Id));
    return;
  }
  // Recorded ahead of the checks below, so a second attempt is caught as a duplicate even if the
  // first one ended without a handler.
  _trackedAchievements.insert(achievement->Id);
  // An achievement that the configuration lacks has no task to count.
  if (!achievement->HasDefinition()) return;
  const auto handler = _taskHandlers.find(achievement->Task().TaskType());
  if (handler == _taskHandlers.end()) {
    _log.Error(NoHandler(*achievement));
    return;
  }
  handler->second->AddTask(achievement);
  _achievementProgresses.push_back(achievement);
}

void AchievementController::Unregister(const AchievementProgress& achievement) {
  const auto handler = _taskHandlers.find(achievement.Task().TaskType());
  if (handler == _taskHandlers.end()) {
    _log.Error(NoHandler(achievement));
    return;
  }
  // Repeating this for the same entry does no harm: RemoveTask finds no such address and the erase
  // removes nothing. CleanUp does repeat it for completed achievements, which stay in
  // _achievementProgresses.
  handler->second->RemoveTask(achievement);
  _trackedAchievements.erase(achievement.Id);
}

void AchievementController::OnTaskProgessMade(TaskProgress& progress,
                                              std::uint32_t previousProgress) {
  // The handlers serve quests as well, and for those the cast gives null.
  auto* achievement = dynamic_cast<AchievementProgress*>(&progress);
  if (!achievement) return;
  // The search by address turns the bare reference into the shared pointer, which then keeps the
  // entry alive while its icon loads.
  const auto owned = std::ranges::find_if(_achievementProgresses,
                                          [&](const auto& it) { return it.get() == achievement; });
  if (owned == _achievementProgresses.end()) return;
  QuestIcons::Load(QuestIcons::AchievementIconName(NameOf(achievement->Id)),
                   Bind(this, [this, shared = *owned, previousProgress](const Sprite& icon) {
                     OnIconLoaded(shared, previousProgress, icon);
                   }));
}

void AchievementController::OnIconLoaded(std::shared_ptr<AchievementProgress> achievement,
                                         std::uint32_t previousProgress, Sprite icon) {
  const std::string name = NameOf(achievement->Id);
  const std::string title = Translate("Achievement/" + name);
  const bool isCumulative = achievement->Definition().IsCumulative;
  const std::uint32_t target = !isCumulative
                                   ? achievement->PreviousInterval()
                                   : (achievement->IsCompleted() ? achievement->Task().TargetValue
                                                                 : achievement->PreviousTarget());
  const ZuBo* root = ZuBo::Instance();
  if (root && root->LocalizationParameters) {
    // Has to be set before the description is translated, since the parameters are shared and may
    // still hold another achievement's target.
    root->LocalizationParameters->Set("ProgressTarget", static_cast<std::int64_t>(target));
  }
  const std::string description = Translate("Achievement/" + name + "_Desc");
  // Handled ahead of the tier check and left with a return, so reaching the last tier notifies
  // once and not twice.
  if (achievement->IsCompleted()) {
    AchievementCompleted.Raise(*achievement);
    Notify(*achievement, std::move(icon), title, description);
    Unregister(*achievement);
    return;
  }
  // With tiers at 10 and 50, a step from 8 to 12 raises the index and notifies, while one from 12
  // to 20 leaves it equal and shows nothing.
  const bool crossedTier = achievement->PreviousTargetIndex(previousProgress) <
                           achievement->PreviousTargetIndex(achievement->Progress);
  if (crossedTier) Notify(*achievement, std::move(icon), title, description);
}

void AchievementController::Notify(const AchievementProgress& achievement, Sprite icon,
                                   const std::string& title, const std::string& description) {
  if (const Handle<NotificationManager> notifications = Nav::Notification()) {
    notifications->Register(RewardGainedNotificationParams(
        Reward(achievement.NextReward()), std::move(icon), title, description,
        ColorTemplates::Background::Blue, ColorTemplates::UI::LightYellow));
  }
  // Outside the condition, so the count is updated even when there is no notification manager.
  SetUnclaimedRewardCount(CountUnclaimedRewards());
}

void AchievementController::OnAchievementRewardClaimed(
    OpResult result, const AchievementRewardClaimResponse* response) {
  if (result != OpResult::Success || !response) return;
  const AchievementRewardKey key = response->AchievementKey;
  const auto achievement = Client::AccountInfo.AchievementProgressses.ValueOr(key.Id, nullptr);
  if (!achievement) return;
  // A tier that the achievement does not have is logged and changes nothing.
  if (!Client::Game() || !Client::Game()->MarkAchievementClaimed(key)) return;
  // Counted after the claim is marked in the cached account; before that, the claimed reward would
  // still be included.
  SetUnclaimedRewardCount(CountUnclaimedRewards());
  AchievementClaimed.Raise(*achievement);
}

}  // namespace zubo
