// The one handler of each kind of task, made on first use and kept for the run, so that quests and
// achievements share them.
#pragma once

#include <map>

#include "progression/quests/base_task_handler.h"

namespace zubo::TaskUtilities {

using TaskHandlerMap = std::map<TaskType, Handle<BaseTaskHandler>>;

// Each handler is initialised once, however often this is read.
const TaskHandlerMap& TaskHandlers();

}  // namespace zubo::TaskUtilities
