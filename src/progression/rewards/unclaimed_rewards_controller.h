// Shows the rewards that the server has put aside for the player (leaderboard prizes, quest
// rewards, the gift for updating) when the main menu opens, and as they come while it is open.
#pragma once

#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "models/economy/reward.h"
#include "models/economy/reward_keys.h"
#include "ui_framework/navigation/content_base.h"

namespace zubo {

class UnclaimedRewardsController : public Component {
 private:
  void OnStart() override;

  void OnAuthenticated(bool isSuccess);
  void OnMainMenuOpened();
  void OnMainMenuClosed(bool isSuccess);
  void OnUnclaimedRewardGiven(const std::pair<UnclaimedRewardKey, Reward>& given);

  QenLog _log{"UnclaimedRewardsController", DebugLevels::Debug};
};

}  // namespace zubo
