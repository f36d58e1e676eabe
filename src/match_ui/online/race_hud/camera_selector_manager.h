// Lets a player who has finished watch the racers that are still running, and switch between them.
#pragma once

#include <optional>

#include "foundation/prelude.h"

namespace engine::ui {
class Box;
class Graphic;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class FollowCamera;
class PlayerControllerBase;
class PositionHandleViewItem;
namespace kit {
class PushButton;
}

class CameraSelectorManager final : public Component {
 public:
  // Shows the selector, which follows the first racer still running.
  void Activate();
  void Deactivate();
  void OnLeftButtonClicked();
  void OnRightButtonClicked();

  // The local player while the selector is hidden.
  Handle<PlayerControllerBase> CurrentTarget;
  int32_t CameraButtonIndex() const { return _cameraButtonIndex; }

 private:
  friend class RaceHudBuilder;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void WatchAvailablePlayer();
  void SetCurrentTarget(PlayerControllerBase* target);
  void AssignButtons();
  void LeadTo(kit::PushButton& button, const std::vector<Handle<ui::Graphic>>& parts,
              Handle<PositionHandleViewItem>& slider, int64_t userId);
  void SetAvatar(const PlayerControllerBase& target);
  void OnRacerFinished(int64_t userId);
  static FollowCamera* WatchCamera();
  static Color ColorOf(int64_t userId);

  Handle<ui::Box> _badge;
  Handle<ui::Label> _playerNameText;
  Handle<ui::Image> _avatarImage;
  std::vector<Handle<ui::Graphic>> _borderParts;
  std::vector<Handle<ui::Graphic>> _leftButtonParts;
  std::vector<Handle<ui::Graphic>> _rightButtonParts;
  Handle<Object> _circleBorder;
  Handle<Object> _roundedBorder;
  Handle<kit::PushButton> _leftButton;
  Handle<kit::PushButton> _rightButton;
  float _rightHandedY = 0;
  float _defaultY = 0;
  // None until an activation has saved it, so that closing never hands the camera a made-up value.
  std::optional<float> _defaultCameraHorizontalSmoothness;
  Handle<PositionHandleViewItem> _leftButtonSlider;
  Handle<PositionHandleViewItem> _rightButtonSlider;
  int32_t _cameraButtonIndex = 0;
  const QenLog _log{"CameraSelectorManager", DebugLevels::Debug};
};

}  // namespace zubo
