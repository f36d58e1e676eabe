// Counts a deed towards every quest and achievement of an account that it concerns, as the
// client's task handlers do for the entries that they hold.
#pragma once

#include "models/account/account_info.h"
#include "models/quests/task_events.h"

namespace zubo::AccountTasks {

// The quests of an expired daily set, and entries at their target, take nothing.
void Count(AccountInfo& account, const TaskDeed& deed, DateTime serverNow);

}  // namespace zubo::AccountTasks
