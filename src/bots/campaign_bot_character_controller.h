// A computer rival in the campaign. No stage has one at present.
#pragma once

#include "race/character/character_controller.h"

namespace zubo {

// TODO(CampaignBotCharacterController): its base class and its decisions.
class CampaignBotCharacterController : public CharacterController {
 public:
  void SetPlaying(bool /*isPlaying*/) {}
};

}  // namespace zubo
