// A spell box in an online race. It only reports who touched it: the server decides the rest.
#pragma once

#include "race/spell_boxes/spell_box_base.h"

namespace zubo {

class MultiplayerSpellBox final : public SpellBoxBase {
 public:
  // A hidden box with its trigger.
  static MultiplayerSpellBox& Build(Object* parent);

  void AppearAt(float x, float y, uint8_t index);
  void Collect(int64_t userId) override;

  // Which of the level's box positions it stands on.
  uint8_t PositionIndex = 0;
};

}  // namespace zubo
