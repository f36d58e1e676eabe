// The sign that blocks the screen while there is no connection. Each time it is shown, a sad racer
// comes up from behind it.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class DisconnectNotice : public Component {
 public:
  // Inactive at first.
  static DisconnectNotice& Build(Object& parent);

 private:
  void OnEnable() override { PlayAnimation(); }
  void OnDisable() override { _breathingAnimation.Cancel(); }
  void PlayAnimation();

  Handle<Object> _disconnectCharacter;
  Tween _breathingAnimation;
};

}  // namespace zubo
