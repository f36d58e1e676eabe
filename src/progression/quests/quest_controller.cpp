/*
 * Runs the daily quest set: registers its quests with the task handlers, counts down their time
 * and the set's own, and raises events for completion, expiry and claims. A set comes in through
 * RegisterDailyQuest, after authentication or when the server sends a new one, and displaces the
 * set before it. Progress travels from a handler's event through an icon load to the completion
 * check. Time passes through Tick, once a second and once when focus returns, with _lastTick
 * marking how far it has been counted. _pendingRequest keeps the countdown from asking for a new
 * set again and again.
 */
#include "progression/quests/quest_controller.h"

#include <fmt/format.h>

#include "engine/text/localization.h"
#include "foundation/coroutine_controller.h"
#include "models/messages/reward_messages.h"
#include "progression/quests/quest_icons.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/notification_params.h"

namespace zubo {
namespace {

std::string Translate(const std::string& term) {
  const ZuBo* root = ZuBo::Instance();
  if (root && root->LocalizationParameters) {
    return Localization::Translate(term, *root->LocalizationParameters);
  }
  return Localization::Translate(term);
}

void SetProgressTarget(std::uint32_t target) {
  const ZuBo* root = ZuBo::Instance();
  if (root && root->LocalizationParameters) {
    root->LocalizationParameters->Set("ProgressTarget", static_cast<std::int64_t>(target));
  }
}

void Notify(RewardGainedNotificationParams params) {
  if (const Handle<NotificationManager> notifications = Nav::Notification()) {
    notifications->Register(std::move(params));
  }
}

}  // namespace

void QuestController::OnCreate() {
  if (const Handle<GameClient> game = Client::Game()) {
    game->ConnectionStatusChanged.Subscribe(this, &QuestController::OnConnectionStatusChanged);
  }
}

void QuestController::Initialize() {
  _taskHandlers = TaskUtilities::TaskHandlers();
  for (const auto& [type, handler] : _taskHandlers) {
    handler->TaskProgessMade.Subscribe(this, &QuestController::OnTaskProgessMade);
  }
  // The tick mark and the timer lists are reset before OnAuthenticated may register a set;
  // clearing them afterwards would drop the timers it has just made.
  _lastTick = Clock::LocalNow();
  _questTimers.clear();
  _questTimerDict.clear();
  if (Client::HasAccount() && !Client::AccountInfo.DailyQuest.Quests.empty()) OnAuthenticated(true);
  AwaitAuthentication();
  GameClient::NewDailyQuestAcquired.Subscribe(this, &QuestController::OnNewDailyQuestAcquired);
  GameClient::QuestRewardClaimed.Subscribe(this, &QuestController::OnQuestRewardClaimed);
  ZuBo::GameFocusChanged.Subscribe(this, &QuestController::OnGameFocusChanged);
  StartTimer();
}

const DailyQuest* QuestController::CurrentDailyQuest() const {
  // Points into the member, whose contents the next RegisterDailyQuest replaces, so the pointer is
  // for immediate use and not for keeping.
  return _currentDailyQuest ? &*_currentDailyQuest : nullptr;
}

void QuestController::SetUnclaimedRewardCount(int count) {
  // The event goes first because it passes the old count, which the next line overwrites.
  UnclaimedRewardCountChanged.Raise(count, _unclaimedRewardCount);
  _unclaimedRewardCount = count;
}

void QuestController::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status == ConnectionStatus::Disconnected) AwaitAuthentication();
}

// Every authentication replaces the cached account, and with it the entries that the handlers
// hold, also one that follows no disconnection (a switch of accounts logs in afresh). So the
// controller stays subscribed, once, and registers again each time.
void QuestController::AwaitAuthentication() {
  if (std::exchange(_awaitsAuthentication, true)) return;
  GameClient::Authenticated.Subscribe(this, &QuestController::OnAuthenticated);
}

void QuestController::OnAuthenticated(bool success) {
  if (!success) return;
  // The set now comes from the fresh account, so a request made before this login must not hold
  // back the next one.
  _pendingRequest = false;
  RegisterDailyQuest(Client::AccountInfo.DailyQuest);
}

// Returns false for an expired set, which is stored but not registered while a new one is
// requested. It also returns false if a quest cannot be registered, and then those already
// registered are taken out again. Completed quests are left out from the start.
bool QuestController::RegisterDailyQuest(const DailyQuest& dailyQuest) {
  // Must run while the member still holds the old set, because that is where UnregisterAllQuests
  // finds the quests to remove.
  if (_currentDailyQuest) UnregisterAllQuests();
  _currentDailyQuest = dailyQuest;
  if (dailyQuest.IsExpired(Client::ServerTimeNow())) {
    if (const Handle<GameClient> game = Client::Game()) game->RequestNewDailyQuest();
    return false;
  }
  for (const auto& quest : _currentDailyQuest->Quests) {
    if (quest->IsCompleted()) continue;
    // RegisterQuest computes the timer from the quest's own expiry, so the set's expiry is copied
    // in first.
    quest->ExpiresOn = _currentDailyQuest->ExpiresOn;
    if (!RegisterQuest(quest)) {
      UnregisterAllQuests();
      return false;
    }
  }
  SetUnclaimedRewardCount(_currentDailyQuest->UnclaimedRewardCount());
  _dailyQuestTimer = MillisecondsUntil(Client::AccountInfo.DailyQuest.ExpiresOn);
  // The timers start from the server clock now, so the next step must not take off the time that
  // passed before it as well.
  _lastTick = Clock::LocalNow();
  DailyQuestRegistered.Raise(*_currentDailyQuest);
  return true;
}

void QuestController::UnregisterAllQuests() {
  if (!_currentDailyQuest) return;
  // This also covers quests that were never registered, such as those completed earlier; for them
  // the timer and the task are simply not found.
  for (const auto& quest : _currentDailyQuest->Quests) UnregisterQuest(*quest);
}

bool QuestController::RegisterQuest(const std::shared_ptr<QuestProgress>& quest) {
  const auto handler = _taskHandlers.find(quest->Task().TaskType());
  if (handler == _taskHandlers.end()) {
    _log.Error(
        fmt::format("{0} does not have a task handler implementation.", quest->Task().TaskType()));
    return false;
  }
  const auto timer = std::make_shared<QuestTimer>(quest, MillisecondsUntil(quest->ExpiresOn));
  // Drops an earlier timer of the same quest. Otherwise the list would hold both and count the
  // quest down twice, while the map could find only the newer one.
  RemoveTimer(*quest);
  _questTimers.push_back(timer);
  _questTimerDict[quest.get()] = timer;
  return handler->second->AddTask(quest);
}

bool QuestController::UnregisterQuest(const QuestProgress& quest) {
  const auto handler = _taskHandlers.find(quest.Task().TaskType());
  if (handler == _taskHandlers.end()) {
    _log.Error(
        fmt::format("{0} does not have a task handler implementation.", quest.Task().TaskType()));
    return false;
  }
  RemoveTimer(quest);
  return handler->second->RemoveTask(quest);
}

void QuestController::RemoveTimer(const QuestProgress& quest) {
  const auto found = _questTimerDict.find(&quest);
  if (found == _questTimerDict.end()) return;
  // The list entry goes first, since erasing the map entry would destroy the pointer it is
  // compared with.
  std::erase(_questTimers, found->second);
  _questTimerDict.erase(found);
}

void QuestController::OnNewDailyQuestAcquired(const DailyQuest& dailyQuest) {
  _pendingRequest = false;
  // The account is updated first, because the registration below reads the account's set and not
  // the argument.
  if (const Handle<GameClient> game = Client::Game()) game->ReplaceDailyQuest(dailyQuest);
  RegisterDailyQuest(Client::AccountInfo.DailyQuest);
  DailyQuestRefreshed.Raise(Client::AccountInfo.DailyQuest);
}

void QuestController::OnQuestRewardClaimed(OpResult result,
                                           const QuestRewardClaimResponse* response) {
  if (result != OpResult::Success || !response) return;
  const QuestRewardKey& key = response->QuestKey;
  const auto& quests = Client::AccountInfo.DailyQuest.Quests;
  // With three quests, indices 0 to 2 mark a quest as claimed, 3 passes both branches without a
  // change to any quest, and 4 is logged as an error.
  if (key.IsDailyQuest() && key.Index() < quests.size()) {
    QuestProgress& quest = *quests[key.Index()];
    quest.IsClaimed = true;
    QuestClaimed.Raise(quest);
  } else if (key.IsDailyQuest() && key.Index() > quests.size()) {
    // The index of the quest count itself is the day's own reward.
    _log.Error(fmt::format("The daily quest has no quest {} to claim.", key.Index()));
  }
  SetUnclaimedRewardCount(_currentDailyQuest ? _currentDailyQuest->UnclaimedRewardCount() : 0);
}

void QuestController::OnGameFocusChanged(bool hasFocus, float /*secondsAway*/) {
  // Stopped on either change of focus. When focus is lost, _lastTick stays at the last step, and
  // the time away is measured from there on return.
  _timerUpdateRoutine.Stop();
  _timerUpdateRoutine = nullptr;
  if (!hasFocus) return;
  if (_currentDailyQuest) {
    // The quests lose the time away; the set's countdown is read afresh from the server clock, so
    // it must not lose that time a second time at the next step.
    const DateTime now = Clock::LocalNow();
    // If the last step was 90 seconds ago, each quest timer loses 90,000 ms here; the false leaves
    // the set's countdown untouched.
    Tick((now - _lastTick).TotalMilliseconds(), false);
    _lastTick = now;
    _dailyQuestTimer = MillisecondsUntil(Client::AccountInfo.DailyQuest.ExpiresOn);
  }
  // Also before the account is known: the set that comes with it needs the timers running.
  StartTimer();
}

void QuestController::OnTaskProgessMade(TaskProgress& progress,
                                        std::uint32_t /*previousProgress*/) {
  // Achievements report through the same handlers and become null here. A quest that is not in the
  // current set is not found by address below and is ignored too.
  auto* quest = dynamic_cast<QuestProgress*>(&progress);
  if (!quest || !_currentDailyQuest) return;
  const auto& quests = _currentDailyQuest->Quests;
  const auto owned =
      std::ranges::find_if(quests, [&](const auto& it) { return it.get() == quest; });
  if (owned == quests.end()) return;
  QuestIcons::Load(
      QuestIcons::QuestIconName(NameOf(quest->Id)),
      Bind(this, [this, shared = *owned](const Sprite& icon) { OnQuestIconLoaded(shared, icon); }));
}

void QuestController::OnQuestIconLoaded(std::shared_ptr<QuestProgress> quest, Sprite icon) {
  const std::string name = NameOf(quest->Id);
  const std::string title = Translate("Quest/" + name);
  // The parameter is shared between texts, so it is set directly before the description that uses
  // it is translated.
  SetProgressTarget(quest->DisplayTarget());
  const std::string description = Translate("Quest/" + name + "_Desc");
  // Progress short of completion ends here, without an event or a notification.
  if (!quest->IsCompleted()) return;
  // A new set may have come while the picture loaded.
  if (!_currentDailyQuest || std::ranges::count(_currentDailyQuest->Quests, quest) == 0) return;
  QuestCompleted.Raise(*quest);
  SetUnclaimedRewardCount(_currentDailyQuest ? _currentDailyQuest->UnclaimedRewardCount() : 0);
  Notify(RewardGainedNotificationParams(quest->Reward, std::move(icon), title, description,
                                        ColorTemplates::Background::Blue,
                                        ColorTemplates::UI::LightGreen));
  UnregisterQuest(*quest);
  // Checked after the quest's own notification, so the last quest of a set is followed by a second
  // one for the whole set.
  if (_currentDailyQuest && _currentDailyQuest->IsCompleted()) NotifyDailyQuestCompleted();
}

void QuestController::NotifyDailyQuestCompleted() {
  const std::string title = Translate("Quest/Daily") + " " + Translate("Quest/Quests");
  const std::string description = Translate("Quest/DailyQuestCompleted");
  // Copied now, like the two texts, because the set may be replaced before the icon arrives. The
  // callback uses nothing of the controller.
  const Reward reward = _currentDailyQuest->Reward;
  QuestIcons::Load(QuestIcons::QuestIconName(NameOf(QuestId::Daily)), [reward, title, description](
                                                                          const Sprite& icon) {
    Notify(RewardGainedNotificationParams(reward, icon, title, description,
                                          ColorTemplates::Main::Black, ColorTemplates::Main::Blue));
  });
}

void QuestController::ExpireDailyQuest() {
  DailyQuestExpired.Raise();
  if (const Handle<GameClient> game = Client::Game()) game->RequestNewDailyQuest();
  // Holds until OnAuthenticated or OnNewDailyQuestAcquired clears it; without it, each step after
  // the expiry would raise the event and send a request again.
  _pendingRequest = true;
}

void QuestController::ForceCheckDailyQuestTimer() {
  if (!(_dailyQuestTimer < 0)) return;
  if (_pendingRequest) {
    _log.Error("A request is pending.");
    return;
  }
  ExpireDailyQuest();
}

void QuestController::StartTimer() {
  _timerUpdateRoutine =
      RoutineHandle::Start(UpdateTimers(), CoroutineController::Instance().Life(), Life());
}

Routine QuestController::UpdateTimers() {
  while (true) {
    const DateTime now = Clock::LocalNow();
    // The time that really passed is taken off, not an assumed second: if the routine wakes after
    // 1.3 seconds, Tick gets 1300.
    Tick((now - _lastTick).TotalMilliseconds());
    _lastTick = now;
    co_await Seconds(1);
  }
}

void QuestController::Tick(double elapsedMilliseconds, bool countsDailyQuest) {
  if (_currentDailyQuest && countsDailyQuest) {
    _dailyQuestTimer -= elapsedMilliseconds;
    if (_dailyQuestTimer <= 0 && !_pendingRequest) ExpireDailyQuest();
  }
  // Backwards, because expired timers are removed on the way. The range check covers a
  // QuestExpired listener that removes further ones.
  for (std::size_t i = _questTimers.size(); i-- > 0;) {
    if (i >= _questTimers.size()) continue;
    // A reference of its own, since RemoveTimer drops both stored ones and the timer's quest is
    // still needed afterwards.
    const std::shared_ptr<QuestTimer> timer = _questTimers[i];
    timer->RemainingTime -= elapsedMilliseconds;
    if (timer->RemainingTime > 0) continue;
    RemoveTimer(*timer->Quest);
    UnregisterQuest(*timer->Quest);
    // Raised last, when the quest no longer has a timer or a place with its handler.
    QuestExpired.Raise(*timer->Quest);
  }
}

double QuestController::MillisecondsUntil(DateTime expiry) const {
  // Negative once the expiry has passed. The start value rests on the server's clock, while Tick
  // takes off differences of the local one, so a device clock with a constant offset does not
  // distort the countdown.
  return (expiry - Client::ServerTimeNow()).TotalMilliseconds();
}

}  // namespace zubo
