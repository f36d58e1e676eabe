// Finds out, during one early stage, whether the player taps with the right hand.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"
#include "race/game_type.h"

namespace zubo {

class MainHandController final : public Component {
 public:
  void StartTracking();
  // Switches the account to the right hand if the finger was clearly lifted more on that side.
  void StopTracking();
  // Tells the player and the server, unless the account already says so.
  void SetMainHandToLeft(bool isLeft);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnLevelStarted(EpisodeType episode, int level);
  void OnLevelCompleted(EpisodeType episode, int level, LevelResults result, int deathCount);

  bool _shouldTrack = false;
  int _leftCount = 0;
  int _rightCount = 0;
  QenLog _log{"MainHandController", DebugLevels::Info};
};

}  // namespace zubo
