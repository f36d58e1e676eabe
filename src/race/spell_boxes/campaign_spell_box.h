// A spell box in a campaign stage.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

// TODO(CampaignSpellBox): its base class, its look, registering with the level, and being
// collected.
class CampaignSpellBox : public Component {
 public:
  void Show() { Host().SetActive(true); }
};

}  // namespace zubo
