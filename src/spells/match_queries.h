// What spells ask about the running match. Each gives "none" where there is no such match.
#pragma once

#include "foundation/prelude.h"
#include "race/game_type.h"

namespace zubo {

class CharacterController;
class PlayerControllerBase;

bool IsGameType(GameType gameType);
Handle<CharacterController> LocalCharacter();
int64_t UserIdOf(const CharacterController& character);
// The slot of that racer, for as long as it is in the online race.
Handle<PlayerControllerBase> FindStillPlaying(int64_t userId);

}  // namespace zubo
