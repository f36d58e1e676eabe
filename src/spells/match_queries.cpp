/*
 * Every answer is read afresh from the current match and nothing is kept between calls.
 */
#include "spells/match_queries.h"

#include "race/character/character_controller.h"
#include "race/race_context.h"
#include "race/scenery/player_controller.h"

namespace zubo {

bool IsGameType(GameType gameType) { return RaceMatch::Current().GameType() == gameType; }

Handle<CharacterController> LocalCharacter() {
  const PlayerController* player = RaceMatch::Current().Player1();
  return player ? player->CharacterController : nullptr;
}

// The character must already have its player controller and profile, for there is no fallback
// here.
int64_t UserIdOf(const CharacterController& character) {
  return character.PlayerController->PlayerProfile.value().UserId;
}

// Outside an online race the slots are not searched at all.
Handle<PlayerControllerBase> FindStillPlaying(int64_t userId) {
  if (!IsGameType(GameType::Online)) return nullptr;
  return RaceMatch::Current().FindStillPlaying(userId);
}

}  // namespace zubo
