// Marks the place to which the head-start power-up takes the racer.
#pragma once

#include "race/level/level_data.h"

namespace zubo {

class HeadStartTarget final : public Component {
 private:
  void OnEnable() override {
    if (auto* level = Host().FindInParents<CampaignLevelData>()) level->RegisterHeadStart(*this);
  }
};

}  // namespace zubo
