#include "spells/match_queries.h"

#include "race/character/character_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"

namespace zubo {

bool IsGameType(GameType gameType) {
  return ZuBo::Instance() && ZuBo::Instance()->GameType() == gameType;
}

Handle<CharacterController> LocalCharacter() {
  const PlayerController* player = ZuBo::Instance() ? ZuBo::Instance()->Player1() : nullptr;
  return player ? player->CharacterController : nullptr;
}

int64_t UserIdOf(const CharacterController& character) {
  return character.PlayerController->PlayerProfile.value().UserId;
}

Handle<PlayerControllerBase> FindStillPlaying(int64_t userId) {
  if (!IsGameType(GameType::Online)) return nullptr;
  const MultiplayerController& match = *ZuBo::Instance()->MultiplayerController;
  return match.IsStillPlaying(userId) ? match.Players.ValueOr(userId, nullptr) : nullptr;
}

}  // namespace zubo
