// Counts what a player does towards their quests and achievements. The client is never asked: the
// backend hears of each deed where it happens and counts it by the rules that the client's task
// handlers apply, so that both hold the same progress.
#pragma once

#include "backend/servers/turn.h"
#include "models/quests/task_events.h"

namespace zubo::backend {

void CountTask(Turn& turn, Account& account, const TaskDeed& deed);

template <class Record>
void CountTask(Turn& turn, Account& account, TaskType type, Record record) {
  CountTask(turn, account, {type, std::make_shared<const Record>(std::move(record))});
}

// Of bananas or crystals, as the client mirrors a spending.
void CountSpending(Turn& turn, Account& account, const Resource& spent);
void CountLevelsGained(Turn& turn, Account& account, std::uint8_t levels);
// The last earnings, earned once more.
void CountDoubledEarnings(Turn& turn, Account& account);

}  // namespace zubo::backend
