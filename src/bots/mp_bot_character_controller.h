// A bot of an online race, on the client that drives it.
#pragma once

#include "race/online/multiplayer_character_controller.h"

namespace zubo {

// TODO(MpBotCharacterController): its decisions.
class MpBotCharacterController : public MultiplayerCharacterController {
 public:
  void SetRandomSeed(int32_t /*seed*/) {}
  void SetPvPStrength(int /*strength*/) {}
  void SelectSpells() {}
  void BypassIdleState() {}
};

}  // namespace zubo
