// The banana page's free cell, which the hourly reward fills.
#pragma once

#include "ui/kit/kit.h"

namespace zubo {

class HourlyRewardManager;

HourlyRewardManager& AddHourlyRewardCell(kit::Parent row, Vec2 size);

}  // namespace zubo
