// The match controller of the campaign.
#pragma once

#include "race/match/game_controller.h"

namespace zubo {

class CampaignLevelController;

// TODO(CampaignController): running a stage.
class CampaignController : public GameController {
 public:
  Handle<zubo::CampaignLevelController> CampaignLevelController;
};

}  // namespace zubo
