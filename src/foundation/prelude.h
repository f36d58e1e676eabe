// The vocabulary that all game code is written in.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "foundation/log/qen_log.h"

namespace zubo {

using namespace engine;
using namespace std::chrono_literals;

}  // namespace zubo
