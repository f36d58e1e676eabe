// The bouncing marker over a lobby slot whose invited player has not answered yet.
#pragma once

#include <optional>

#include "foundation/prelude.h"

namespace engine::ui {
class Box;
}

namespace zubo {

class PendingPlayerView : public Component {
 public:
  // Stops and hides the marker, if it shows.
  void HideView();

 private:
  friend class PvPLobbyPanelView;

  void OnCreate() override;
  void OnEnable() override;
  Routine Bounce();

  // One after the other, these rise and fall.
  std::vector<Handle<ui::Box>> _bouncingElementList;
  float _upTime = 0.6f;
  float _downTime = 0.6f;
  float _bounceHeight = 20;
  RoutineHandle _bounce;
  float _anchoredPositionY = 0;
  std::optional<Tween> _currentTween;
};

}  // namespace zubo
