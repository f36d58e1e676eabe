// Tells the player's camera when to follow, and whom.
#pragma once

#include "foundation/prelude.h"
#include "race/game_type.h"

namespace zubo {

class FollowCamera;

class Camera2DFollow final : public Component {
 public:
  void FollowZubo(bool follow);
  void ChangeTarget(Object& target);
  void SendToXPosition(float x);
  void ResetPosition();

 private:
  void OnStart() override;
  void OnGameTypeChanged(GameType gameType);
  void FollowMatchStatus();
  FollowCamera& Controller() const;
};

}  // namespace zubo
