// The root component of the main scene, through which the controllers find each other.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "race/game_type.h"

namespace zubo {

class BotController;
class CampaignController;
class EpisodeController;
class FollowCamera;
class GameController;
class OpponentController;
class PlayerController;
class PowerUpController;

// TODO(ZuBo): start-up, focus, the back key, the other controllers, and swapping the match
// controller in ChangeGameType.
class ZuBo : public Component {
 public:
  static inline Event<zubo::GameType> GameTypeChanged;
  // Whether the game has the focus now, and on a return the seconds that it was away.
  static inline Event<bool, float> GameFocusChanged;

  // Null when the scene has none.
  static ZuBo* Instance();

  zubo::GameType GameType() const { return _gameType; }
  void ChangeGameType(zubo::GameType gameType);
  zubo::GameController* GameController() const;
  PlayerController* Player1() const;
  BotController* Bot2() const;

  Handle<FollowCamera> PlayerCamera;
  Handle<zubo::CampaignController> CampaignController;
  Handle<zubo::PowerUpController> PowerUpController;
  Handle<zubo::EpisodeController> EpisodeController;
  std::vector<Handle<PlayerController>> Players;
  std::vector<Handle<OpponentController>> Opponents;
  std::vector<Handle<BotController>> Bots;

 private:
  void OnCreate() override;

  zubo::GameType _gameType = zubo::GameType::None;
  QenLog _log{"ZuBo", DebugLevels::Info};
};

}  // namespace zubo
