// Shows how far the local racer has come through the stage.
#pragma once

#include "foundation/prelude.h"

namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

namespace zubo {

class PlayerControllerBase;

// Keeps a slider at one racer's progress.
class PositionHandleItem final : public Component {
 public:
  explicit PositionHandleItem(Handle<ui::Slider> slider) : _slider(slider) {}

  void AssignPlayer(PlayerControllerBase& playerController);
  void DeAssignPlayer();

 private:
  void OnPhysicsStep() override;

  Handle<ui::Slider> _slider;
  Handle<PlayerControllerBase> _playerController;
};

class CampaignPositionBar final : public Component {
 public:
  // Lays the bar out for a left-handed player.
  static CampaignPositionBar& Build(Object& parent);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetHandOrientation(bool isLeftHanded);

  Handle<PositionHandleItem> _playerHandle;
  std::vector<Handle<ui::Image>> _colorizedParts;
  Handle<ui::Image> _indicator;
  Vec2 _anchorMin{};
  Vec2 _anchorMax{};
};

}  // namespace zubo
