// The sign that blocks the screen while there is no connection. Each time it is shown, a sad racer
// comes up from behind it.
#pragma once

#include "foundation/prelude.h"

namespace engine::ui {
class Label;
}

namespace zubo {

class DisconnectNotice : public Component {
 public:
  // Inactive at first.
  static DisconnectNotice& Build(Object& parent,
                                 std::string_view titleTerm = "Entrance/Disconnected_Title",
                                 std::string_view term = "Entrance/Disconnected");

  void SetDescription(std::string_view term);

 private:
  void OnEnable() override { PlayAnimation(); }
  void OnDisable() override { _breathingAnimation.Cancel(); }
  void PlayAnimation();

  Handle<Object> _disconnectCharacter;
  Handle<ui::Label> _description;
  Tween _breathingAnimation;
};

}  // namespace zubo
