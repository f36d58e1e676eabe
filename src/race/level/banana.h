// A collectable of the campaign. The racer that touches its trigger counts it and deactivates it.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class Banana final : public Component {
 public:
  // What it is worth: in the campaign, the number of the episode.
  static int Amount();
  void ShowText() const;

  Color TextColor{1, 0.92156863f, 0.015686275f, 1};
  Vec2 TextMoveDistance{0, 1};

 private:
  static constexpr float TextDuration = 1;
  static constexpr float TextDelay = 0;

  void OnEnable() override;
};

}  // namespace zubo
