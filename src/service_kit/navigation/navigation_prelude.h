// The vocabulary of the kit's own navigation, which is apart from the game's.
#pragma once

#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/kit_prelude.h"

namespace TollikNavigation {
using namespace TollikUtils;
namespace Models {
using namespace TollikUtils;
}  // namespace Models
using namespace Models;
}  // namespace TollikNavigation
