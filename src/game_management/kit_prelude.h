// The vocabulary that the service kit is written in. The kit knows nothing of the game.
#pragma once

#include "foundation/prelude.h"
#include "game_management/tol_log.h"

namespace TollikCoroutine {
using namespace engine;
using namespace TollikLog;
}  // namespace TollikCoroutine

namespace TollikUtils {
using namespace TollikCoroutine;
using namespace std::chrono_literals;
namespace Models {}

constexpr const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace TollikUtils

namespace TollikGM {
using namespace TollikUtils;
using namespace TollikUtils::Models;
}  // namespace TollikGM
