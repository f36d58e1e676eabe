/*
 * Turns spendings, level gains and doubled earnings into task events and has them counted on the
 * account's own record, dated with the turn's time.
 */
#include "backend/operations/tasks.h"

#include "models/quests/account_tasks.h"

namespace zubo::backend {

void CountTask(Turn& turn, Account& account, const TaskDeed& deed) {
  AccountTasks::Count(account.Info, deed, turn.Now());
}

void CountSpending(Turn& turn, Account& account, const Resource& spent) {
  SpendResourceTaskEvent record;
  record.Delta = spent;
  CountTask(turn, account, TaskType::SpendResource, std::move(record));
}

void CountLevelsGained(Turn& turn, Account& account, std::uint8_t levels) {
  // Zero levels make no event; three levels gained at once make one event of 3.
  if (levels != 0) CountTask(turn, account, TaskType::LevelUp, BasicTaskEvent(levels));
}

void CountDoubledEarnings(Turn& turn, Account& account) {
  // One doubling counts twice, as an advertisement watched and as a user event.
  CountTask(turn, account, TaskType::WatchAds, BasicTaskEvent(1));
  UserEventsTaskEvent doubled;
  doubled.EventType = UserEventTypes::DoubleEarnings;
  CountTask(turn, account, TaskType::UserEvents, doubled);
}

}  // namespace zubo::backend
